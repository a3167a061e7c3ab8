/*
 * Holds the main menu's texts in four languages and builds the captions of its menu bar. A text is
 * found by using its MainMenuText value directly as the row number, so the enum and the table must
 * change together. A row left out in the middle would shift every later text by one without a
 * compile error, since the array fills missing rows at its end with defaults. Menu-bar captions
 * take their literal from the same table and, on the wider screens, get leading blanks from a
 * second table with its own row and column numbers.
 */
#include "ui/mainmenu/mainmenutexts.h"

#include <array>

namespace sumstack::ui {

namespace {

    using T = LocalisedText;
    // Marks a language that has no text of its own for a row; in this table only the banner's hint
    // uses it, for Dutch and Frisian.
    constexpr auto None = std::nullopt;

    // Rows in the order of MainMenuText; columns English, Spanish, Dutch, Frisian.
    constexpr std::array<LocalisedText, size_t(MainMenuText::Count)> Texts { {
        T { "Sumstack 3.1 Main Menu", "Sumstack 3.1 Menú Principal", "Sumstack 3.1 Hoofdmenu",
            "Sumstack 3.1 Haadmenu" },

        T { "&Game", "&Jugar", "&Spelen", "Spylj&e" },
        T { "&Sound", "&Sonido", "&Geluid", "&Lûd" },
        T { "&Colour", "&Color", "&Kleur", "&Kleur" },
        T { "&Language", "&Lengua", "&Taal", "&Taal" },
        T { "&High Scores", "&Mejores jugadores", "&Beste spelers", "&Betûftste spilers " },
        T { "&Info", "&Info", "&Info", "&Ynformaasje" },
        T { "E&xit", "S&alir", "&Afsluiten", "&Stopje" },

        T { "&Adding", "&Sumar", "&Plusgetal", "&Plusgetal" },
        T { "&Subtracting", "&Restar", "&Mingetal", "&Mingetal" },
        T { "&Multiplying", "&Multiplicar", "&Keergetal", "&Keargetal" },
        T { "&Dividing", "&Dividir", "&Deelgetal", "&Dielgetal" },
        T { "&Sound-effects on", "&Encender sonido", "Geluid &inschakelen", "&Mei lûd spylje" },
        T { "Sound-effects &off", "Apagar &sonido", "Geluid &uitschakelen", "&Sûnder lûd spylje" },
        T { "&Music on", "E&ncender música", "&Muziek inschakelen", "M&ei muzyk spylje" },
        T { "Music o&ff", "Apagar &música", "Mu&ziek uitschakelen", "Sû&nder muzyk spylje" },
        T { "&Simple", "&Sencillo", "&Eenvoudig", "&Ienfâldich" },
        T { "So&phisticated", "So&fisticado", "&Uitgebreid", "&Moaier (16/24 bit)" },
        T { "of &Adding", "de &Sumar", "van &Plusgetal", "fan &Plusgetal" },
        T { "of &Subtracting", "de &Restar", "van &Mingetal", "fan &Mingetal" },
        T { "of &Multiplying", "de &Multiplicar", "van &Keergetal", "fan &Keargetal" },
        T { "of &Dividing", "de &Dividir", "van &Deelgetal", "fan &Dielgetal" },
        T { "&About", "A&cerca de", "&Omtrent", "&Oangeande" },
        T { "&Game Instructions", "&Instrucciones de juego", "&Spelregels", "&Spulregels" },
        T { "Game &Instructions + -", "I&nstrucciones + -", "Spelregels &Plus- en Mingetal",
            "Spulregels &Plus- en Mingetal" },
        T { "Game I&nstructions x :", "Ins&trucciones x :", "Spelregels &Keer- en Deelgetal",
            "Spulregels Kear- en &Dielgetal" },
        T { "&Disclaimer", "&Disclaimer", "&Disclaimer", "D&isclaimer" },

        T { "&Info", " &Info          ", "  &Info          ", " &Ynformaasje     " },
        T { "&Sound is on", "&Sonido encendido", "&Geluid is aan", " &Lûd is oan " },
        T { "&Sound is off", "&Sonido apagado", "&Geluid is uit", " &Lûd is ût  " },
        T { "&Music is on", "&Música encendida", "&Muziek is aan", "&Muzyk is oan" },
        T { "&Music is off", "&Música apagada", "&Muziek is uit", "&Muzyk is ût " },
        T { "&Language", "  &Lengua         ", "   &Taal            ", "   &Taal              " },
        T { "&High Scores", "Mej&ores jugadores", "&Beste spelers  ", "&Betûftste spilers" },
        T { "E&xit", " S&alir           ", "  &Afsluiten     ", "  &Stopje      " },

        T { "&Sound is on", "&Sonido encendido", "&Geluid is aan", "&Lûd is oan" },
        T { "&Sound is off", "&Sonido apagado", "&Geluid is uit", "&Lûd is ût" },
        T { "&Music is off", "&Música apagada", "&Muziek is uit", "&Muzyk is ût" },

        T { "Play and add the falling numbers ", "Suma con los números que caen",
            "Plusgetal spelen", "Plusgetal spylje" },
        T { "Play and subtract the falling numbers ", "Resta con los números que caen",
            "Mingetal spelen", "Mingetal spylje" },
        T { "Play and multiply the falling numbers ", "Multiplica con los números que caen",
            "Keergetal spelen", "Keargetal spylje" },
        T { "Play and divide the falling numbers ", "Divide con los números que caen",
            "Deelgetal spelen", "Dielgetal spylje" },
        T { "Only if you have a multimedia computer", "Sólamente si tu ordenador tiene multimedia",
            "Alleen als je een multimedia computer hebt",
            "Inkeld as´t in multimedia computer hast" },
        T { "", "Inglés, lengua del mundo, hablado en muchos paises", "", "" },
        T { "Spanish, a world-language, i.a. spoken in Spain and in America", "", "", "" },
        T { "Dutch, spoken in the Netherlands, Belgium and Suriname",
            "Neerlandés, hablado en los Países Bajos, Bélgica y Suriname", "", "" },
        T { "Frisian, language related to English and spoken in Friesland, a beautiful province "
            "of the Netherlands",
            "Frisio, hablado en Frisia, una bonita provincia de los Países Bajos", "", "" },
        // The banner explains the name; Dutch and Frisian leave the English or Spanish one.
        T { "Sumstack: stack the falling cubes so that each stack makes a sum",
            "Sumstack: apila los cubos que caen para que cada pila forme una suma", None, None },
    } };

    // Blanks before each menu-bar caption on the wider classes, Game1 to Exit1.
    constexpr std::array<std::array<int, 4>, 7> MenuBarBlanks { {
        { 1, 1, 2, 1 },
        { 8, 8, 7, 6 },
        { 8, 8, 7, 6 },
        { 8, 8, 7, 6 },
        { 8, 8, 7, 6 },
        { 8, 8, 8, 6 },
        { 8, 7, 7, 6 },
    } };

} // namespace

// The reference points into a constant table that lasts as long as the program, so it may be kept.
// The index is not checked: Count is one past the last row and must not be passed.
const LocalisedText& MainMenuTextOf(MainMenuText text) { return Texts[size_t(text)]; }

// Checks that the item and language fall inside the blanks table, fetches the literal and puts the
// blanks in front. With Game1 in Dutch on an 800x600 screen, row 0 and column 2 give 2 blanks, so
// "&Spelen" comes back with two blanks before it.
std::optional<std::string> MenuBarCaption(MainMenuText item, Language language, ScreenClass screen)
{
    // Game1 to Exit1 must stay seven neighbours in the enum, in the order of the blanks table:
    // Game1 gives row 0 and Exit1 row 6, while Title gives -1 and Adding1 gives 7, both turned
    // away below.
    const int row = int(item) - int(MainMenuText::Game1);
    // Language values 1 to 4 become columns 0 to 3; a value of 0 becomes -1 and yields no caption.
    const int column = int(language) - 1;
    // This has to come before the lookup in MenuBarBlanks, where a negative number turned into
    // size_t would become a huge index.
    if (row < 0 || row >= int(MenuBarBlanks.size()) || column < 0 || column > 3)
        return std::nullopt;
    const std::optional<std::string_view> literal = TextFor(MainMenuTextOf(item), language);
    // Without a literal the result is empty rather than a string of blanks, so the caller can tell
    // that there is nothing to set.
    if (!literal)
        return std::nullopt;
    // Only the height 480 goes without blanks; any other height, known class or not, uses the
    // table.
    const int blanks = screen.height == 480 ? 0 : MenuBarBlanks[size_t(row)][size_t(column)];
    // The blanks stand before the whole literal, so the & keeps its place in front of the shortcut
    // letter. The result is a fresh string that does not depend on the table.
    return std::string(size_t(blanks), ' ') + std::string(*literal);
}

} // namespace sumstack::ui

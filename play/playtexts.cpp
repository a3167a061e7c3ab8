#include "play/playtexts.h"

#include "engine/core/localisedtext.h"

#include <array>

namespace sumstack::play {

namespace {
    // One row per text; columns English, Spanish, Dutch, Frisian.
    constexpr LocalisedText Title { "Sumstack 3.1 Play         ", "Sumstack 3.1 Jugar        ",
        "Sumstack 3.1 Spelen       ", "Sumstack 3.1 Spylje       " };
    constexpr LocalisedText Level { " Level:  ", " Nivel:  ", "Niveau:  ", " Nivo:  " };
    constexpr LocalisedText Score { " Score:", " Score:", " Score:", " Score:" };
    constexpr LocalisedText Still { "Still:   ", "Faltan:  ", "  Nog:   ", " Noch:   " };
    constexpr LocalisedText Next { "Next:", "Siguiente:", "Volgende:", "Folgjende:" };
    constexpr LocalisedText Exit { "E&xit", "&Salir", "&Stoppen", "&Stopje" };
    constexpr LocalisedText Instructions { "&Instructions", "&Instrucciones", "&Instructies",
        "&Ynstruksjes" };
    constexpr LocalisedText Pause { "&Pause", "&Pausa", "&Pauze", "&Pauze" };
    constexpr LocalisedText Proceed { "&Proceed", "Segui&r", "&Doorgaan", "&Trochgean" };

    // The operations' names, in the order of Operation from Adding.
    constexpr std::array<LocalisedText, 4> OperationNames { {
        { "Adding", "Sumar", "Plusgetal", "Plusgetal" }, // Adding
        { "Subtracting", "Restar", "Mingetal", "Mingetal" }, // Subtracting
        { "Multiplying", "Multiplicar", "Keergetal", "Keargetal" }, // Multiplying
        { "Dividing", "Dividir", "Deelgetal", "Dielgetal" }, // Dividing
    } };

    constexpr WindowShades Shades(uint32_t mid, uint32_t light, uint32_t dark)
    {
        return { Rgb::Hex(mid), Rgb::Hex(light), Rgb::Hex(dark) };
    }
}

PlayTexts PlayTextsFor(Language language)
{
    const auto in = [language](const LocalisedText& text) { return TextOrEnglish(text, language); };
    return { in(Title), in(Level), in(Score), in(Still), in(Next), in(Exit), in(Instructions),
        in(Pause), in(Proceed) };
}

std::string_view OperationName(Operation operation, Language language)
{
    const int op = static_cast<int>(operation);
    if (op < 1 || op > 4)
        return {};
    return TextOrEnglish(OperationNames[size_t(op - 1)], language);
}

WindowShades WindowShadesFor(Operation operation, ColourScheme scheme)
{
    const bool simple = scheme != ColourScheme::Sophisticated;
    switch (operation) {
    case Operation::Subtracting:
        return simple ? Shades(0x000080, 0x0000C1, 0x000000) : Shades(0x004000, 0x006000, 0x003000);
    case Operation::Multiplying:
        return simple ? Shades(0x800000, 0xFF0000, 0x000000) : Shades(0x8A0000, 0x9E0000, 0x6E0000);
    case Operation::Dividing:
        return simple ? Shades(0x800000, 0xFF0000, 0x000000) : Shades(0x680030, 0x880050, 0x580020);
    case Operation::None:
    case Operation::Adding:
        break;
    }
    return simple ? Shades(0x000080, 0x0000C1, 0x000000) : Shades(0x000077, 0x303088, 0x101038);
}

} // namespace sumstack::play

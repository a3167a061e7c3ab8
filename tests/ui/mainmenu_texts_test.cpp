// The main menu's texts as the window shows them, one table per language, written out
// with every blank and accelerator marker.

#include "tests/ui/menufixture.h"

#include <QMenuBar>

#include <map>

using namespace sumstack;
using namespace sumstack::testing;

namespace {

// The maps go from object name to expected text in UTF-8. A name left out is not checked, while an
// empty string demands an empty text: the English table wants no hint on BitBtn6, and the other
// three say nothing about it.
struct MenuTexts {
    Language language;
    std::string title;
    std::map<std::string, std::string> menus; // bar captions on the 600 and 768 classes
    std::map<std::string, std::string> items;
    // Captions as they stand right after the first show, with sound on and music off. Switching
    // either one changes its button's caption.
    std::map<std::string, std::string> buttons;
    // The hints are the widgets' tool tips.
    std::map<std::string, std::string> hints;
};

// These captions are the same in all four languages, so they are kept once, outside the tables,
// and checked again in each run.
const std::map<std::string, std::string> LanguageButtons { { "BitBtn10", "&English" },
    { "BitBtn11", "Es&pañol" }, { "BitBtn12", "&Nederlands" }, { "BitBtn13", "&Frysk" } };
// The key "Espaol1" is the object's name, without the ñ; only the caption has it. Correcting the
// key would make the lookup miss the item.
const std::map<std::string, std::string> LanguageItems { { "Engels1", "&English" },
    { "Espaol1", "Es&pañol" }, { "Nederlands1", "&Nederlands" }, { "Frysk1", "&Frysk" } };

// Within one menu no two captions share an underlined letter, in this table and in the three
// below. The sound menu, for example, uses S, o, M and f. Keep this when changing a caption: Qt
// does not trigger an item at once when its letter is found twice in the same menu.
const MenuTexts English { Language::English, "Sumstack 3.1 Main Menu",
    { { "Game1", " &Game" }, { "Sound1", "        &Sound" }, { "Color1", "        &Colour" },
        { "Language1", "        &Language" }, { "HighScores1", "        &High Scores" },
        { "Info1", "        &Info" }, { "Exit1", "        E&xit" } },
    { { "Adding1", "&Adding" }, { "Subtracting1", "&Subtracting" },
        { "Multiplying1", "&Multiplying" }, { "Dividing1", "&Dividing" },
        { "Soundeffecton1", "&Sound-effects on" }, { "Soundeffectsoff1", "Sound-effects &off" },
        { "Musicon1", "&Music on" }, { "Musicoff1", "Music o&ff" }, { "Simple1", "&Simple" },
        { "Sophisticated1", "So&phisticated" }, { "Adding2", "of &Adding" },
        { "Subtracting2", "of &Subtracting" }, { "Multiplicating1", "of &Multiplying" },
        { "Dividing2", "of &Dividing" }, { "About1", "&About" },
        { "GameInstructions1", "&Game Instructions" }, { "Order1", "Game &Instructions + -" },
        { "GameInstructionsx1", "Game I&nstructions x :" }, { "Disclaimer1", "&Disclaimer" } },
    { { "BitBtn5", "&Info" }, { "BitBtn6", "&Sound is on" }, { "BitBtn17", "&Music is off" },
        { "BitBtn7", "&Language" }, { "BitBtn9", "&High Scores" }, { "BitBtn8", "E&xit" } },
    { { "BitBtn1", "Play and add the falling numbers " },
        { "BitBtn2", "Play and subtract the falling numbers " },
        { "BitBtn3", "Play and multiply the falling numbers " },
        { "BitBtn4", "Play and divide the falling numbers " },
        { "BitBtn17", "Only if you have a multimedia computer" }, { "BitBtn10", "" },
        { "BitBtn11", "Spanish, a world-language, i.a. spoken in Spain and in America" },
        { "BitBtn12", "Dutch, spoken in the Netherlands, Belgium and Suriname" },
        { "BitBtn13",
            "Frisian, language related to English and spoken in Friesland, a beautiful province of "
            "the Netherlands" },
        { "BitBtn7", "Language,  lengua,  taal " }, { "BitBtn6", "" } } };

// The language's own button has an empty hint, here BitBtn11 as BitBtn10 in English. The high
// scores have M on the bar but o on their button, because M already belongs to the music button
// there. Exit1 has seven leading blanks, the other bar captions after the first have eight.
const MenuTexts Spanish { Language::Spanish, "Sumstack 3.1 Menú Principal",
    { { "Game1", " &Jugar" }, { "Sound1", "        &Sonido" }, { "Color1", "        &Color" },
        { "Language1", "        &Lengua" }, { "HighScores1", "        &Mejores jugadores" },
        { "Info1", "        &Info" }, { "Exit1", "       S&alir" } },
    { { "Adding1", "&Sumar" }, { "Subtracting1", "&Restar" }, { "Multiplying1", "&Multiplicar" },
        { "Dividing1", "&Dividir" }, { "Soundeffecton1", "&Encender sonido" },
        { "Soundeffectsoff1", "Apagar &sonido" }, { "Musicon1", "E&ncender música" },
        { "Musicoff1", "Apagar &música" }, { "Simple1", "&Sencillo" },
        { "Sophisticated1", "So&fisticado" }, { "Adding2", "de &Sumar" },
        { "Subtracting2", "de &Restar" }, { "Multiplicating1", "de &Multiplicar" },
        { "Dividing2", "de &Dividir" }, { "About1", "A&cerca de" },
        { "GameInstructions1", "&Instrucciones de juego" }, { "Order1", "I&nstrucciones + -" },
        { "GameInstructionsx1", "Ins&trucciones x :" }, { "Disclaimer1", "&Disclaimer" } },
    { { "BitBtn5", " &Info          " }, { "BitBtn6", "&Sonido encendido" },
        { "BitBtn17", "&Música apagada" }, { "BitBtn7", "  &Lengua         " },
        { "BitBtn9", "Mej&ores jugadores" }, { "BitBtn8", " S&alir           " } },
    { { "BitBtn1", "Suma con los números que caen" },
        { "BitBtn2", "Resta con los números que caen" },
        { "BitBtn3", "Multiplica con los números que caen" },
        { "BitBtn4", "Divide con los números que caen" },
        { "BitBtn17", "Sólamente si tu ordenador tiene multimedia" },
        { "BitBtn10", "Inglés, lengua del mundo, hablado en muchos paises" }, { "BitBtn11", "" },
        { "BitBtn12", "Neerlandés, hablado en los Países Bajos, Bélgica y Suriname" },
        { "BitBtn13", "Frisio, hablado en Frisia, una bonita provincia de los Países Bajos" },
        { "BitBtn7", "Language,  lengua,  taal " } } };

// All four language buttons must have empty hints here, so these entries are checks and not gaps.
// The leading blanks on the bar are uneven: two for Game1, eight for Info1 and seven for the rest.
const MenuTexts Dutch { Language::Dutch, "Sumstack 3.1 Hoofdmenu",
    { { "Game1", "  &Spelen" }, { "Sound1", "       &Geluid" }, { "Color1", "       &Kleur" },
        { "Language1", "       &Taal" }, { "HighScores1", "       &Beste spelers" },
        { "Info1", "        &Info" }, { "Exit1", "       &Afsluiten" } },
    { { "Adding1", "&Plusgetal" }, { "Subtracting1", "&Mingetal" },
        { "Multiplying1", "&Keergetal" }, { "Dividing1", "&Deelgetal" },
        { "Soundeffecton1", "Geluid &inschakelen" }, { "Soundeffectsoff1", "Geluid &uitschakelen" },
        { "Musicon1", "&Muziek inschakelen" }, { "Musicoff1", "Mu&ziek uitschakelen" },
        { "Simple1", "&Eenvoudig" }, { "Sophisticated1", "&Uitgebreid" },
        { "Adding2", "van &Plusgetal" }, { "Subtracting2", "van &Mingetal" },
        { "Multiplicating1", "van &Keergetal" }, { "Dividing2", "van &Deelgetal" },
        { "About1", "&Omtrent" }, { "GameInstructions1", "&Spelregels" },
        { "Order1", "Spelregels &Plus- en Mingetal" },
        { "GameInstructionsx1", "Spelregels &Keer- en Deelgetal" },
        { "Disclaimer1", "&Disclaimer" } },
    { { "BitBtn5", "  &Info          " }, { "BitBtn6", "&Geluid is aan" },
        { "BitBtn17", "&Muziek is uit" }, { "BitBtn7", "   &Taal            " },
        { "BitBtn9", "&Beste spelers  " }, { "BitBtn8", "  &Afsluiten     " } },
    { { "BitBtn1", "Plusgetal spelen" }, { "BitBtn2", "Mingetal spelen" },
        { "BitBtn3", "Keergetal spelen" }, { "BitBtn4", "Deelgetal spelen" },
        { "BitBtn17", "Alleen als je een multimedia computer hebt" }, { "BitBtn10", "" },
        { "BitBtn11", "" }, { "BitBtn12", "" }, { "BitBtn13", "" },
        { "BitBtn7", "Language,  lengua,  taal " } } };

// The sound caption " &Lûd is oan " holds for a fresh show; the sound item later writes it without
// the outer blanks. The bar's high-score caption ends in a blank that the button's does not have.
const MenuTexts Frisian { Language::Frisian, "Sumstack 3.1 Haadmenu",
    { { "Game1", " Spylj&e" }, { "Sound1", "      &Lûd" }, { "Color1", "      &Kleur" },
        { "Language1", "      &Taal" }, { "HighScores1", "      &Betûftste spilers " },
        { "Info1", "      &Ynformaasje" }, { "Exit1", "      &Stopje" } },
    { { "Adding1", "&Plusgetal" }, { "Subtracting1", "&Mingetal" },
        { "Multiplying1", "&Keargetal" }, { "Dividing1", "&Dielgetal" },
        { "Soundeffecton1", "&Mei lûd spylje" }, { "Soundeffectsoff1", "&Sûnder lûd spylje" },
        { "Musicon1", "M&ei muzyk spylje" }, { "Musicoff1", "Sû&nder muzyk spylje" },
        { "Simple1", "&Ienfâldich" }, { "Sophisticated1", "&Moaier (16/24 bit)" },
        { "Adding2", "fan &Plusgetal" }, { "Subtracting2", "fan &Mingetal" },
        { "Multiplicating1", "fan &Keargetal" }, { "Dividing2", "fan &Dielgetal" },
        { "About1", "&Oangeande" }, { "GameInstructions1", "&Spulregels" },
        { "Order1", "Spulregels &Plus- en Mingetal" },
        { "GameInstructionsx1", "Spulregels Kear- en &Dielgetal" },
        { "Disclaimer1", "D&isclaimer" } },
    { { "BitBtn5", " &Ynformaasje     " }, { "BitBtn6", " &Lûd is oan " },
        { "BitBtn17", "&Muzyk is ût " }, { "BitBtn7", "   &Taal              " },
        { "BitBtn9", "&Betûftste spilers" }, { "BitBtn8", "  &Stopje      " } },
    { { "BitBtn1", "Plusgetal spylje" }, { "BitBtn2", "Mingetal spylje" },
        { "BitBtn3", "Keargetal spylje" }, { "BitBtn4", "Dielgetal spylje" },
        { "BitBtn17", "Inkeld as´t in multimedia computer hast" }, { "BitBtn10", "" },
        { "BitBtn11", "" }, { "BitBtn12", "" }, { "BitBtn13", "" },
        { "BitBtn7", "Language,  lengua,  taal " } } };

// MenuFixture is already a test class, so just the parameter interface is added. TestWithParam
// would bring in a second ::testing::Test base.
struct MainMenuTextsTest : MenuFixture, ::testing::WithParamInterface<MenuTexts> { };

// One run checks one language in full. Most checks are expectations that print the object's name,
// so a single run lists each wrong text instead of stopping at the first.
TEST_P(MainMenuTextsTest, everyCaptionHintTitleCheckMarkAndEnabledState)
{
    const MenuTexts& t = GetParam();
    // Set before the show, because no language button is clicked here: showing the menu must
    // itself put the texts on.
    state.language = t.language;
    ShowMenu();
    EXPECT_EQ(Utf8(menu->windowTitle()), t.title);
    for (const auto& [name, caption] : t.menus) {
        // Exit1 sits on the bar beside the menus but is a plain action, so its caption is read as
        // an item's text and not as a menu's title.
        if (name == "Exit1")
            EXPECT_EQ(Utf8(Item("Exit1")->text()), caption);
        else
            EXPECT_EQ(Utf8(Menu(name.c_str())->title()), caption) << name;
    }
    for (const auto& [name, caption] : t.items)
        EXPECT_EQ(Utf8(Item(name.c_str())->text()), caption) << name;
    for (const auto& [name, caption] : t.buttons)
        EXPECT_EQ(Utf8(MenuChild(name.c_str())->text()), caption) << name;
    for (const auto& [name, caption] : LanguageButtons)
        EXPECT_EQ(Utf8(MenuChild(name.c_str())->text()), caption) << name;
    for (const auto& [name, caption] : LanguageItems)
        EXPECT_EQ(Utf8(Item(name.c_str())->text()), caption) << name;
    // Fetched as a plain QWidget, which is enough for a tool tip, while the captions above need a
    // button's text().
    for (const auto& [name, hint] : t.hints)
        EXPECT_EQ(Utf8(MenuChild<QWidget>(name.c_str())->toolTip()), hint) << name;

    // A fresh run: sound effects on, music off, the Simple scheme; every item usable.
    const std::map<std::string, bool> checks { { "Soundeffecton1", true },
        { "Soundeffectsoff1", false }, { "Musicon1", false }, { "Musicoff1", true },
        { "Simple1", true }, { "Sophisticated1", false } };
    // Both items of each pair are listed, so a pair with two marks or with none fails as well as
    // one with the wrong mark.
    for (const auto& [name, checked] : checks) {
        EXPECT_EQ(Item(name.c_str())->isChecked(), checked) << name;
        EXPECT_TRUE(Item(name.c_str())->isCheckable()) << name;
    }
    // The search goes down through all levels of children and so also meets actions without a
    // name, such as the one a QMenu makes for itself. Those are passed over.
    for (QAction* action : menu->findChildren<QAction*>())
        if (!action->objectName().isEmpty())
            EXPECT_TRUE(action->isEnabled()) << Utf8(action->objectName());
    // Hidden buttons are found too, so the language panel's buttons are checked although the panel
    // is closed.
    for (QAbstractButton* button : menu->findChildren<QAbstractButton*>())
        EXPECT_TRUE(button->isEnabled()) << Utf8(button->objectName());
}

// The language's number becomes the end of the test's name. Googletest wants these names unique
// and made of letters, digits or underscores, so two tables must not have the same language.
INSTANTIATE_TEST_SUITE_P(Languages, MainMenuTextsTest,
    ::testing::Values(English, Spanish, Dutch, Frisian),
    [](const auto& info) { return std::to_string(int(info.param.language)); });

// On the 480 class the menu bar carries the literals without leading blanks.
TEST_F(MenuFixture, menuBarOfTheSmallClassHasNoLeadingBlanks)
{
    // Frisian suits this test because one of its captions also ends in a blank, which shows
    // whether blanks are dropped at the front alone.
    state.screenClass = { 480, 640 };
    state.language = Language::Frisian;
    ShowMenu();
    EXPECT_EQ(Utf8(Menu("Game1")->title()), "Spylj&e");
    // The trailing blank stays. On the larger classes the same caption has six more blanks in
    // front, so trimming both ends would be wrong here.
    EXPECT_EQ(Utf8(Menu("HighScores1")->title()), "&Betûftste spilers ");
    EXPECT_EQ(Utf8(Menu("Info1")->title()), "&Ynformaasje");
    EXPECT_EQ(Utf8(Item("Exit1")->text()), "&Stopje");
}

// The banner's hint is set only in English and Spanish; Dutch and Frisian keep the last.
TEST_F(MenuFixture, bannerHintStaysWhenTheLanguageSetsNone)
{
    ShowMenu();
    QWidget* banner = MenuChild<QWidget>("Panel2");
    const QString english = banner->toolTip();
    // Needed for the comparisons below: if no hint had been set, an empty one would equal an empty
    // one and the test would show nothing.
    EXPECT_FALSE(english.isEmpty());
    Click("BitBtn12"); // Nederlands
    EXPECT_EQ(banner->toolTip(), english);
    Click("BitBtn11"); // Español
    const QString spanish = banner->toolTip();
    // The Spanish hint has to differ from the English one, or the last check could not tell which
    // of the two was kept.
    EXPECT_NE(spanish, english);
    Click("BitBtn13"); // Frysk
    // After Frysk the hint is the Spanish one and not the first English one. So it is the last
    // hint set that remains, not a fixed default.
    EXPECT_EQ(banner->toolTip(), spanish);
}

// A language code outside 1..4 assigns nothing: the design title and captions stay.
TEST_F(MenuFixture, noLanguageAssignsNoText)
{
    // The cast gives a value that none of the four languages has; it goes into the state directly,
    // as no button can choose it.
    state.language = Language(5);
    ShowMenu();
    // The design title has two leading blanks and no menu name after the number, which tells it
    // from the titles of the four tables.
    EXPECT_EQ(Utf8(menu->windowTitle()), "  Sumstack 3.1");
    EXPECT_EQ(Utf8(MenuChild("BitBtn10")->text()), "&English");
}

} // namespace

// Every button and menu item of the main menu whose outcome depends on the language or on
// a switch's state, in each language and both states, compared with the texts and outcomes
// written out here: the operation starts, the language choices, and the sound and music
// switches (buttons and items).

#include "tests/ui/menufixture.h"

#include <QLabel>

using namespace sumstack;
using namespace sumstack::testing;

namespace {

using Strings = std::vector<std::string>;

constexpr std::array<Language, 4> Languages { Language::English, Language::Spanish, Language::Dutch,
    Language::Frisian };

// The chooser's operation name and title in each language, Adding to Dividing.
struct OperationTexts {
    Language language;
    // Indexed from 0 for Adding, in step with the button and item arrays of the test, so names[1]
    // belongs to BitBtn2 and to Subtracting1.
    std::array<const char*, 4> names;
    const char* title;
};

// Dutch and Frisian share PLUSGETAL and MINGETAL, so for those two operations only the title tells
// the languages apart.
const OperationTexts Operations[] = {
    { Language::English, { "ADDING", "SUBTRACTING", "MULTIPLYING", "DIVIDING" },
        "Sumstack 3.1 Choose Level" },
    { Language::Spanish, { "SUMAR", "RESTAR", "MULTIPLICAR", "DIVIDIR" },
        "Sumstack 3.1 Elige Nivel" },
    { Language::Dutch, { "PLUSGETAL", "MINGETAL", "KEERGETAL", "DEELGETAL" },
        "Sumstack 3.1 Kies Niveau" },
    { Language::Frisian, { "PLUSGETAL", "MINGETAL", "KEARGETAL", "DIELGETAL" },
        "Sumstack 3.1 Kies Nivo" },
};

// The four operation buttons and the Game menu's four items start the same operation.
TEST_F(MenuFixture, operationButtonsAndGameItemsOpenTheChooserInEachLanguage)
{
    const std::array<const char*, 4> buttons { "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4" };
    const std::array<const char*, 4> items { "Adding1", "Subtracting1", "Multiplying1",
        "Dividing1" };
    for (const OperationTexts& c : Operations) {
        for (size_t op = 0; op < 4; ++op) {
            for (const bool byItem : { false, true }) {
                const char* control = byItem ? items[op] : buttons[op];
                SCOPED_TRACE(std::string(control) + " in " + c.title);
                state.language = c.language;
                // The button round and the item round of an operation follow each other, so
                // without this reset an item that did nothing would still pass with the value its
                // button had set. Hiding the chooser does the same for the visibility check.
                state.operation = Operation::None;
                chooser->hide();
                ShowMenu();
                // Cleared after ShowMenu, so that the comparison below sees only what the click or
                // the item asked for.
                navigator.calls.clear();
                if (byItem)
                    Trigger(control);
                else
                    Click(control);
                // op counts from 0 and Operation from 1: op 2 must give operation 3 and the single
                // call "chooser 3".
                EXPECT_EQ(int(state.operation), int(op) + 1);
                EXPECT_EQ(navigator.calls, Strings { "chooser " + std::to_string(op + 1) });
                EXPECT_TRUE(chooser->isVisible());
                EXPECT_EQ(Utf8(ChooserChild<QLabel>("Panel3")->text()), c.names[op]);
                EXPECT_EQ(Utf8(chooser->windowTitle()), c.title);
            }
        }
    }
}

// A language button or item sets the language and every text of the main menu at once:
// here its title and the Exit button.
struct LanguageChoice {
    const char* button;
    const char* item;
    Language language;
    const char* title;
    const char* exitCaption;
};

// The ampersand marks the shortcut letter in Qt; both it and the padding spaces are part of the
// compared text, so the space before "S&alir" counts as much as the letters.
const LanguageChoice LanguageChoices[] = {
    { "BitBtn10", "Engels1", Language::English, "Sumstack 3.1 Main Menu", "E&xit" },
    { "BitBtn11", "Espaol1", Language::Spanish, "Sumstack 3.1 Menú Principal",
        " S&alir           " },
    { "BitBtn12", "Nederlands1", Language::Dutch, "Sumstack 3.1 Hoofdmenu", "  &Afsluiten     " },
    { "BitBtn13", "Frysk1", Language::Frisian, "Sumstack 3.1 Haadmenu", "  &Stopje      " },
};

TEST_F(MenuFixture, languageButtonsAndItemsSetTheLanguageAndItsTexts)
{
    for (const LanguageChoice& c : LanguageChoices) {
        for (const bool byItem : { false, true }) {
            SCOPED_TRACE(byItem ? c.item : c.button);
            // From another language, so that the choice has something to change.
            state.language = c.language == Language::Dutch ? Language::English : Language::Dutch;
            ShowMenu();
            // Opened in the item round too, so the last check shows that neither way of choosing
            // closes the panel.
            Click("BitBtn7");
            if (byItem)
                Trigger(c.item);
            else
                Click(c.button);
            EXPECT_EQ(state.language, c.language);
            EXPECT_EQ(Utf8(menu->windowTitle()), c.title);
            EXPECT_EQ(Utf8(MenuChild("BitBtn8")->text()), c.exitCaption);
            EXPECT_TRUE(menu->LanguagePanelShown()) << "the language panel stays open";
        }
    }
}

// The sound and music switches in each language: the captions each handler sets (the
// Frisian handlers have variants of their own), and the beep or jingle each one gives.
struct SwitchTexts {
    Language language;
    // Captions by button and by item are kept apart because of the Frisian sound-off text: the
    // item sets it with one space in front and two behind, the button without them.
    const char* soundOnByButton;
    const char* soundOffByButton;
    const char* soundOnByItem;
    const char* soundOffByItem;
    const char* musicOnByButton;
    const char* musicOffByButton;
    const char* musicOnByItem;
    const char* musicOffByItem;
};

// Filled by position: the sound captions before the music ones, each as on and off by button, then
// on and off by item.
const SwitchTexts Switches[] = {
    { Language::English, "&Sound is on", "&Sound is off", "&Sound is on", "&Sound is off",
        "&Music is on", "&Music is off", "&Music is on", "&Music is off" },
    { Language::Spanish, "&Sonido encendido", "&Sonido apagado", "&Sonido encendido",
        "&Sonido apagado", "&Música encendida", "&Música apagada", "&Música encendida",
        "&Música apagada" },
    { Language::Dutch, "&Geluid is aan", "&Geluid is uit", "&Geluid is aan", "&Geluid is uit",
        "&Muziek is aan", "&Muziek is uit", "&Muziek is aan", "&Muziek is uit" },
    { Language::Frisian, "&Lûd is oan", "&Lûd is ût", "&Lûd is oan", " &Lûd is ût  ",
        "&Muzyk is oan", "&Muzyk is ût", "&Muzyk is oan", "&Muzyk is ût" },
};

// Each tone gives three events: the tone, its length and "off". The short jingle is four tones
// from 560 up to 740 in steps of 60, 30 ms each; the long one adds 800 and holds each tone for 50
// ms, so the two lists differ from the second event on.
const Strings ShortJingle { "560", "30ms", "off", "620", "30ms", "off", "680", "30ms", "off", "740",
    "30ms", "off" };
const Strings LongJingle { "560", "50ms", "off", "620", "50ms", "off", "680", "50ms", "off", "740",
    "50ms", "off", "800", "50ms", "off" };

TEST_F(MenuFixture, soundSwitchesInEachLanguageAndBothStates)
{
    struct Step {
        const char* control; // a button or an item
        bool item;
        uint8_t soundBefore;
        uint8_t soundAfter;
        // A pointer to a SwitchTexts member, so that one step serves all four languages: for
        // Dutch, c.*step.caption with soundOffByItem reads "&Geluid is uit".
        const char* SwitchTexts::*caption;
        Strings sounds;
    };
    // The button flips the state, while each item sets its own state whatever came before: off
    // from 0 stays 0, and on from 1 stays 1 and beeps again. Turning off is silent.
    const Step steps[] = {
        { "BitBtn6", false, 1, 0, &SwitchTexts::soundOffByButton, {} },
        { "BitBtn6", false, 0, 1, &SwitchTexts::soundOnByButton, { "beep" } },
        { "Soundeffectsoff1", true, 1, 0, &SwitchTexts::soundOffByItem, {} },
        { "Soundeffectsoff1", true, 0, 0, &SwitchTexts::soundOffByItem, {} },
        { "Soundeffecton1", true, 0, 1, &SwitchTexts::soundOnByItem, { "beep" } },
        { "Soundeffecton1", true, 1, 1, &SwitchTexts::soundOnByItem, { "beep" } },
    };
    for (const SwitchTexts& c : Switches) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.control) + " from " + std::to_string(step.soundBefore)
                + ", " + c.soundOnByButton);
            state.language = c.language;
            // Written straight into the state, so no step depends on where the one before it
            // ended. ShowMenu comes after it, and the events are cleared last so that only this
            // step's sounds are compared.
            state.soundEffectsOn = step.soundBefore;
            ShowMenu();
            sounds.events.clear();
            if (step.item)
                Trigger(step.control);
            else
                Click(step.control);
            EXPECT_EQ(state.soundEffectsOn, step.soundAfter);
            EXPECT_EQ(Utf8(MenuChild("BitBtn6")->text()), c.*step.caption);
            EXPECT_EQ(sounds.events, step.sounds);
            if (step.item) {
                // The two items act as a pair: with soundAfter 0 the on item must be unchecked and
                // the off item checked.
                EXPECT_EQ(Item("Soundeffecton1")->isChecked(), step.soundAfter == 1);
                EXPECT_EQ(Item("Soundeffectsoff1")->isChecked(), step.soundAfter == 0);
            }
        }
    }
}

TEST_F(MenuFixture, musicSwitchesInEachLanguageAndBothStates)
{
    struct Step {
        const char* control;
        bool item;
        uint8_t musicBefore;
        uint8_t soundEffects;
        uint8_t musicAfter;
        const char* SwitchTexts::*caption;
        // Points to one of the two jingle constants above, which outlive the steps. The comparison
        // turns nullptr into an empty list, so a single recorded event then fails the step.
        const Strings* jingle; // nullptr for silence
    };
    // The jingle needs sound effects as well as music: with soundEffects 0 the music still goes
    // on, but in silence. The button plays the short jingle and the item the long one; turning
    // music off plays neither, even with sound effects on.
    const Step steps[] = {
        { "BitBtn17", false, 0, 1, 1, &SwitchTexts::musicOnByButton, &ShortJingle },
        { "BitBtn17", false, 0, 0, 1, &SwitchTexts::musicOnByButton, nullptr },
        { "BitBtn17", false, 1, 1, 0, &SwitchTexts::musicOffByButton, nullptr },
        { "Musicon1", true, 0, 1, 1, &SwitchTexts::musicOnByItem, &LongJingle },
        { "Musicon1", true, 0, 0, 1, &SwitchTexts::musicOnByItem, nullptr },
        { "Musicoff1", true, 1, 1, 0, &SwitchTexts::musicOffByItem, nullptr },
    };
    for (const SwitchTexts& c : Switches) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.control) + " from " + std::to_string(step.musicBefore)
                + " sound " + std::to_string(step.soundEffects) + ", " + c.soundOnByButton);
            state.language = c.language;
            state.musicOn = step.musicBefore;
            state.soundEffectsOn = step.soundEffects;
            ShowMenu();
            sounds.events.clear();
            if (step.item)
                Trigger(step.control);
            else
                Click(step.control);
            EXPECT_EQ(state.musicOn, step.musicAfter);
            EXPECT_EQ(Utf8(MenuChild("BitBtn17")->text()), c.*step.caption);
            EXPECT_EQ(sounds.events, step.jingle ? *step.jingle : Strings {});
            if (step.item) {
                EXPECT_EQ(Item("Musicon1")->isChecked(), step.musicAfter == 1);
                EXPECT_EQ(Item("Musicoff1")->isChecked(), step.musicAfter == 0);
            }
        }
    }
}

} // namespace

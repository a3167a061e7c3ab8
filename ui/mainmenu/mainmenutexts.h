#pragma once

#include "engine/core/appstate.h"
#include "engine/core/localisedtext.h"

#include <optional>
#include <string>

namespace sumstack::ui {

// Every text of the main menu, one row per control and role.
enum class MainMenuText {
    Title,
    // Menu bar (captions before the blanks of the wider classes)
    Game1,
    Sound1,
    Color1,
    Language1,
    HighScores1,
    Info1,
    Exit1,
    // Menu items
    Adding1,
    Subtracting1,
    Multiplying1,
    Dividing1,
    Soundeffecton1,
    Soundeffectsoff1,
    Musicon1,
    Musicoff1,
    Simple1,
    Sophisticated1,
    Adding2,
    Subtracting2,
    Multiplicating1,
    Dividing2,
    About1,
    GameInstructions1,
    Order1,
    GameInstructionsx1,
    Disclaimer1,
    // Command column as the texts are applied
    BitBtn5,
    BitBtn6On,
    BitBtn6Off,
    BitBtn17On,
    BitBtn17Off,
    BitBtn7,
    BitBtn9,
    BitBtn8,
    // The sound and music captions their handlers set where they differ from the above
    BitBtn6OnByHandler, // the sound button and the Sound menu's on item
    BitBtn6OffByButton, // the sound button only; the menu's off item uses BitBtn6Off
    BitBtn17OffByHandler, // the music button and the Sound menu's off item
    // Hints
    BitBtn1Hint,
    BitBtn2Hint,
    BitBtn3Hint,
    BitBtn4Hint,
    BitBtn17Hint,
    BitBtn10Hint,
    BitBtn11Hint,
    BitBtn12Hint,
    BitBtn13Hint,
    Panel2Hint,
    Count
};

const LocalisedText& MainMenuTextOf(MainMenuText text);

// A menu-bar caption as the class shows it: the literal alone on the 480 class, led by
// blanks that spread the items across the wider bar otherwise. Nothing for a row that is
// no menu-bar item or a language that sets no text.
std::optional<std::string> MenuBarCaption(MainMenuText item, Language language, ScreenClass screen);

// The captions that never change with the language: the language buttons and items.
inline constexpr std::string_view LanguageNames[4] { "&English", "Es&pañol", "&Nederlands",
    "&Frysk" };
// The language button's design hint, kept in every language.
inline constexpr std::string_view LanguageButtonHint = "Language,  lengua,  taal ";
// The title the window has before any language applies.
inline constexpr std::string_view DesignTitle = "  Sumstack 3.1";
// The warning when the screen became smaller than the class the program started with.
// The show handler's text lacks the blank after the first "!"; the operation start has it.
inline constexpr std::string_view ScreenWarningOnShow
    = "The size of the screen has been changed!You´d better stop the program and start it "
      "again! ";
inline constexpr std::string_view ScreenWarningOnStart
    = "The size of the screen has been changed! You´d better stop the program and start it "
      "again! ";
inline constexpr std::string_view ScreenWarningCaption = "Warning";

} // namespace sumstack::ui

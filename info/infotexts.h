#pragma once

#include "engine/core/localisedtext.h"

#include <span>
#include <string_view>

namespace sumstack::info {

// The five pages, in the order of the button bar; the main menu asks for them by number.
enum class InfoPage {
    About = 1,
    GameInstructions = 2,
    RulesAddSub = 3,
    RulesMulDiv = 4,
    Disclaimer = 5
};

// One text line of a page: Label1..Label31 by number, in the four languages. A language
// that has nothing on a line the others use has the empty text there.
struct InfoLine {
    int line = 0;
    LocalisedText text;
};

// The lines a page sets; every other line of the page is empty.
std::span<const InfoLine> PageLines(InfoPage page);

// Label32, the footer: 77 blanks and the page's closing rule.
std::string_view FooterFor(InfoPage page);

// The button bar, set on every show.
struct InfoButtonTexts {
    static const LocalisedText BitBtn3; // About
    static const LocalisedText BitBtn2; // Game Instructions
    static const LocalisedText BitBtn6; // Rules + -
    static const LocalisedText BitBtn7; // Rules x :
    static const LocalisedText BitBtn8; // Disclaimer
    static const LocalisedText BitBtn1; // Back
};
// BitBtn2 in the 640x480 class in Spanish while the Game Instructions page is shown.
inline constexpr std::string_view SpanishShortInstructions = "&Instrucciones";
inline constexpr std::string_view SpanishLongInstructions = "&Instrucciones del juego";

// The Spanish line 14 of the Game Instructions page in the 640x480 class.
inline constexpr std::string_view SpanishSmallLine14
    = "    Por cada línea libre en el espacio de juego conseguirás";

// The captions of the key help (Label35, Label36, Label37).
struct InfoKeyTexts {
    static const LocalisedText Left;
    static const LocalisedText Right;
    static const LocalisedText Down;
};

// The example labels beside the pictures, the same in every language.
inline constexpr std::string_view Label38Text = "10 = 6 + 4";
inline constexpr std::string_view Label39Text = "1 = 4 - 3   ";
inline constexpr std::string_view Label40Text = "12 = 4 x 3";
inline constexpr std::string_view Label41Text = "4 = 12 : 3 ";

inline constexpr const char* InfoWindowTitle = "Sumstack 3.1 Info";

} // namespace sumstack::info

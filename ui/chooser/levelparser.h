#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sumstack::ui {

// Reads the edit box's text as a whole number: leading blanks, then an optional "+" or
// "-", then decimal digits or "$" and hexadecimal digits, and nothing after them. Anything
// else (empty, blanks only, other characters, digits of other scripts, a value beyond
// 32 bits) is not a number.
std::optional<int64_t> ParseLevelNumber(std::string_view text);

// The starting level the text names, 1 to 20; nothing for any other text. The whole
// value counts, so 257 or $FFFFFFFF never wrap round to a level.
std::optional<int> ParseLevel(std::string_view text);

// Whether the warning line shows after a key was released with this text in the box:
// hidden for an empty box and for a valid level, shown for everything else.
bool WarningShownAfterKey(std::string_view text);

} // namespace sumstack::ui

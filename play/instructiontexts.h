#pragma once

#include "engine/core/appstate.h"
#include "engine/core/localisedtext.h"

#include <array>
#include <optional>
#include <string_view>

namespace sumstack::play {

// The fourteen captions of the instructions panel for one operation: row i is the text of
// Label(i + 1) in the four languages. UTF-8, blanks kept; an empty string stands for a
// label without text.
using InstructionTable = std::array<LocalisedText, 14>;
inline constexpr int InstructionLabelCount = 14;

// The table of an operation; nothing for an operation outside 1..4.
const InstructionTable* InstructionTableFor(Operation operation);

// The window title the panel sets when it opens, or nothing when the title stays: only
// Subtracting has titles of its own (English, Spanish, Dutch; Frisian keeps the title).
std::optional<std::string_view> InstructionsTitle(Operation operation, Language language);

} // namespace sumstack::play

#pragma once

#include "info/infotexts.h"

namespace sumstack::info {

// The three long pages, kept apart from the short ones.
std::span<const InfoLine> GameInstructionsLines();
std::span<const InfoLine> RulesAddSubLines();
std::span<const InfoLine> RulesMulDivLines();

} // namespace sumstack::info

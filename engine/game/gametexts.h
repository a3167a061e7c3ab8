#pragma once

#include "engine/core/appstate.h"

#include <string>
#include <string_view>

namespace sumstack::engine {

// The texts the level loop, the level end and the game over show, in the four languages.

// The message that flashes at the end of a level: "You go to level 12 !".
std::string LevelMessage(Language language, int nextLevel);

// The Pause button's caption once the game is over.
std::string_view ProceedCaption(Language language);

// The line under the Game Over banner.
std::string_view PressAnyKeyText(Language language);

inline constexpr std::string_view GameOverText = "Game Over";

} // namespace sumstack::engine

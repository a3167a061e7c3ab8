#pragma once

#include <string>

namespace sumstack::launcher {

// Tells the player that the game cannot start: the line on the error output, and, where
// there is a desktop to show it on, the same in a message box that waits until it is
// closed. A box that cannot be shown leaves the line alone; nothing here ends the program.
void ShowFailure(const std::string& line);

} // namespace sumstack::launcher

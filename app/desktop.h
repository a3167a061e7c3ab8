#pragma once

namespace sumstack::app {

// Whether the program can open its windows here: a graphical desktop is named by DISPLAY
// or WAYLAND_DISPLAY, or QT_QPA_PLATFORM names a platform that needs none (offscreen).
bool HasGraphicalDesktop();

// Without a graphical desktop, says so in one line on standard error and ends the program
// with exit code 1; otherwise returns. Called before anything else is set up.
void RequireGraphicalDesktop();

} // namespace sumstack::app

#pragma once

#include <memory>

class QApplication;

namespace sumstack::app {

// Whether the program can open its windows here: a graphical desktop is named by DISPLAY
// or WAYLAND_DISPLAY, or QT_QPA_PLATFORM names a platform that needs none (offscreen).
bool HasGraphicalDesktop();

// Without a graphical desktop, says so in one line on standard error and ends the program
// with exit code 1; otherwise returns. Called before anything else is set up.
void RequireGraphicalDesktop();

// The application object, made at a desktop scale at which the smallest layout fits: when
// the screen holds fewer than 640x480 logical pixels (a large desktop scale or font DPI on
// a small screen), the first one is dropped and a second one made with the scale lowered
// to the largest that fits (see FittingScaleFactor).
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv);

} // namespace sumstack::app

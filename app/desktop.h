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

// Has Qt send the windows' pictures to the X server over the connection instead of through
// shared memory (QT_XCB_NO_MITSHM; a value the user gave is left as it is). Through shared memory
// Qt waits for the server (a round trip that wakes its X reader thread too) before every repaint of
// a region it sent last, about twice a fall step in play; the cost is the window's picture kept in
// the program alone (about 1.4 MiB more). Called before the application is made.
void SendWindowPicturesOverTheConnection();

// Keeps the desktop's theme out of the program, which draws its own look (its style, palette and
// fonts): on GNOME, Xfce, Cinnamon, MATE and LXDE Qt would otherwise load its GTK theme, and GTK
// with it, and start it before the first window (about 2,500 more page faults and 50 to 70 ms of
// processor time at every start). A theme the user names in QT_QPA_PLATFORMTHEME is still loaded.
// Called before the application is made.
void LeaveTheDesktopThemeOut();

// The application object (SendWindowPicturesOverTheConnection and LeaveTheDesktopThemeOut first),
// made at a desktop scale at which the smallest layout fits: when the screen holds fewer than
// 640x480 logical pixels (a large desktop scale or font DPI on a small screen), the first one is
// dropped and a second one made with the scale lowered to the largest that fits (see
// FittingScaleFactor).
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv);

} // namespace sumstack::app

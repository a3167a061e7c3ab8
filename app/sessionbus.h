#pragma once

#include <string>

namespace sumstack::app {

// What the process can see of a session bus before anything asks for one. The D-Bus
// library looks for the bus in this order: the address in DBUS_SESSION_BUS_ADDRESS, the
// user's bus socket $XDG_RUNTIME_DIR/bus, and last an "autolaunch": it runs dbus-launch,
// which finds the bus started for this X display or starts a bus daemon that then lives as
// long as the display.
struct SessionBusSigns {
    bool addressGiven = false; // DBUS_SESSION_BUS_ADDRESS holds an address
    bool userBus = false; // $XDG_RUNTIME_DIR/bus is a socket
    bool x11 = false; // the windows are on an X display whose root window was read
    bool accessibilityBus = false; // the root window names an accessibility bus (AT_SPI_BUS)
    bool launchedBus = false; // a bus was already autolaunched for this display and user
};

// Whether no session bus exists that an assistive technology could share with the program:
// none is given, none is the user's, none was started for the display, and the display
// names no accessibility bus. Off X11 nothing is known of the display, so a bus may exist.
bool NoSessionBusToShare(const SessionBusSigns& signs);

// The signs as they are now; the X display is read over the application's own connection
// (call it with the application object made).
SessionBusSigns ReadSessionBusSigns();

// The name of the X selection that dbus-launch owns for the bus it started for this
// display: _DBUS_SESSION_BUS_SELECTION_<user>_<machine id>. Empty when the machine has no
// id (dbus-launch then starts no bus for the display either).
std::string LaunchedBusSelection();

// The address the process gets where no bus exists: a transport the D-Bus library does not
// know, so that every connection to the session bus fails at once and silently, without
// running dbus-launch.
inline constexpr const char* AbsentBusAddress = "disabled:";

// With the application object made and before the first widget: where no session bus
// exists to share (NoSessionBusToShare), gives the process AbsentBusAddress, so neither the
// accessibility bridge (at the first widget text) nor the audio start (at the first tone)
// runs dbus-launch, which on a fresh display starts a bus daemon nobody else uses. Where
// any sign of a bus exists, changes nothing. Says whether it set the address.
bool LeaveAbsentSessionBusAlone();

} // namespace sumstack::app

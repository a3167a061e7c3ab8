#pragma once

#include <QRect>
#include <Qt>

class QWidget;

namespace sumstack::widgets {

// The states that make a window cover the screen's area.
inline constexpr Qt::WindowStates CoveringStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// The state of a window in full-screen mode. Under Wayland it is the compositor's
// full-screen state: the compositor keeps positions to itself and the toolkit knows no
// work area there, so only that state makes the window cover the screen. Elsewhere it is
// maximised without a frame, which fills the work area and leaves the desktop's panels
// visible (the screen class was settled from the work area).
Qt::WindowState FullScreenState();

// Whether windows are placed by the compositor rather than by the program (Wayland).
bool CompositorPlacesWindows();

// The frame moved so that it lies inside the work area, as far as its size allows. It
// stays as it is when the work area is the whole screen (no panel keeps room) or unknown.
QRect InsideWorkArea(const QRect& frame, const QRect& screen, const QRect& workArea);

// The work area of the screen the window is on (the primary screen before it is shown).
QRect WorkAreaOf(const QWidget& window);

} // namespace sumstack::widgets

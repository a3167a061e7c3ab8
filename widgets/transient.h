#pragma once

class QWidget;

namespace sumstack::widgets {

// Makes window a transient child of owner, so that a compositor or window manager keeps
// it over the owner (and, where it places windows itself, centres it there), also when
// the owner covers the screen. It is set again at every show: a change of border makes
// the toolkit make new native windows, and the window system reads the owner when the
// window appears.
void KeepTransientFor(QWidget& window, QWidget& owner);

} // namespace sumstack::widgets

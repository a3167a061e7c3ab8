#pragma once

class QKeyEvent;
class QWidget;

namespace sumstack::widgets {

// Enter (either key) on a focused button of the window presses that button, as a click
// does; no window's default button takes the key from it. True when a button took the
// key; false for other keys and where the focus is on something else.
bool PressFocusedButton(const QWidget& window, const QKeyEvent& key);

} // namespace sumstack::widgets

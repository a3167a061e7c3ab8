/*
 * Lets Enter press whichever button of a given window has the keyboard focus.
 */
#include "widgets/buttonkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace sumstack::widgets {

bool PressFocusedButton(const QWidget& window, const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    // The Enter key of the number pad carries the keypad modifier, so that one is let through;
    // Ctrl, Shift or Alt make it another key.
    if (key.modifiers() & ~(Qt::KeypadModifier))
        return false;
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (!button || button->window() != &window || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace sumstack::widgets

#pragma once

#include "widgets/programlook.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

namespace sumstack::testing {

// Makes the control's window the active one, so that the keyboard focus shows, and draws
// it in the program's look.
inline void ActivateWindowOf(QWidget* control)
{
    widgets::InstallProgramLook(*qApp);
    QWidget* window = control->window();
    window->activateWindow();
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

// The pixels that are navy in one picture of a control and not in the other.
inline int NavyPixelsAdded(const QImage& before, const QImage& after)
{
    if (before.size() != after.size())
        return -1;
    int added = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if ((after.pixel(x, y) & 0xFFFFFF) == 0x000080
                && (before.pixel(x, y) & 0xFFFFFF) != 0x000080)
                ++added;
    return added;
}

// Whether the control shows the program's focus mark, a dotted navy rectangle, while it
// has the keyboard focus: the focus is on another control of the window first, then on
// this one, and the mark must add at least a button's worth of navy dots.
inline bool ShowsFocusMark(QWidget* control, QWidget* elsewhere, int minimumDots = 30)
{
    ActivateWindowOf(control);
    elsewhere->setFocus(Qt::TabFocusReason);
    if (control->hasFocus() || !elsewhere->hasFocus())
        return false;
    const QImage without = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    if (!control->hasFocus())
        return false;
    return NavyPixelsAdded(without, control->grab().toImage()) >= minimumDots;
}

} // namespace sumstack::testing

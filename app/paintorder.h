#pragma once

class QWidget;

namespace sumstack::app {

// Holds back the painting of the window later until the window first has painted once,
// or waitMs have passed, whichever comes first; then later paints as usual. Of two windows
// that appear together, the one in front is drawn first, and the one behind it comes a
// moment later.
void PaintAfterFirstPaintOf(QWidget& later, QWidget& first, int waitMs);

} // namespace sumstack::app

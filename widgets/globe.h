#pragma once

#include <QPainter>
#include <QRectF>

namespace sumstack::widgets {

// The globe with the program's name across it and numbered cubes in its corners, painted
// into the given rectangle at whatever resolution the painter has.
void PaintGlobe(QPainter& painter, const QRectF& area);

} // namespace sumstack::widgets

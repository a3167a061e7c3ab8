#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>

namespace sumstack::app {

// The globe with the program's name across it and numbered cubes in its corners, painted
// into the given rectangle at whatever resolution the painter has.
void PaintGlobe(QPainter& painter, const QRectF& area);

// The button pictures: a loudspeaker (crossed out for "off"), a screen that grows or
// shrinks, and an open door. Each icon holds crisp pixmaps for the usual device pixel
// ratios.
QIcon LoudspeakerIcon(bool crossedOut);
QIcon ScreenIcon(bool enlarge);
QIcon DoorIcon();

} // namespace sumstack::app

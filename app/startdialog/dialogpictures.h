#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>

namespace sumstack::app {

// The button pictures: a loudspeaker (crossed out for "off"), a screen that grows or
// shrinks, and an open door. Each icon holds crisp pixmaps for the usual device pixel
// ratios.
QIcon LoudspeakerIcon(bool crossedOut);
QIcon ScreenIcon(bool enlarge);
QIcon DoorIcon();

} // namespace sumstack::app

#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>

namespace sumstack::app {

// The button pictures: a loudspeaker (crossed out for "off"), a screen that grows or
// shrinks, and an open door. Each icon is drawn for the size and pixel ratio a button asks
// for, once, and kept.
QIcon LoudspeakerIcon(bool crossedOut);
QIcon ScreenIcon(bool enlarge);
QIcon DoorIcon();

} // namespace sumstack::app

#pragma once

#include "engine/core/appstate.h"

#include <QRectF>

class QPainter;

namespace sumstack::ui {

// The level chooser's pictures, drawn into a rectangle in logical pixels.

// A column of three numbered cubes showing the operation's rule: 10 above 6 above 4
// (Adding), 1 above 4 above 3, 12 above 4 above 3, 4 above 12 above 3 (Dividing).
void PaintExampleColumn(QPainter& painter, const QRectF& area, Operation operation);
// Two crossed-out pairs of cubes, a 1 above a 3 and a 3 above a 3.
void PaintCrossedPairs(QPainter& painter, const QRectF& area);
// A crossed-out cube showing 1000.
void PaintCrossedThousand(QPainter& painter, const QRectF& area);
// The how-to-play panel's background: a red frame around a black field.
void PaintHowToPlayBackground(QPainter& painter, const QRectF& area);
// The how-to-play button's picture: a little open book with a question mark.
void PaintHowToPlayGlyph(QPainter& painter, const QRectF& area);
// The rapid selector's column outline.
void PaintSelectorOutline(QPainter& painter, const QRectF& area);

} // namespace sumstack::ui

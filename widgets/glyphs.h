#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace sumstack::widgets {

// Small pictures several windows share, drawn into a rectangle in logical pixels.

// A numbered cube: a rounded face with a shine, a darker bevel and the number centred.
void PaintCube(QPainter& painter, const QRectF& area, const QString& number, const QColor& face);

// A red bevelled frame around a field, the background of the menus' columns and panels.
void PaintRedFrame(QPainter& painter, const QRectF& area, const QColor& field, qreal width = 6);

// A bold red cross over an area: "not like this".
void PaintCrossOut(QPainter& painter, const QRectF& area);

enum class ArrowKey { Left, Right, Down };
// A keyboard key cap with an arrow on it.
void PaintArrowKey(QPainter& painter, const QRectF& area, ArrowKey key);

// The colours of the falling cubes, by the number's size.
QColor CubeColour(int number);

} // namespace sumstack::widgets

#pragma once

#include "engine/core/appstate.h"

#include <QRectF>

class QPainter;

namespace sumstack::ui {

// The main menu's pictures, drawn into a rectangle in logical pixels.

// The program name in large red three-dimensional capitals on navy (Image5).
void PaintBanner(QPainter& painter, const QRectF& area);
// The operation column's background: a red frame around a dark field with example sums
// in its margins and, on the tall variant, a row of numbered cubes below the buttons.
void PaintOperationBackground(QPainter& painter, const QRectF& area, bool withCubes);
// The command column's background: a red frame around a navy field.
void PaintCommandBackground(QPainter& painter, const QRectF& area);
// An operation's sign in yellow on blue: plus, minus bar, letter x, colon.
void PaintSign(QPainter& painter, const QRectF& area, Operation operation);

enum class CommandGlyph { Info, Sound, Music, Language, HighScores, Exit };
void PaintCommandGlyph(QPainter& painter, const QRectF& area, CommandGlyph glyph);

// A simple stylised flag for a language: a union flag, the red-yellow-red of Spain, the
// red-white-blue of the Netherlands, and Friesland's blue and white bends with red hearts.
void PaintFlag(QPainter& painter, const QRectF& area, Language language);

} // namespace sumstack::ui

#pragma once

#include "engine/core/appstate.h"

#include <QColor>
#include <QRectF>

#include <vector>

class QPainter;
class QPainterPath;

namespace sumstack::ui {

// The main menu's pictures, drawn into a rectangle in logical pixels.

// The program name in large red three-dimensional capitals on navy (Image5).
void PaintBanner(QPainter& painter, const QRectF& area);

// One copy of the banner's letters behind their face: its shift down and to the right, and
// its colour.
struct ExtrusionCopy {
    qreal offset;
    QColor shade;
};
// The banner's copies for an extrusion of the given depth, back to front.
std::vector<ExtrusionCopy> BannerExtrusion(qreal depth);
// Fills the copies one after another, back to front.
void FillExtrusion(
    QPainter& painter, const QPainterPath& letters, const std::vector<ExtrusionCopy>& copies);
// The same picture, composed from the letters' coverage drawn once for each quarter pixel
// of shift and laid over per copy; a painter that turns or shears falls back to the fills.
void ComposeExtrusion(
    QPainter& painter, const QPainterPath& letters, const std::vector<ExtrusionCopy>& copies);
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

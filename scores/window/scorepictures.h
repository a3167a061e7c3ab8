#pragma once

#include "engine/core/appstate.h"
#include "widgets/picture.h"

#include <QSize>

namespace sumstack::scores {

// The pictures of the high-score window. Each paints in logical pixels on a painter of any
// device pixel ratio, so it is sharp on every screen.

// The window's colours.
inline constexpr unsigned DarkRed = 0x800000; // the form, the board, the pictures' ground
inline constexpr unsigned Highlight = 0xFF0000;
unsigned ShadowColour(ColourScheme scheme); // black when simple, #500000 otherwise
unsigned Edit1Colour(ColourScheme scheme); // #800000 when simple, #900000 otherwise

// Image10, 536 x 298: the raised board with its two sunken column panels, left
// (13,15)-(240,280) and right (293,15)-(520,280).
void PaintScoreBoard(QPainter& painter, ColourScheme scheme);

// Image2 in full-screen mode: the client area of width x height in dark red with a raised
// frame 4 pixels wide, 5 pixels inside the window's edge.
void PaintFullScreenFrame(QPainter& painter, QSize client, ColourScheme scheme);

// Image6, 697 x 85: the words HIGH SCORES in yellow on dark red.
void PaintTitlePicture(QPainter& painter, QSize size);
// Image5, 183 x 49: the program's name.
void PaintNamePicture(QPainter& painter, QSize size);
// Image11..Image18, about 50 x 50: the operation's symbol in yellow on dark red.
void PaintOperationSymbol(QPainter& painter, QSize size, Operation operation);

// A painter of this window, given the picture's size, as a picture of the shared view.
using SizedPainter = std::function<void(QPainter&, QSize)>;
widgets::PictureFunction BySize(SizedPainter painter);

// The small glyphs of the buttons: the operation's symbol on a tile in its colour, and the
// Ok tick.
QIcon OperationGlyph(Operation operation);
QIcon OkGlyph();

} // namespace sumstack::scores

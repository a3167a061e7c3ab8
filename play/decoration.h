#pragma once

#include "layout/shades.h"
#include "widgets/imagecanvas.h"

namespace sumstack::play {

// The decoration of the play window, painted in the operation's shades when the window
// is shown. Coordinates are the canvas's logical pixels; everything outside the canvas
// is clipped.

// The well frame of w x h on Image12: a mid-shade area with a raised outer bevel and a
// sunken inner opening 10 pixels in, where the well panel lies.
void PaintWellFrame(widgets::ImageCanvas& canvas, int w, int h, const WindowShades& shades);

// A raised plate over the whole canvas: mid-shade face, 2-pixel light bevel along the
// left and top edges, dark along the right and bottom.
void PaintRaisedPlate(widgets::ImageCanvas& canvas, const WindowShades& shades);

// Image13: a raised plate with a sunken rectangle from (15,31) to (90,97) that frames the
// next-number box.
void PaintNextBoxFrame(widgets::ImageCanvas& canvas, const WindowShades& shades);

// A 2-pixel bevel around the rectangle from (x0, y0) to (x1, y1): topLeft along the top
// and left edges, bottomRight along the bottom and right ones, meeting on the diagonals
// of the top-right and bottom-left corners.
void PaintBevel(
    widgets::ImageCanvas& canvas, int x0, int y0, int x1, int y1, Rgb topLeft, Rgb bottomRight);

} // namespace sumstack::play

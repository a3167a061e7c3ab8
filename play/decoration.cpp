/*
 * Draws the bevelled frames of the play window as filled rectangles and polygons, where a later
 * shape covers an earlier one. PaintNextBoxFrame builds on PaintRaisedPlate, which builds on
 * PaintBevel, while PaintWellFrame lays out its own bevels. A face is filled before its edges,
 * because the fill would wipe them out.
 */
#include "play/decoration.h"

#include <array>

namespace sumstack::play {

namespace {
    constexpr Rgb Black {};

    template <size_t N>
    void Polygon(widgets::ImageCanvas& canvas, const std::array<Point, N>& points, Rgb c)
    {
        canvas.FillPolygon(points, c);
    }
}

// The outermost points, such as h and w + 1, lie beyond the last filled pixel at (w - 1, h - 1)
// and count on the canvas to clip them.
void PaintWellFrame(widgets::ImageCanvas& canvas, int w, int h, const WindowShades& shades)
{
    canvas.FillRect(0, 0, w - 1, h - 1, shades.mid);
    // Outer top and left bevel.
    Polygon(canvas,
        std::array<Point, 6> {
            { { 1, 0 }, { 1, h }, { 2, h - 1 }, { 2, 1 }, { w - 1, 1 }, { w, 0 } } },
        shades.light);
    // Bottom and right edge of the opening, 10 pixels in.
    Polygon(canvas,
        std::array<Point, 6> { { { 9, h - 10 }, { w - 8, h - 10 }, { w - 8, 10 }, { w - 9, 11 },
            { w - 9, h - 11 }, { 11, h - 11 } } },
        shades.light);
    // Top and left edge of the opening, in its shadow.
    Polygon(canvas,
        std::array<Point, 7> { { { 9, 7 }, { 9, h - 12 }, { 10, h - 13 }, { 11, h - 14 }, { 11, 8 },
            { w - 10, 8 }, { w - 9, 7 } } },
        Black);
    // Outer bottom and right bevel.
    Polygon(canvas,
        std::array<Point, 6> { { { 1, h }, { w + 1, h }, { w + 1, 0 }, { w - 1, 1 },
            { w - 1, h - 2 }, { 2, h - 2 } } },
        shades.dark);
}

void PaintBevel(
    widgets::ImageCanvas& canvas, int x0, int y0, int x1, int y1, Rgb topLeft, Rgb bottomRight)
{
    // The end points slant the join: with x1 = 90 and y0 = 31 this strip ends at (90, 31) and (89,
    // 32), where the second polygon takes over.
    Polygon(canvas,
        std::array<Point, 6> { { { x0, y1 }, { x0, y0 }, { x1, y0 }, { x1 - 1, y0 + 1 },
            { x0 + 1, y0 + 1 }, { x0 + 1, y1 - 1 } } },
        topLeft);
    Polygon(canvas,
        std::array<Point, 6> { { { x1, y0 }, { x1, y1 }, { x0, y1 }, { x0 + 1, y1 - 1 },
            { x1 - 1, y1 - 1 }, { x1 - 1, y0 + 1 } } },
        bottomRight);
}

void PaintRaisedPlate(widgets::ImageCanvas& canvas, const WindowShades& shades)
{
    const int x1 = canvas.Width() - 1;
    const int y1 = canvas.Height() - 1;
    canvas.FillRect(0, 0, x1, y1, shades.mid);
    PaintBevel(canvas, 0, 0, x1, y1, shades.light, shades.dark);
}

void PaintNextBoxFrame(widgets::ImageCanvas& canvas, const WindowShades& shades)
{
    PaintRaisedPlate(canvas, shades);
    // Dark above and light below reverses the plate's own bevel, which makes this rectangle look
    // sunken.
    PaintBevel(canvas, 15, 31, 90, 97, shades.dark, shades.light);
}

} // namespace sumstack::play

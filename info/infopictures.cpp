/*
 * Paints the fixed example pictures of the rule pages and the key help on the caller's canvas.
 * Each public painter first resizes the canvas to its picture at the given pixel ratio and then
 * paints from back to front, since later shapes cover earlier ones. PaintCube asks the engine for
 * the plate colours, the number's text and its place, using the small screen class, so the
 * examples follow the chosen colour scheme. Nothing is kept between calls.
 */
#include "info/infopictures.h"

#include "engine/core/well.h"
#include "engine/render/wellrenderer.h"

#include <array>

namespace sumstack::info {

using namespace engine;
using widgets::ImageCanvas;

namespace {

    constexpr ScreenClass SmallClass { 480, 640 };
    constexpr Rgb Red = Rgb::Hex(0xE00000);
    constexpr Rgb Navy = Rgb::Hex(0x000080);
    constexpr Rgb PaleYellow = Rgb::Hex(0xFFFFDD);

    // One cube as the well draws it: the bevelled plate of its colour class and the
    // number in the well's font and place.
    void PaintCube(ImageCanvas& canvas, int value, int x, int y, ColourScheme scheme)
    {
        // The right and bottom edges are inclusive, hence the - 1: a cube at 0, 0 covers x 0 to 29
        // and y 0 to 20, so its neighbours can start at 30 and 21 without overlap.
        PaintPlate(canvas, x, y, x + ExampleCubeWidth - 1, y + ExampleCubeHeight - 1,
            PlateFor(ColourClass(value), scheme));
        const TextPlace place = CubeTextPlace(value, SmallClass, ScreenMode::Partial);
        canvas.DrawText(x + place.dx, y + place.dy, CubeText(value),
            TextStyle { "Verdana", place.pointSize, true, Rgb {} });
    }

    // A thick line as a polygon, so that it stays sharp at any device pixel ratio.
    void PaintStroke(ImageCanvas& canvas, Point a, Point b, int half, Rgb colour)
    {
        // The line is widened sideways only, by half on each side. That suits upright and slanting
        // strokes; a level one, with a.y equal to b.y, would have no area.
        const std::array<Point, 4> quad { { { a.x - half, a.y }, { a.x + half, a.y },
            { b.x + half, b.y }, { b.x - half, b.y } } };
        canvas.FillPolygon(quad, colour);
    }

    // The strokes reach 2 pixels to the left and right of the corners given, so a caller that
    // wants the cross within a cube must inset x by 2.
    void PaintCross(ImageCanvas& canvas, int x0, int y0, int x1, int y1)
    {
        PaintStroke(canvas, { x0, y0 }, { x1, y1 }, 2, Red);
        PaintStroke(canvas, { x1, y0 }, { x0, y1 }, 2, Red);
    }

} // namespace

void PaintColumn(ImageCanvas& canvas, std::initializer_list<int> fromTop, ColourScheme scheme,
    qreal devicePixelRatio)
{
    // Three values give a canvas of 30 x 63. The cubes cover it completely, so no background is
    // painted first.
    canvas.Resize(ExampleCubeWidth, ExampleCubeHeight * int(fromTop.size()), devicePixelRatio);
    int y = 0;
    for (const int value : fromTop) {
        PaintCube(canvas, value, 0, y, scheme);
        y += ExampleCubeHeight;
    }
}

void PaintCrossedColumns(
    ImageCanvas& canvas, int width, int height, ColourScheme scheme, qreal devicePixelRatio)
{
    canvas.Resize(width, height, devicePixelRatio);
    canvas.FillRect(0, 0, width - 1, height - 1, PaleYellow);
    // The columns stand at the foot and against the outer edges. At 85 x 53 the cubes start at y =
    // 11 and the right column at x = 55, which leaves a yellow strip above and a gap of 25 pixels
    // between.
    const int top = height - 2 * ExampleCubeHeight;
    const int right = width - ExampleCubeWidth;
    PaintCube(canvas, 1, 0, top, scheme);
    PaintCube(canvas, 3, 0, top + ExampleCubeHeight, scheme);
    PaintCube(canvas, 3, right, top, scheme);
    PaintCube(canvas, 3, right, top + ExampleCubeHeight, scheme);
    // The inset of 2 and the stroke's half width of 2 cancel out: the cross runs from x = 0 to 29,
    // exactly the width of the column.
    PaintCross(canvas, 2, top + 2, ExampleCubeWidth - 3, height - 3);
    PaintCross(canvas, right + 2, top + 2, width - 3, height - 3);
}

void PaintCrossedThousand(ImageCanvas& canvas, ColourScheme scheme, qreal devicePixelRatio)
{
    canvas.Resize(33, 29, devicePixelRatio);
    canvas.FillRect(0, 0, 32, 28, PaleYellow);
    // A cube a little larger than the examples', so that four digits can be read.
    PaintPlate(canvas, 0, 2, 32, 26, PlateFor(ColourClass(1000), scheme));
    canvas.DrawText(3, 8, "1000", TextStyle { "Verdana", 7, true, Rgb {} });
    PaintCross(canvas, 1, 1, 31, 27);
}

void PaintGameInPlay(ImageCanvas& canvas, ColourScheme scheme, qreal devicePixelRatio)
{
    canvas.Resize(GamePictureWidth, GamePictureHeight, devicePixelRatio);
    canvas.FillRect(0, 0, GamePictureWidth - 1, GamePictureHeight - 1, Navy);
    // A well of four columns, a falling cube, a stack and a row of bricks at the foot.
    const int x0 = 4, y0 = 4, cw = 30, ch = 21, rows = 6;
    canvas.FillRect(x0, y0, x0 + 4 * cw, y0 + rows * ch, Rgb {});
    // Columns and rows count from 0 at the top left of the well. Row 5 holds the bricks, so the 5
    // and the 4 in row 4 rest on them, the 9 lies on the 5, and the 7 in row 1 hangs free.
    const struct {
        int value;
        int column;
        int row;
    } cubes[] = { { 7, 1, 1 }, { 9, 0, 3 }, { 5, 0, 4 }, { 4, 3, 4 } };
    for (const auto& cube : cubes)
        PaintCube(canvas, cube.value, x0 + cube.column * cw, y0 + cube.row * ch, scheme);
    for (int column = 0; column < 4; ++column)
        PaintPlate(canvas, x0 + column * cw, y0 + 5 * ch, x0 + column * cw + cw - 1,
            y0 + 6 * ch - 1, PlateFor(CellKind::Brick, scheme));
    // The arrow shows where the falling cube goes.
    const std::array<Point, 3> arrow { { { x0 + cw + 15, y0 + 2 * ch + 18 },
        { x0 + cw + 8, y0 + 2 * ch + 6 }, { x0 + cw + 22, y0 + 2 * ch + 6 } } };
    // The tip is at (49, 64), in the middle of column 1 and below the falling 7, whose plate ends
    // at y = 45.
    canvas.FillPolygon(arrow, Rgb::Hex(0xFFD700));
}

void PaintArrowKey(ImageCanvas& canvas, ArrowKey key, qreal devicePixelRatio)
{
    constexpr int s = ArrowKeySize;
    canvas.Resize(s, s, devicePixelRatio);
    PaintPlate(canvas, 0, 0, s - 1, s - 1,
        PlateColours { Rgb::Hex(0xFFFFFF), Rgb::Hex(0xD8D8D8), Rgb::Hex(0x707070) });
    // Zeroed first, so that a key outside the three cases gives a triangle without area instead of
    // unset points. The tips lie 6 pixels from the middle of the cap, which is 12.
    std::array<Point, 3> arrow {};
    switch (key) {
    case ArrowKey::Left:
        arrow = { { { 6, 12 }, { 17, 6 }, { 17, 18 } } };
        break;
    case ArrowKey::Right:
        arrow = { { { 18, 12 }, { 7, 6 }, { 7, 18 } } };
        break;
    case ArrowKey::Down:
        arrow = { { { 12, 18 }, { 6, 7 }, { 18, 7 } } };
        break;
    }
    canvas.FillPolygon(arrow, Navy);
}

} // namespace sumstack::info

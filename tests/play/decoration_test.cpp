/*
 * Paints window decoration and compares single pixels with the light, mid and dark shades held in
 * Green. The first three groups call a paint function directly on an off-screen ImageCanvas, so no
 * window is involved. The last two go through the fixture's window: one reads its canvases after a
 * game, the other grabs the window while a game runs. Green is tied to Subtracting in the
 * Sophisticated scheme, so a window test that compares with it must choose that same pair.
 */
#include "play/decoration.h"
#include "tests/play/windowfixture.h"

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;
using namespace sumstack::widgets;
using sumstack::testing::PlayWindowFixture;

namespace {

QColor Colour(Rgb c) { return QColor(c.r, c.g, c.b); }

// The Sophisticated Subtracting shades keep dark (#003000) apart from black.
const WindowShades Green = WindowShadesFor(Operation::Subtracting, ColourScheme::Sophisticated);

// One probe of the well frame: a point and the name of the shade it must have.
struct PixelCase {
    int x;
    int y;
    const char* what; // mid, light, dark, black
};

QColor Expected(const char* what)
{
    // The view makes == compare characters; on the bare pointers it would compare addresses. A
    // word that matches none of the three tests below counts as mid.
    const std::string_view w(what);
    if (w == "light")
        return Colour(Green.light);
    if (w == "dark")
        return Colour(Green.dark);
    if (w == "black")
        return Qt::black;
    return Colour(Green.mid);
}

class WellFrameTest : public ::testing::TestWithParam<PixelCase> { };

// The well frame of 391 x 574: raised outside, sunken round the opening 10 pixels in.
TEST_P(WellFrameTest, framePixel)
{
    ImageCanvas canvas;
    canvas.Resize(391, 574);
    PaintWellFrame(canvas, 391, 574, Green);
    const PixelCase c = GetParam();
    EXPECT_EQ(canvas.Image().pixelColor(c.x, c.y), Expected(c.what)) << c.x << "," << c.y;
}

// Shorthands for the far edges in the cases below; they must equal the size painted in framePixel.
// The last column is W - 1 = 390 and the last row H - 1 = 573.
constexpr int W = 391, H = 574;
// Points at y = 100 cross the left and right edges, points at x = 100 the top and bottom.
// Neighbouring probes fix where a band ends: on the left, column 0 is mid, 1 and 2 are light and 3
// is mid again, while on the right only column 390 is dark and 389 is already mid.
INSTANTIATE_TEST_SUITE_P(Pixels, WellFrameTest,
    ::testing::Values(PixelCase { 0, 100, "mid" }, PixelCase { 1, 100, "light" },
        PixelCase { 2, 100, "light" }, PixelCase { 3, 100, "mid" }, PixelCase { 100, 0, "light" },
        PixelCase { 100, 1, "light" }, PixelCase { 100, 2, "mid" },
        PixelCase { W - 1, 100, "dark" }, PixelCase { W - 2, 100, "mid" },
        PixelCase { 100, H - 1, "dark" }, PixelCase { 100, H - 2, "dark" },
        PixelCase { 100, H - 3, "mid" }, PixelCase { 9, 100, "black" },
        PixelCase { 11, 100, "black" }, PixelCase { 12, 100, "mid" }, PixelCase { 100, 7, "black" },
        PixelCase { 100, 8, "black" }, PixelCase { 100, 9, "mid" },
        PixelCase { W - 9, 100, "light" }, PixelCase { W - 8, 100, "light" },
        PixelCase { W - 10, 100, "mid" }, PixelCase { 100, H - 11, "light" },
        PixelCase { 100, H - 10, "light" }, PixelCase { 100, H - 12, "mid" },
        PixelCase { 200, 300, "mid" }));

// A raised plate: light along the top and left, dark along the bottom and right.
TEST(DecorationTest, raisedPlateHasLightAndDarkBevels)
{
    ImageCanvas canvas;
    canvas.Resize(113, 51);
    PaintRaisedPlate(canvas, Green);
    const QImage& image = canvas.Image();
    EXPECT_EQ(image.pixelColor(0, 25), Colour(Green.light));
    EXPECT_EQ(image.pixelColor(1, 25), Colour(Green.light));
    EXPECT_EQ(image.pixelColor(50, 0), Colour(Green.light));
    // With 113 x 51 pixels the last column is 112 and the last row 50. The bevel is two pixels
    // wide at the sides, so column 2 is already mid.
    EXPECT_EQ(image.pixelColor(112, 25), Colour(Green.dark));
    EXPECT_EQ(image.pixelColor(111, 25), Colour(Green.dark));
    EXPECT_EQ(image.pixelColor(50, 50), Colour(Green.dark));
    EXPECT_EQ(image.pixelColor(50, 25), Colour(Green.mid));
    EXPECT_EQ(image.pixelColor(2, 25), Colour(Green.mid));
}

// Image13 frames the next box with a sunken rectangle from (15,31) to (90,97).
TEST(DecorationTest, nextBoxFrameIsSunken)
{
    ImageCanvas canvas;
    canvas.Resize(105, 105);
    PaintNextBoxFrame(canvas, Green);
    const QImage& image = canvas.Image();
    EXPECT_EQ(image.pixelColor(15, 60), Colour(Green.dark));
    EXPECT_EQ(image.pixelColor(50, 31), Colour(Green.dark));
    EXPECT_EQ(image.pixelColor(90, 60), Colour(Green.light));
    EXPECT_EQ(image.pixelColor(50, 97), Colour(Green.light));
    // One pixel left of the sunken rectangle the surface is mid again. The outer edges, columns 0
    // and 104, run light to dark, the reverse of the sunken rectangle.
    EXPECT_EQ(image.pixelColor(14, 60), Colour(Green.mid));
    EXPECT_EQ(image.pixelColor(0, 60), Colour(Green.light));
    EXPECT_EQ(image.pixelColor(104, 60), Colour(Green.dark));
}

// Showing the window paints the decoration in the shades of the operation and clears the
// well and the next box.
TEST_F(PlayWindowFixture, showPaintsTheDecorationOfTheOperation)
{
    Make(Operation::Subtracting, Language::English, { 480, 640 }, ScreenMode::Partial);
    // Must be set before the game shows the window, because the shades are chosen when the
    // decoration is painted.
    state.colourScheme = ColourScheme::Sophisticated;
    // Leaves a red patch that showing the window has to wipe; the black pixel at (5, 5) below
    // proves that it did.
    window->EngineCanvas().FillRect(Canvas::Well, 0, 0, 10, 10, Rgb::Hex(0xFF0000));
    ASSERT_TRUE(PlayGame([] {}));
    const ImageCanvas& frame = Find<CanvasView>("Image12")->Canvas();
    EXPECT_EQ(frame.Width(), 292);
    EXPECT_EQ(frame.Height(), 422);
    EXPECT_EQ(frame.Image().pixelColor(1, 100), Colour(Green.light));
    EXPECT_EQ(frame.Image().pixelColor(291, 100), Colour(Green.dark));
    EXPECT_EQ(Find<CanvasView>("Image6")->Canvas().Image().pixelColor(50, 40), Colour(Green.mid));
    EXPECT_EQ(window->palette().color(QPalette::Window), Colour(Green.mid));
    const ImageCanvas& well = window->CanvasOf(Canvas::Well);
    EXPECT_EQ(well.Width(), 270);
    EXPECT_EQ(well.Height(), 399);
    EXPECT_EQ(well.Image().pixelColor(5, 5), QColor(Qt::black));
}

// What the engine paints reaches the screen while the game runs.
TEST_F(PlayWindowFixture, paintingShowsDuringTheGame)
{
    // Declared outside the callback so that the picture taken during the game can be examined
    // after it.
    QImage shot;
    ASSERT_TRUE(PlayGame([&] {
        window->EngineCanvas().FillRect(Canvas::Well, 0, 0, 40, 28, Rgb::Hex(0x00FF00));
        Pump(50);
        shot = window->grab().toImage();
    }));
    // pos() is relative to the parent, and Image3 lies inside Panel2, so the sum is the well's
    // corner in the window. (20, 14) is then the middle of the 40 x 28 fill, and (60, 14) lies 20
    // pixels beyond its right edge.
    const QPoint wellOrigin = Find("Panel2")->pos() + Find("Image3")->pos();
    EXPECT_EQ(shot.pixelColor(wellOrigin + QPoint(20, 14)), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(shot.pixelColor(wellOrigin + QPoint(60, 14)), QColor(Qt::black));
}

} // namespace

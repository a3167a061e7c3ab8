// Runs with QT_SCALE_FACTOR=2: the play window's images hold two device pixels per
// logical pixel, so what the engine paints stays sharp, while every logical size and
// place stays as laid out.

#include "tests/play/windowfixture.h"

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;
using namespace sumstack::widgets;
using sumstack::testing::PlayWindowFixture;

namespace {

TEST_F(PlayWindowFixture, imagesFollowTheDevicePixelRatio)
{
    ASSERT_TRUE(PlayGame([&] {
        ASSERT_EQ(window->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
        window->EngineCanvas().FillRect(Canvas::Well, 41, 29, 81, 57, Rgb::Hex(0x00FF00));
    }));
    const ImageCanvas& well = window->CanvasOf(Canvas::Well);
    EXPECT_EQ(well.Width(), 369);
    EXPECT_EQ(well.Height(), 551);
    EXPECT_EQ(well.Image().size(), QSize(738, 1102));
    EXPECT_EQ(well.Image().pixelColor(82, 58), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(well.Image().pixelColor(163, 115), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(well.Image().pixelColor(81, 58), QColor(Qt::black));
    EXPECT_EQ(window->CanvasOf(Canvas::Next).Image().size(), QSize(146, 130));
    EXPECT_EQ(Find("Image3")->size(), QSize(369, 551));
    EXPECT_EQ(Find<CanvasView>("Image12")->Canvas().Image().size(), QSize(782, 1148));
}

} // namespace

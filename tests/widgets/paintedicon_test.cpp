#include "widgets/picture.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace sumstack;

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;

// Counts its draws; paints the left half of its area red and the right half blue, with
// no smoothing, so that every screen pixel of a sharp icon is one of the two.
struct HalfAndHalf {
    int drawn = 0;
    std::optional<QRectF> area;

    widgets::PictureFunction Picture()
    {
        return [this](QPainter& painter, const QRectF& given) {
            ++drawn;
            area = given;
            painter.setRenderHint(QPainter::Antialiasing, false);
            const qreal half = given.width() / 2;
            painter.fillRect(
                QRectF(given.left(), given.top(), half, given.height()), QColor::fromRgba(Red));
            painter.fillRect(QRectF(given.left() + half, given.top(), half, given.height()),
                QColor::fromRgba(Blue));
        };
    }
};

// A 16 x 16 button icon on screens of these pixel ratios covers this many screen pixels
// a side, the left 8 logical pixels being this many.
struct RatioCase {
    qreal ratio;
    int pixels;
    int leftHalf;
};

const RatioCase Ratios[] = {
    { 1.0, 16, 8 },
    { 1.25, 20, 10 },
    { 1.5, 24, 12 },
    { 2.0, 32, 16 },
    { 3.0, 48, 24 },
};

// What a button asks of its icon, as the style does when it paints the button.
QImage AsButtonWould(const QIcon& icon, qreal ratio, QIcon::Mode mode = QIcon::Normal)
{
    const QPixmap pixmap = icon.pixmap(QSize(16, 16), ratio, mode);
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio);
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Drawn or kept, an icon holds exactly the screen pixels it covers, drawn in logical
// pixels: nothing is scaled afterwards, so the edge between its halves stays sharp.
TEST(PaintedIcon, coversItsScreenPixelsExactlyAtEveryRatio)
{
    for (const bool keep : { false, true })
        for (const RatioCase& c : Ratios) {
            SCOPED_TRACE(testing::Message() << (keep ? "kept " : "drawn ") << c.ratio);
            HalfAndHalf picture;
            const QIcon icon = keep ? widgets::KeptIcon(picture.Picture())
                                    : widgets::PaintedIcon(picture.Picture());
            const QImage image = AsButtonWould(icon, c.ratio);
            ASSERT_EQ(image.size(), QSize(c.pixels, c.pixels));
            EXPECT_EQ(picture.area, QRectF(0, 0, 16, 16));
            for (int y = 0; y < c.pixels; ++y) {
                EXPECT_EQ(image.pixel(0, y), Red);
                EXPECT_EQ(image.pixel(c.leftHalf - 1, y), Red);
                EXPECT_EQ(image.pixel(c.leftHalf, y), Blue);
                EXPECT_EQ(image.pixel(c.pixels - 1, y), Blue);
            }
        }
}

// A kept icon is drawn once for each pixel ratio, and once more for a disabled button
// (at the disabled opacity); drawn ahead, the button's first ask only copies it. A
// painted icon draws at every ask.
TEST(PaintedIcon, aKeptIconIsDrawnOnceForEachRatioAndState)
{
    HalfAndHalf kept;
    const QIcon icon = widgets::KeptIcon(kept.Picture(), 0.5);
    widgets::PaintIconAhead(icon, QSize(16, 16), 1.5);
    EXPECT_EQ(kept.drawn, 1);
    AsButtonWould(icon, 1.5);
    AsButtonWould(icon, 1.5, QIcon::Active); // the button with the focus
    EXPECT_EQ(kept.drawn, 1);
    AsButtonWould(icon, 2.0);
    AsButtonWould(icon, 2.0);
    EXPECT_EQ(kept.drawn, 2);
    const QImage disabled = AsButtonWould(icon, 2.0, QIcon::Disabled);
    EXPECT_EQ(kept.drawn, 3);
    EXPECT_NEAR(qAlpha(disabled.pixel(0, 0)), 128, 1);
    AsButtonWould(icon, 2.0, QIcon::Disabled);
    EXPECT_EQ(kept.drawn, 3);

    HalfAndHalf painted;
    const QIcon drawn = widgets::PaintedIcon(painted.Picture());
    AsButtonWould(drawn, 1.5);
    AsButtonWould(drawn, 1.5);
    EXPECT_EQ(painted.drawn, 2);
}

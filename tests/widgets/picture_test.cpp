#include "scores/window/scorepictures.h"
#include "widgets/canvasview.h"
#include "widgets/picture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <optional>

using namespace sumstack;

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Green = 0xFF00FF00;

// What a picture function was handed at its last paint.
struct Seen {
    std::optional<QRectF> area;
    bool antialiased = false;
};

widgets::PictureFunction Fill(QRgb colour, Seen& seen)
{
    return [colour, &seen](QPainter& painter, const QRectF& area) {
        seen.area = area;
        seen.antialiased = painter.testRenderHint(QPainter::Antialiasing);
        painter.fillRect(area, QColor::fromRgba(colour));
    };
}

// The parent's picture with the view on it: a green ground of 50 x 40 and the view of
// 30 x 20 at (10, 10).
QImage Shot(QWidget& parent)
{
    return parent.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

struct Ground {
    QWidget parent;
    widgets::PictureView* view;

    explicit Ground(widgets::PictureFunction picture)
    {
        parent.resize(50, 40);
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(Green));
        parent.setPalette(palette);
        view = new widgets::PictureView(&parent, QStringLiteral("Image1"), std::move(picture));
        view->setGeometry(10, 10, 30, 20);
    }
};

struct PixelCase {
    int x;
    int y;
    QRgb colour;
};

// Inside the view's corners, and just outside them.
std::vector<PixelCase> Pixels(QRgb inside)
{
    return { { 10, 10, inside }, { 39, 10, inside }, { 10, 29, inside }, { 39, 29, inside },
        { 9, 10, Green }, { 40, 29, Green }, { 10, 9, Green }, { 39, 30, Green } };
}

void ExpectPixels(const QImage& image, const std::vector<PixelCase>& cases)
{
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(image.pixel(c.x, c.y), c.colour);
    }
}

TEST(PictureView, paintsItsPictureOverItsWholeAreaAntialiased)
{
    Seen seen;
    Ground ground(Fill(Red, seen));
    EXPECT_EQ(ground.view->objectName(), QStringLiteral("Image1"));
    ExpectPixels(Shot(ground.parent), Pixels(Red));
    EXPECT_EQ(seen.area, QRectF(0, 0, 30, 20));
    EXPECT_TRUE(seen.antialiased);
}

TEST(PictureView, aNewPictureReplacesTheOld)
{
    Seen first;
    Seen second;
    Ground ground(Fill(Red, first));
    ground.view->SetPicture(Fill(Blue, second));
    ExpectPixels(Shot(ground.parent), Pixels(Blue));
    EXPECT_FALSE(first.area.has_value());
}

TEST(PictureView, withoutAPictureTheGroundShowsThrough)
{
    Ground ground({});
    ExpectPixels(Shot(ground.parent), Pixels(Green));
}

// A view that keeps its image draws the picture once and copies it at every later paint,
// and draws it again for a new size or a new picture.
TEST(PictureView, aKeptImageIsDrawnOnceForEachSizeAndPicture)
{
    int drawn = 0;
    std::optional<QRectF> area;
    Ground ground([&](QPainter& painter, const QRectF& given) {
        ++drawn;
        area = given;
        painter.fillRect(given, QColor::fromRgba(Red));
    });
    ground.view->KeepImage();
    ExpectPixels(Shot(ground.parent), Pixels(Red));
    ExpectPixels(Shot(ground.parent), Pixels(Red));
    EXPECT_EQ(drawn, 1);

    ground.view->setGeometry(10, 10, 20, 10);
    const QImage smaller = Shot(ground.parent);
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(area, QRectF(0, 0, 20, 10));
    EXPECT_EQ(smaller.pixel(29, 19), Red);
    EXPECT_EQ(smaller.pixel(30, 19), Green);

    Seen seen;
    ground.view->SetPicture(Fill(Blue, seen));
    EXPECT_EQ(Shot(ground.parent).pixel(10, 10), Blue);
    EXPECT_EQ(seen.area, QRectF(0, 0, 20, 10));
    EXPECT_TRUE(seen.antialiased);
}

// Drawn ahead, the first paint only copies it; a view that keeps nothing draws every time.
TEST(PictureView, paintAheadDrawsBeforeTheFirstPaint)
{
    for (const bool keep : { true, false }) {
        SCOPED_TRACE(keep);
        int drawn = 0;
        Ground ground([&drawn](QPainter& painter, const QRectF& given) {
            ++drawn;
            painter.fillRect(given, QColor::fromRgba(Blue));
        });
        if (keep)
            ground.view->KeepImage();
        ground.view->PaintAhead();
        EXPECT_EQ(drawn, keep ? 1 : 0);
        ExpectPixels(Shot(ground.parent), Pixels(Blue));
        ExpectPixels(Shot(ground.parent), Pixels(Blue));
        EXPECT_EQ(drawn, keep ? 1 : 2);
    }
}

// A canvas view shows its kept canvas from its top-left corner, or stretched over its area.
TEST(CanvasView, showsItsCanvasUnscaledOrStretched)
{
    for (const bool stretch : { false, true }) {
        SCOPED_TRACE(stretch);
        Ground ground({});
        auto* view = new widgets::CanvasView(&ground.parent, QStringLiteral("Image3"));
        view->setGeometry(10, 10, 30, 20);
        view->ResizeCanvas(10, 10);
        view->Canvas().FillRect(0, 0, 9, 9, Rgb { 255, 0, 0 });
        view->SetStretch(stretch);
        const QImage image = Shot(ground.parent);
        ExpectPixels(image,
            { { 10, 10, Red }, { 19, 19, Red }, { 39, 29, stretch ? Red : Green },
                { 25, 15, stretch ? Red : Green }, { 9, 10, Green } });
    }
}

// The high-score window's painters take the picture's size and smooth only what they ask
// to: a line from corner to corner stays two colours.
TEST(PictureView, sizedPainterGetsTheSizeAndNoSmoothing)
{
    std::optional<QSize> size;
    Ground ground(scores::BySize([&size](QPainter& painter, QSize given) {
        size = given;
        painter.fillRect(QRect(QPoint(0, 0), given), QColor::fromRgba(Red));
        painter.setPen(QColor::fromRgba(Blue));
        painter.drawLine(0, 0, given.width() - 1, given.height() - 1);
    }));
    const QImage image = Shot(ground.parent);
    EXPECT_EQ(size, QSize(30, 20));
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 40; ++x) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_TRUE(pixel == Red || pixel == Blue) << x << "," << y << " " << std::hex << pixel;
        }
    }
    EXPECT_EQ(image.pixel(10, 10), Blue);
    EXPECT_EQ(image.pixel(39, 29), Blue);
}

} // namespace

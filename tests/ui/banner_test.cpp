// The banner's extrusion composed from the letters' coverage draws the same picture as the
// copies filled one by one, wherever the painter maps by a uniform scale and a shift, and
// falls back to the fills where it turns.
#include "ui/mainmenu/mainmenupictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

using namespace sumstack::ui;

// Curves, a hole and slanted edges, so the coverage has partial pixels everywhere.
QPainterPath Letters()
{
    QPainterPath path;
    path.addEllipse(QRectF(6, 4, 30, 22));
    path.addEllipse(QRectF(14, 10, 12, 9));
    path.moveTo(44, 28);
    path.lineTo(58.3, 3.7);
    path.lineTo(71.1, 27.2);
    path.closeSubpath();
    path.addRoundedRect(QRectF(80.4, 6.6, 16.5, 19.2), 4.5, 4.5);
    return path;
}

// Back to front, darkening towards the back, as the banner steps them; every shift a whole
// number of quarters of a device pixel at the scales below.
const std::vector<ExtrusionCopy> Copies {
    { 3.5, QColor(0x50, 0, 0) },
    { 2.75, QColor(0x68, 0, 0) },
    { 2.0, QColor(0x80, 0, 0) },
    { 1.5, QColor(0x98, 0, 0) },
    { 0.75, QColor(0xB0, 0, 0) },
    { 0.25, QColor(0xC0, 0x10, 0) },
};

struct MappingCase {
    const char* name;
    qreal ratio; // the image's device pixel ratio
    QTransform world;
};

QImage Draw(const MappingCase& c,
    const std::function<void(QPainter&, const QPainterPath&, const std::vector<ExtrusionCopy>&)>&
        extrusion)
{
    QImage image(QSize(220, 80) * c.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(c.ratio);
    image.fill(QColor(0, 0, 0x80));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWorldTransform(c.world);
    extrusion(painter, Letters(), Copies);
    painter.end();
    return image;
}

// The largest difference of any channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest
                = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
        }
    return largest;
}

TEST(BannerExtrusion, composedCopiesMatchTheFilledOnesAtEveryScale)
{
    const MappingCase cases[] = {
        { "one device pixel per pixel", 1.0, QTransform() },
        { "two device pixels per pixel", 2.0, QTransform() },
        { "shifted by whole pixels", 1.0, QTransform::fromTranslate(3, 2) },
        { "shifted by a quarter pixel", 2.0, QTransform::fromTranslate(0.125, 0.625) },
        { "scaled by the painter", 1.0, QTransform::fromScale(2, 2) },
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage filled = Draw(c, FillExtrusion);
        const QImage composed = Draw(c, ComposeExtrusion);
        ASSERT_EQ(composed.size(), filled.size());
        // Only the rounding of the six blends may differ, by at most half a level each.
        EXPECT_LE(LargestDifference(composed, filled), 3);
        // The copies are there: the back one's lower right edge stands out of the front.
        const QPointF edge = c.world.map(QPointF(70, 29)) * c.ratio;
        EXPECT_NE(filled.pixelColor(edge.toPoint()), QColor(0, 0, 0x80));
    }
}

TEST(BannerExtrusion, aPainterThatTurnsGetsTheFilledCopies)
{
    QTransform turned;
    turned.translate(20, -10).rotate(12);
    const MappingCase c { "turned", 1.0, turned };
    EXPECT_EQ(Draw(c, ComposeExtrusion), Draw(c, FillExtrusion));
}

} // namespace

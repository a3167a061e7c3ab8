/*
 * Paints the program's name as raised letters on a navy ground. PaintBanner turns the word into an
 * outline, scales it to fit the area, lays a stack of dark red copies behind it and finishes with
 * the shaded face, a golden edge and three sparkles. The stack is a list of offsets and shades
 * running from the deepest copy to the nearest, and it must be painted in that order because later
 * copies cover earlier ones. ComposeExtrusion builds the stack in an image from a few reusable
 * letter masks, and hands over to FillExtrusion, which fills each copy as a path, when the
 * painter's mapping does not allow that.
 */
#include "ui/mainmenu/mainmenupictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace sumstack::ui {

namespace {

    const QColor Navy(0, 0, 0x80);
    const QColor Yellow(0xFF, 0xE0, 0x20);

    // The letters' coverage is drawn at this many shifts per device pixel.
    constexpr int CoveragePhases = 4;

    QFont BannerFont()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // The size only sets how finely the outline is described, since PaintBanner scales the
        // finished path to its area.
        font.setPixelSize(100);
        return font;
    }

    // A little four-pointed sparkle.
    void Sparkle(QPainter& p, QPointF c, qreal r, const QColor& colour)
    {
        QPainterPath star;
        // Each curve uses the centre as its control point, which pulls the sides inwards and
        // leaves four thin points.
        star.moveTo(c.x(), c.y() - r);
        star.quadTo(c, QPointF(c.x() + r, c.y()));
        star.quadTo(c, QPointF(c.x(), c.y() + r));
        star.quadTo(c, QPointF(c.x() - r, c.y()));
        star.quadTo(c, QPointF(c.x(), c.y() - r));
        p.fillPath(star, colour);
    }

    // The scale of a painter that maps its coordinates to device pixels by the same scale
    // across and down and a shift; 0 for any other mapping.
    qreal UniformScale(const QTransform& toDevice)
    {
        // Rotation, shear and perspective rank above TxScale, and a mirrored or unequal scale
        // fails the other tests. Only a plain scale lets one mask, moved by a pixel shift, stand
        // in for a moved path.
        if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0
            || std::abs(toDevice.m11() - toDevice.m22()) > 1e-9)
            return 0;
        return toDevice.m11();
    }

    // The letters' coverage in the box (the alpha of each pixel), shifted right and down by
    // phase / CoveragePhases of a device pixel. Drawn in the raster's quickest format.
    QImage Coverage(const QPainterPath& letters, const QTransform& toDevice, QRect box, int phase)
    {
        QImage coverage(box.size(), QImage::Format_ARGB32_Premultiplied);
        coverage.fill(0);
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal shift = qreal(phase) / CoveragePhases;
        // The translation stands on the right, so it applies after toDevice and counts in device
        // pixels. It also brings the box's corner to the image's origin.
        painter.setTransform(
            toDevice * QTransform::fromTranslate(shift - box.left(), shift - box.top()));
        painter.fillPath(letters, Qt::black);
        return coverage;
    }

    uint Mix(uint over, uint under, uint alpha)
    {
        // Adding 127 rounds to the nearest value: 200 over 0 at alpha 128 gives 25727 / 255 = 100.
        // Alpha 0 returns under and 255 returns over exactly.
        return (over * alpha + under * (255 - alpha) + 127) / 255;
    }

    // One opaque copy laid over the picture through the coverage, shifted by whole pixels.
    void LayOver(QImage& picture, const QImage& coverage, int whole, QColor shade)
    {
        const uint r = uint(shade.red());
        const uint g = uint(shade.green());
        const uint b = uint(shade.blue());
        // The mask has the picture's size, so cutting the width and height by the shift keeps both
        // reads and writes inside their images.
        const int width = picture.width() - whole;
        for (int y = 0; y + whole < picture.height(); ++y) {
            const auto* alpha = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y + whole)) + whole;
            for (int x = 0; x < width; ++x) {
                const uint a = uint(qAlpha(alpha[x]));
                if (a == 0)
                    continue;
                if (a == 255) {
                    row[x] = qRgb(int(r), int(g), int(b));
                    continue;
                }
                const QRgb under = row[x];
                // The picture holds premultiplied colours, so mixing the opaque shade into all
                // four channels is ordinary source-over painting. On an empty pixel with coverage
                // 128 the alpha becomes 128.
                row[x]
                    = qRgba(int(Mix(r, uint(qRed(under)), a)), int(Mix(g, uint(qGreen(under)), a)),
                        int(Mix(b, uint(qBlue(under)), a)), int(Mix(255, uint(qAlpha(under)), a)));
            }
        }
    }

} // namespace

std::vector<ExtrusionCopy> BannerExtrusion(qreal depth)
{
    std::vector<ExtrusionCopy> copies;
    // The copies lie about half a unit apart, with at least three of them. Depth 10 gives 20
    // copies, from offset 10 with red 0x50 down to offset 0.5 with red 171, so the nearest is the
    // brightest.
    const int steps = std::max(3, int(depth * 2));
    for (int i = steps; i >= 1; --i)
        copies.push_back({ depth * i / steps, QColor(0x50 + (0x60 * (steps - i)) / steps, 0, 0) });
    return copies;
}

void FillExtrusion(
    QPainter& p, const QPainterPath& letters, const std::vector<ExtrusionCopy>& copies)
{
    for (const ExtrusionCopy& copy : copies)
        p.fillPath(letters.translated(copy.offset, copy.offset), copy.shade);
}

void ComposeExtrusion(
    QPainter& p, const QPainterPath& letters, const std::vector<ExtrusionCopy>& copies)
{
    const QTransform toDevice = p.deviceTransform();
    const qreal scale = UniformScale(toDevice);
    if (scale == 0 || copies.empty()) {
        FillExtrusion(p, letters, copies);
        return;
    }
    qreal reach = 0;
    for (const ExtrusionCopy& copy : copies)
        reach = std::max(reach, copy.offset);
    // The box holds the letters and their farthest copy, rounded outwards. The extra pixels leave
    // room for antialiased edges and for the fractional shift of up to three quarters of a pixel.
    const QRect box = toDevice.mapRect(letters.boundingRect().adjusted(0, 0, reach, reach))
                          .toAlignedRect()
                          .adjusted(-1, -1, 2, 2);
    std::array<QImage, CoveragePhases> coverage;
    QImage picture(box.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(0);
    for (const ExtrusionCopy& copy : copies) {
        // Offsets are rounded to quarter pixels. Offset 3.2 at scale 1.5 is 4.8 pixels, so 19
        // quarters: mask phase 3 moved by 4 whole pixels. The offset must not be negative, or the
        // phase would index outside the array.
        const int quarters = int(std::lround(copy.offset * scale * CoveragePhases));
        const int phase = quarters % CoveragePhases;
        // A mask is drawn when its phase first occurs and then reused, so the path is rasterised
        // at most four times however many copies there are.
        if (coverage[phase].isNull())
            coverage[phase] = Coverage(letters, toDevice, box, phase);
        LayOver(picture, coverage[phase], quarters / CoveragePhases, copy.shade);
    }
    // Back onto the device pixel for pixel: the painter's own scale (the device pixel
    // ratio) undone.
    p.save();
    // The bracket is what the painter applies after its world transform. Using its inverse as the
    // world transform cancels it, so box, which is in device pixels, can be used directly as the
    // position.
    p.setWorldTransform((p.worldTransform().inverted() * toDevice).inverted());
    p.drawImage(box.topLeft(), picture);
    p.restore();
}

void PaintBanner(QPainter& p, const QRectF& area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Navy);
    QPainterPath word;
    word.addText(0, 0, BannerFont(), QStringLiteral("SUMSTACK"));
    const QRectF bounds = word.boundingRect();
    const qreal depth = area.height() * 0.09;
    // The tighter direction decides the scale, after room for the extrusion and a margin is taken
    // off. An area of 400 by 100 has depth 9 and leaves 367 by 83 for the word.
    const qreal scale = std::min((area.width() - depth - 24) / bounds.width(),
        (area.height() - depth - 8) / bounds.height());
    QTransform place;
    // Points are scaled first and then moved, hence the scaled centre here. Half the depth is
    // taken off so that the letters and their extrusion are centred together.
    place.translate(area.center().x() - (bounds.center().x() * scale) - depth / 2,
        area.center().y() - (bounds.center().y() * scale) - depth / 2);
    place.scale(scale, scale);
    // Mapping the path instead of the painter keeps the pen width and the gradient in the area's
    // own units.
    const QPainterPath front = place.map(word);
    // The extrusion: copies of the letters stepped down and to the right, darkening.
    ComposeExtrusion(p, front, BannerExtrusion(depth));
    const QRectF fb = front.boundingRect();
    QLinearGradient face(fb.topLeft(), fb.bottomLeft());
    face.setColorAt(0, QColor(0xFF, 0x9A, 0x80));
    face.setColorAt(0.35, QColor(0xFF, 0x20, 0x18));
    face.setColorAt(1, QColor(0xB0, 0x00, 0x00));
    p.fillPath(front, face);
    p.strokePath(front, QPen(QColor(0xFF, 0xD8, 0x60), std::max(1.0, area.height() / 80)));
    const qreal r = area.height() * 0.08;
    Sparkle(p, QPointF(fb.left() + fb.width() * 0.06, fb.top() + r * 0.3), r, Qt::white);
    Sparkle(p, QPointF(fb.right() - fb.width() * 0.03, fb.top() + r * 1.2), r * 0.7, Yellow);
    Sparkle(p, QPointF(fb.left() + fb.width() * 0.52, fb.bottom() + r * 0.6), r * 0.5, Yellow);
    p.restore();
}

} // namespace sumstack::ui

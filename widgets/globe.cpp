/*
 * Paints a picture in layers, each over the one before: a dark blue field, a shaded globe with
 * land and grid lines, a ribbon with the name, and four numbered cubes. The main sizes are
 * fractions of the shorter side of the area, so the picture scales with it, while bevels, corner
 * gaps and pens keep fixed widths. Painting a cube leaves the painter's pen, brush and font
 * changed; the save and restore in PaintGlobe undo that for the caller.
 */
#include "widgets/globe.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace sumstack::widgets {

namespace {

    // One numbered cube in the game's bevelled style.
    void PaintCube(QPainter& p, const QRectF& box, const QColor& face, const QString& number)
    {
        // The bevel comes from overpainting: the light box first, then a dark strip along the
        // bottom and right edges, then the face two units in from each side. Light is left showing
        // at the top and left only, so the order matters.
        p.setPen(Qt::NoPen);
        p.setBrush(face.lighter(135));
        p.drawRect(box);
        p.setBrush(face.darker(160));
        QPainterPath shadow;
        shadow.moveTo(box.bottomLeft());
        shadow.lineTo(box.bottomRight());
        shadow.lineTo(box.topRight());
        // From here the outline runs back two units further in, which cuts the strip diagonally at
        // the top right and bottom left corners, where light and shadow meet.
        shadow.lineTo(box.topRight() + QPointF(-2, 2));
        shadow.lineTo(box.bottomRight() + QPointF(-2, -2));
        shadow.lineTo(box.bottomLeft() + QPointF(2, -2));
        shadow.closeSubpath();
        p.drawPath(shadow);
        p.setBrush(face);
        p.drawRect(box.adjusted(2, 2, -2, -2));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(int(box.height() * 0.55));
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, number);
    }

} // namespace

void PaintGlobe(QPainter& p, const QRectF& area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, QColor(0x00, 0x00, 0x80));
    // An area of 100 by 100 gives a globe 82 across, with a radius of 41.
    const qreal size = std::min(area.width(), area.height()) * 0.82;
    const QRectF globe(area.center() - QPointF(size / 2, size / 2), QSizeF(size, size));
    QRadialGradient sea(globe.center() - QPointF(size / 5, size / 5), size * 0.7);
    sea.setColorAt(0, QColor(0x7F, 0xC8, 0xFF));
    sea.setColorAt(1, QColor(0x10, 0x50, 0xB0));
    p.setPen(QPen(QColor(0x00, 0x20, 0x60), 1.5));
    p.setBrush(sea);
    p.drawEllipse(globe);
    // Land masses and the lines of latitude and longitude.
    p.setClipRegion(QRegion(globe.toRect(), QRegion::Ellipse));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3C, 0xA0, 0x3C));
    const QPointF c = globe.center();
    const qreal r = size / 2;
    p.drawEllipse(QRectF(c.x() - r * 0.75, c.y() - r * 0.6, r * 0.7, r * 0.55));
    p.drawEllipse(QRectF(c.x() + r * 0.1, c.y() - r * 0.25, r * 0.55, r * 0.9));
    p.drawEllipse(QRectF(c.x() - r * 0.5, c.y() + r * 0.35, r * 0.45, r * 0.35));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // The ellipses keep the globe's full height and serve as meridians. The straight lines lie
    // 0.28 and 0.56 of the radius above and below the centre and run the full width; the clip cuts
    // them at the rim.
    for (const qreal f : { 0.35, 0.7 }) {
        p.drawEllipse(QRectF(c.x() - r * f, c.y() - r, 2 * r * f, 2 * r));
        p.drawLine(QPointF(globe.left(), c.y() - r * f * 0.8),
            QPointF(globe.right(), c.y() - r * f * 0.8));
        p.drawLine(QPointF(globe.left(), c.y() + r * f * 0.8),
            QPointF(globe.right(), c.y() + r * f * 0.8));
    }
    // The clip has to end before the ribbon, which is 92 wide in an area of 100 by 100 and so
    // reaches past the globe's 82.
    p.setClipping(false);

    // The name on a ribbon across the middle.
    const QRectF ribbon(area.left() + 4, c.y() - size * 0.11, area.width() - 8, size * 0.22);
    p.setPen(QPen(QColor(0x80, 0x00, 0x00), 1));
    p.setBrush(QColor(0xFF, 0xD7, 0x00));
    p.drawRoundedRect(ribbon, 4, 4);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(ribbon.height() * 0.62));
    p.setFont(font);
    p.setPen(QColor(0x80, 0x00, 0x00));
    p.drawText(ribbon, Qt::AlignCenter, QStringLiteral("Sumstack"));

    // Numbered cubes in the corners, in the game's colours.
    const qreal cube = std::min(area.width(), area.height()) * 0.2;
    // Each position is a cube's top-left corner, so the right and bottom ones subtract the cube's
    // own size: with cubes of 20 in an area 100 wide, the right column starts at 100 - 3 - 20 =
    // 77.
    const struct {
        QPointF at;
        QColor face;
        const char* number;
    } cubes[] = {
        { area.topLeft() + QPointF(3, 3), QColor(0xFF, 0x40, 0x40), "6" },
        { area.topRight() + QPointF(-3 - cube, 3), QColor(0xFF, 0xFF, 0x40), "4" },
        { area.bottomLeft() + QPointF(3, -3 - cube), QColor(0x40, 0xC0, 0xFF), "10" },
        { area.bottomRight() + QPointF(-3 - cube, -3 - cube), QColor(0x60, 0xE0, 0x60), "3" },
    };
    for (const auto& one : cubes)
        PaintCube(p, QRectF(one.at, QSizeF(cube, cube)), one.face, QString::fromLatin1(one.number));
    p.restore();
}

} // namespace sumstack::widgets

/*
 * Draws small pictures with gradients and antialiased shapes: numbered cubes, red frames, crosses
 * and arrow keys. Each painting function works straight on the caller's painter between a save and
 * a restore, so pen, brush, font and hints come back unchanged. They share no state and can be
 * called in any order, but what is painted later covers what was there. CubeColour only picks a
 * face colour, which a caller can hand to PaintCube.
 */
#include "widgets/glyphs.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace sumstack::widgets {

void PaintCube(QPainter& painter, const QRectF& area, const QString& number, const QColor& face)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel pen on a pixel row, so that at a ratio of one the
    // straight edges stay sharp and the outline lies inside the area.
    const QRectF box = area.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(box.width(), box.height()) * 0.18;
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, face.lighter(135));
    fill.setColorAt(0.5, face);
    fill.setColorAt(1, face.darker(140));
    painter.setPen(QPen(face.darker(250), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, radius, radius);
    // The shine along the upper half.
    const QRectF shine(box.left() + box.width() * 0.12, box.top() + box.height() * 0.08,
        box.width() * 0.76, box.height() * 0.32);
    QLinearGradient gloss(shine.topLeft(), shine.bottomLeft());
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRoundedRect(shine, radius * 0.7, radius * 0.7);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    const qreal byHeight = box.height() * 0.62;
    // The digits take the smaller of two sizes. In a box of 19 by 19 the height allows 11.78; the
    // width allows 13.25 for two digits but 8.84 for three, so "100" is drawn at 8 pixels.
    // Counting at least one character avoids a division by zero for an empty text, and 6 pixels is
    // the lower limit.
    const qreal byWidth = box.width() * 0.9 / std::max<qsizetype>(1, number.size()) * 1.55;
    font.setPixelSize(std::max(6, int(std::min(byHeight, byWidth))));
    painter.setFont(font);
    // Lightness is the mean of the largest and smallest channel, so a strong yellow such as FFC800
    // has only 127 and still gets white digits. Dark digits are for pale faces.
    const bool lightFace = face.lightness() > 150;
    painter.setPen(lightFace ? QColor(0, 0, 0x60) : QColor(Qt::white));
    painter.drawText(box, Qt::AlignCenter, number);
    painter.restore();
}

// Fills the field as well as the border, so whatever belongs inside has to be painted after this
// call. The corner radii follow the width: at 6 the outer one is 8.4 and the inner one 3.6.
void PaintRedFrame(QPainter& painter, const QRectF& area, const QColor& field, qreal width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = area.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient red(outer.topLeft(), outer.bottomRight());
    red.setColorAt(0, QColor(0xFF, 0x50, 0x40));
    red.setColorAt(0.5, QColor(0xE0, 0x10, 0x10));
    red.setColorAt(1, QColor(0x90, 0x00, 0x00));
    painter.setPen(QPen(QColor(0x50, 0, 0), 1));
    painter.setBrush(red);
    painter.drawRoundedRect(outer, width * 1.4, width * 1.4);
    const QRectF inner = outer.adjusted(width, width, -width, -width);
    QLinearGradient deep(inner.topLeft(), inner.bottomLeft());
    deep.setColorAt(0, field.darker(130));
    deep.setColorAt(0.25, field);
    deep.setColorAt(1, field.darker(115));
    painter.setPen(QPen(QColor(0x60, 0, 0), 1));
    painter.setBrush(deep);
    painter.drawRoundedRect(inner, width * 0.6, width * 0.6);
    // A fine light line on the frame's upper edge gives it its relief.
    painter.setPen(QPen(QColor(255, 200, 190, 160), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), width * 1.2, width * 1.2);
    painter.restore();
}

void PaintCrossOut(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = std::max<qreal>(2, std::min(area.width(), area.height()) * 0.1);
    // The inset leaves room for the round line ends: the wider stroke is 1.8 w, so its caps reach
    // 0.9 w beyond the end points and stay inside the area.
    const QRectF r = area.adjusted(w, w, -w, -w);
    for (const QColor& colour : { QColor(255, 255, 255, 200), QColor(0xE8, 0, 0) }) {
        // The translucent white pass comes first and is wider; the red one over it leaves a light
        // edge of 0.4 w on either side, which sets the cross off from a dark or red background.
        // The alpha value tells the two passes apart.
        const qreal width = colour.alpha() < 255 ? w * 1.8 : w;
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(r.topLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomLeft());
    }
    painter.restore();
}

void PaintArrowKey(QPainter& painter, const QRectF& area, ArrowKey key)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cap = area.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(cap.topLeft(), cap.bottomLeft());
    fill.setColorAt(0, QColor(0xFA, 0xFA, 0xF4));
    fill.setColorAt(1, QColor(0xB8, 0xB6, 0xAE));
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(cap, 3, 3);
    const QPointF c = cap.center();
    // The tip lies s from the centre and the base 0.6 s on the other side: a cap of 20 by 20 gives
    // s = 6, a tip 6 away and a base 3.6 back.
    const qreal s = std::min(cap.width(), cap.height()) * 0.3;
    QPolygonF arrow;
    switch (key) {
    case ArrowKey::Left:
        arrow << QPointF(c.x() - s, c.y()) << QPointF(c.x() + s * 0.6, c.y() - s)
              << QPointF(c.x() + s * 0.6, c.y() + s);
        break;
    case ArrowKey::Right:
        arrow << QPointF(c.x() + s, c.y()) << QPointF(c.x() - s * 0.6, c.y() - s)
              << QPointF(c.x() - s * 0.6, c.y() + s);
        break;
    case ArrowKey::Down:
        arrow << QPointF(c.x(), c.y() + s) << QPointF(c.x() - s, c.y() - s * 0.6)
              << QPointF(c.x() + s, c.y() - s * 0.6);
        break;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0x80));
    painter.drawPolygon(arrow);
    painter.restore();
}

QColor CubeColour(int number)
{
    static const std::array<QColor, 6> Colours { QColor(0xE8, 0x20, 0x2A), QColor(0x22, 0xA0, 0x40),
        QColor(0x20, 0x60, 0xE0), QColor(0xFF, 0xC8, 0x00), QColor(0xB0, 0x30, 0xC0),
        QColor(0xFF, 0x80, 0x10) };
    // The remainder makes the colours repeat after six, and the sign is dropped first: 6 and 0
    // share the first colour, 7 and -7 the second.
    return Colours[size_t(std::abs(number)) % Colours.size()];
}

} // namespace sumstack::widgets

/*
 * Draws the dialog's button pictures as vector icons. Each icon function hands IconFrom a painting
 * lambda written for a 20 x 20 square, and IconFrom wraps it so that the square is mapped onto
 * whatever area is asked for. The lambdas capture a bool by value or nothing at all, so they stay
 * valid after the function that made them returns.
 */
#include "app/startdialog/dialogpictures.h"

#include "widgets/picture.h"

#include <QPainterPath>

#include <functional>

namespace sumstack::app {

namespace {

    // The pictures are drawn on a grid of 20 x 20, scaled to the size the button asks for;
    // each size and pixel ratio is drawn once, when first asked for, at the screen's pixels.
    QIcon IconFrom(std::function<void(QPainter&, const QRectF&)> paint)
    {
        return widgets::KeptIcon([paint = std::move(paint)](QPainter& p, const QRectF& area) {
            p.save();
            p.translate(area.topLeft());
            // An area of 40 x 30 scales x by 2 and y by 1.5; pen widths are in grid units too and
            // grow with the picture.
            p.scale(area.width() / 20.0, area.height() / 20.0);
            paint(p, QRectF(0, 0, 20, 20));
            p.restore();
        });
    }

} // namespace

QIcon LoudspeakerIcon(bool crossedOut)
{
    return IconFrom([crossedOut](QPainter& p, const QRectF&) {
        QPainterPath speaker;
        speaker.moveTo(2, 7);
        speaker.lineTo(6, 7);
        speaker.lineTo(11, 3);
        speaker.lineTo(11, 17);
        speaker.lineTo(6, 13);
        speaker.lineTo(2, 13);
        speaker.closeSubpath();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0x30, 0x30, 0x90));
        p.drawPath(speaker);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x30, 0x30, 0x90), 1.5, Qt::SolidLine, Qt::RoundCap));
        // Angles count in sixteenths of a degree from three o'clock: the arc starts 50 degrees
        // below the horizontal and sweeps 100 counter-clockwise, bulging evenly to the right.
        p.drawArc(QRectF(9, 6, 6, 8), -50 * 16, 100 * 16);
        p.drawArc(QRectF(9, 3, 10, 14), -50 * 16, 100 * 16);
        if (crossedOut) {
            p.setPen(QPen(QColor(0xC0, 0x00, 0x00), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(2, 2), QPointF(18, 18));
        }
    });
}

QIcon ScreenIcon(bool enlarge)
{
    return IconFrom([enlarge](QPainter& p, const QRectF&) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0x60, 0x60, 0x60));
        p.drawRoundedRect(QRectF(1.5, 2.5, 17, 12), 1.5, 1.5);
        p.setBrush(QColor(0x00, 0x80, 0x80));
        // Both inner rectangles share the outer frame's centre (10, 8.5), so the picture seems to
        // grow or shrink in place.
        const QRectF inner = enlarge ? QRectF(3, 4, 14, 9) : QRectF(6.5, 6, 7, 5);
        p.drawRect(inner);
        p.setBrush(QColor(0x60, 0x60, 0x60));
        p.drawRect(QRectF(7, 15, 6, 2));
        p.drawRect(QRectF(5, 17, 10, 1.5));
    });
}

QIcon DoorIcon()
{
    return IconFrom([](QPainter& p, const QRectF&) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0x40, 0x40, 0x40));
        p.drawRect(QRectF(5.5, 1.5, 10, 17));
        QPainterPath door;
        door.moveTo(5.5, 1.5);
        door.lineTo(12, 3.5);
        door.lineTo(12, 20);
        door.lineTo(5.5, 18.5);
        door.closeSubpath();
        p.setBrush(QColor(0xB0, 0x70, 0x30));
        p.drawPath(door);
        p.setBrush(QColor(0xFF, 0xD7, 0x00));
        p.drawEllipse(QPointF(10.5, 11), 1, 1);
    });
}

} // namespace sumstack::app

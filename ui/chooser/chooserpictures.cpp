/*
 * Paints the chooser's small pictures with vector drawing, scaled to the rectangle the caller
 * passes in. The example columns and the crossed-out pairs go through one helper that stacks
 * numbered cubes, and crosses are laid over finished cubes. The functions hold no state of their
 * own. Those that change the painter directly save and restore it, so one picture can't affect the
 * next.
 */
#include "ui/chooser/chooserpictures.h"

#include "widgets/glyphs.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace sumstack::ui {

namespace {

    // The top number is the result of applying the operation to the two below it: 12 over 4 over 3
    // reads 12 = 4 x 3. The default covers Adding and unknown values. Keep these in step with the
    // equations in ExampleEquation.
    std::array<int, 3> ExampleNumbers(Operation operation)
    {
        switch (operation) {
        case Operation::Subtracting:
            return { 1, 4, 3 };
        case Operation::Multiplying:
            return { 12, 4, 3 };
        case Operation::Dividing:
            return { 4, 12, 3 };
        default:
            return { 10, 6, 4 };
        }
    }

    void Column(QPainter& p, const QRectF& area, const int* numbers, int count)
    {
        // Three cubes in a height of 61 get about 20.3 pixels each; one pixel of that is left
        // empty as the gap below the cube.
        const qreal h = area.height() / count;
        for (int i = 0; i < count; ++i)
            widgets::PaintCube(p, QRectF(area.left(), area.top() + i * h, area.width(), h - 1),
                QString::number(numbers[i]), widgets::CubeColour(numbers[i]));
    }

} // namespace

void PaintExampleColumn(QPainter& p, const QRectF& area, Operation operation)
{
    const std::array<int, 3> numbers = ExampleNumbers(operation);
    Column(p, area, numbers.data(), 3);
}

void PaintCrossedPairs(QPainter& p, const QRectF& area)
{
    const qreal w = area.width() * 0.3;
    const qreal h = area.height() * 0.8;
    const std::array<int, 2> first { 1, 3 };
    const std::array<int, 2> second { 3, 3 };
    // Both columns keep the same 8% side margin. In an area 89 wide they are 26.7 wide and start
    // at about 7.1 and 55.2.
    const QRectF a(area.left() + area.width() * 0.08, area.top() + area.height() * 0.1, w, h);
    const QRectF b(area.right() - area.width() * 0.08 - w, area.top() + area.height() * 0.1, w, h);
    Column(p, a, first.data(), 2);
    Column(p, b, second.data(), 2);
    // The crosses reach 3 pixels beyond the cubes and come last so that they lie on top. In a
    // height of 53 the 10% margin is 5.3, which leaves room for them.
    widgets::PaintCrossOut(p, a.adjusted(-3, -3, 3, 3));
    widgets::PaintCrossOut(p, b.adjusted(-3, -3, 3, 3));
}

void PaintCrossedThousand(QPainter& p, const QRectF& area)
{
    // The colour is that of a cube numbered 2, not one looked up for 1000.
    widgets::PaintCube(
        p, area.adjusted(1, 1, -1, -1), QStringLiteral("1000"), widgets::CubeColour(2));
    widgets::PaintCrossOut(p, area);
}

void PaintHowToPlayBackground(QPainter& p, const QRectF& area)
{
    widgets::PaintRedFrame(p, area, Qt::black, 5);
}

void PaintHowToPlayGlyph(QPainter& p, const QRectF& area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Everything is measured from the largest centred square, so an oblong area doesn't stretch
    // the book.
    const qreal s = std::min(area.width(), area.height());
    const QRectF r(area.center().x() - s / 2, area.center().y() - s / 2, s, s);
    QPainterPath book;
    // The outline starts at the top of the spine, runs round the left page to the foot of the
    // spine, and returns round the right page to where it began.
    book.moveTo(r.center().x(), r.top() + s * 0.25);
    book.quadTo(r.left() + s * 0.25, r.top() + s * 0.1, r.left(), r.top() + s * 0.2);
    book.lineTo(r.left(), r.bottom() - s * 0.05);
    book.quadTo(r.left() + s * 0.25, r.bottom() - s * 0.15, r.center().x(), r.bottom());
    book.quadTo(r.right() - s * 0.25, r.bottom() - s * 0.15, r.right(), r.bottom() - s * 0.05);
    book.lineTo(r.right(), r.top() + s * 0.2);
    book.quadTo(r.right() - s * 0.25, r.top() + s * 0.1, r.center().x(), r.top() + s * 0.25);
    p.setPen(QPen(QColor(0, 0, 0x60), 1));
    p.setBrush(QColor(0xFF, 0xF8, 0xE0));
    p.drawPath(book);
    p.drawLine(QPointF(r.center().x(), r.top() + s * 0.25), QPointF(r.center().x(), r.bottom()));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // A 16 pixel icon gives int(9.92) = 9; the floor of 6 keeps the signs from shrinking to
    // nothing in a tiny one.
    font.setPixelSize(std::max(6, int(s * 0.62)));
    p.setFont(font);
    p.setPen(QColor(0xD0, 0, 0));
    p.drawText(
        QRectF(r.left(), r.top() + s * 0.18, s / 2, s * 0.8), Qt::AlignCenter, QStringLiteral("?"));
    p.setPen(QColor(0, 0x60, 0));
    p.drawText(QRectF(r.center().x(), r.top() + s * 0.18, s / 2, s * 0.8), Qt::AlignCenter,
        QStringLiteral("+"));
    p.restore();
}

void PaintSelectorOutline(QPainter& p, const QRectF& area)
{
    p.save();
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen straddles its path, so moving the path in by half a pixel keeps the whole
    // line inside the area.
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

} // namespace sumstack::ui

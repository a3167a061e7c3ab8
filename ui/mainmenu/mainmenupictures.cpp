/*
 * Paints the backgrounds of the main menu's two button columns and the signs of the four
 * operations. Each painter works in the rectangle it is given and takes most sizes as fractions of
 * its width or height, so the pictures scale with their controls. The example sums and the
 * multiplication sign share one bold font helper. The operation background and the sign change the
 * painter's settings between save and restore, so the caller gets its painter back as it was.
 */
#include "ui/mainmenu/mainmenupictures.h"

#include "widgets/glyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace sumstack::ui {

namespace {

    const QColor Navy(0, 0, 0x80);

    QFont BoldFont(qreal pixels)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // The size is cut down to whole pixels, and the floor of 1 is needed because Qt accepts
        // only pixel sizes above zero.
        font.setPixelSize(std::max(1, int(pixels)));
        return font;
    }

} // namespace

void PaintOperationBackground(QPainter& p, const QRectF& area, bool withCubes)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    widgets::PaintRedFrame(p, area, QColor(0x10, 0x10, 0x48), 6);
    // Example sums in the margins beside the buttons, in soft colours.
    struct Sum {
        const char* text;
        qreal x, y; // fractions of the area
        QColor colour;
    };
    const std::array<Sum, 8> sums { {
        { "3+4=7", 0.168, 0.17, QColor(0xFF, 0xE0, 0x40) },
        { "9-5=4", 0.825, 0.24, QColor(0x80, 0xFF, 0x90) },
        { "2x6=12", 0.168, 0.38, QColor(0x90, 0xC8, 0xFF) },
        { "8:2=4", 0.825, 0.45, QColor(0xFF, 0xA0, 0xA0) },
        { "5+5=10", 0.168, 0.58, QColor(0x80, 0xFF, 0x90) },
        { "7-3=4", 0.825, 0.64, QColor(0xFF, 0xE0, 0x40) },
        { "3x3=9", 0.168, 0.77, QColor(0xFF, 0xA0, 0xA0) },
        { "6:3=2", 0.825, 0.82, QColor(0x90, 0xC8, 0xFF) },
    } };
    // At the tall design height of 369 the last sum, at 0.82, is centred at about 272 instead of
    // 303, clear of the cube row.
    const qreal scaleY = withCubes ? 0.9 : 1.0; // the sums stay beside the buttons
    p.setFont(BoldFont(area.width() * 0.05));
    // For a width of 241 the text box is about 72 wide; centred at 0.168 it spans 4 to 77, the
    // strip left of the buttons, which start at 76.
    const qreal margin = area.width() * 0.3;
    for (const Sum& s : sums) {
        const QPointF c(
            area.left() + area.width() * s.x, area.top() + area.height() * s.y * scaleY);
        p.setPen(s.colour);
        p.drawText(QRectF(c.x() - margin / 2, c.y() - 10, margin, 20), Qt::AlignCenter,
            QString::fromLatin1(s.text));
    }
    if (withCubes) {
        const std::array<int, 5> numbers { 3, 7, 12, 5, 9 };
        const qreal size = area.width() * 0.15;
        // The cubes and the four gaps between them fill the width less 10 pixels at each side: for
        // 241 the cubes are 36.15 wide and the gaps about 10.
        const qreal gap = (area.width() - 20 - numbers.size() * size) / (numbers.size() - 1);
        const qreal top = area.bottom() - 14 - size;
        for (size_t i = 0; i < numbers.size(); ++i) {
            // Every second cube sits higher by 18 percent of the size, which gives the row its
            // stagger.
            const QRectF cube(area.left() + 10 + i * (size + gap), top - (i % 2) * size * 0.18,
                size, size * 0.82);
            widgets::PaintCube(
                p, cube, QString::number(numbers[i]), widgets::CubeColour(numbers[i]));
        }
    }
    p.restore();
}

void PaintCommandBackground(QPainter& p, const QRectF& area)
{
    widgets::PaintRedFrame(p, area, Navy, 6);
}

void PaintSign(QPainter& p, const QRectF& area, Operation operation)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free all round so that the outline, drawn half outside the tile's edge,
    // stays within the area.
    const QRectF tile = area.adjusted(1, 1, -1, -1);
    QLinearGradient blue(tile.topLeft(), tile.bottomLeft());
    blue.setColorAt(0, QColor(0x40, 0x70, 0xFF));
    blue.setColorAt(1, QColor(0x00, 0x10, 0xA0));
    p.setPen(QPen(QColor(0, 0, 0x40), 1));
    p.setBrush(blue);
    p.drawRoundedRect(tile, tile.width() * 0.18, tile.width() * 0.18);
    const QPointF c = tile.center();
    const qreal s = tile.width();
    QPainterPath sign;
    const qreal bar = s * 0.16;
    const qreal arm = s * 0.32;
    switch (operation) {
    case Operation::Subtracting:
        sign.addRoundedRect(QRectF(c.x() - arm, c.y() - bar / 2, 2 * arm, bar), bar / 3, bar / 3);
        break;
    case Operation::Multiplying: {
        QPainterPath letter;
        letter.addText(0, 0, BoldFont(s * 0.8), QStringLiteral("x"));
        const QRectF b = letter.boundingRect();
        // The letter is centred by the bounds of its outline, because text is placed by its
        // baseline and would otherwise sit off the middle.
        sign = letter.translated(c - b.center());
        break;
    }
    case Operation::Dividing:
        sign.addEllipse(c + QPointF(0, -s * 0.17), s * 0.1, s * 0.1);
        sign.addEllipse(c + QPointF(0, s * 0.17), s * 0.1, s * 0.1);
        break;
    // No operation shows the plus, the same as adding.
    case Operation::None:
    case Operation::Adding:
        sign.addRoundedRect(QRectF(c.x() - arm, c.y() - bar / 2, 2 * arm, bar), bar / 3, bar / 3);
        sign.addRoundedRect(QRectF(c.x() - bar / 2, c.y() - arm, bar, 2 * arm), bar / 3, bar / 3);
        // The bars cross in the middle; merged into one outline, the crossing is filled instead of
        // left as a hole by the path's odd-even rule, and the stroke draws no lines across it.
        sign = sign.simplified();
        break;
    }
    // The shadow goes first so that the gold face covers all but its lower right edge.
    p.fillPath(sign.translated(s * 0.03, s * 0.04), QColor(0, 0, 0x30, 180));
    QLinearGradient gold(tile.topLeft(), tile.bottomLeft());
    gold.setColorAt(0, QColor(0xFF, 0xF4, 0x80));
    gold.setColorAt(1, QColor(0xFF, 0xC8, 0x00));
    p.fillPath(sign, gold);
    // An area 50 wide has a tile of 48, whose fiftieth is 0.96, so the pen is held at 1.
    p.strokePath(sign, QPen(QColor(0x80, 0x50, 0), std::max(1.0, s / 50)));
    p.restore();
}

} // namespace sumstack::ui

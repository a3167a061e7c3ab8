/*
 * Draws the pictures and button icons of the window in code, with QPainter and no image data. Each
 * picture painter first fills its ground in dark red and then draws over it, so the order of calls
 * is the order of the layers. The hard-edged frames come from PixelPolygon, which works on whole
 * pixels, while lettering, stars and symbols are antialiased. BySize adapts a sized painter to the
 * shared picture view, and the glyph functions hand a painting lambda to PaintedIcon.
 */
#include "scores/window/scorepictures.h"
#include "layout/shades.h"
#include "widgets/picture.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <initializer_list>
#include <vector>

namespace sumstack::scores {

namespace {
    // Cream, Yellow and Gold are the head, middle and foot of the gradient in ShinyText; Maroon
    // outlines the letters and the stars.
    const QColor Yellow(0xFF, 0xFF, 0x00);
    const QColor Gold(0xFF, 0xC2, 0x1A);
    const QColor Cream(0xFF, 0xF8, 0xB0);
    const QColor Maroon(0x4A, 0x00, 0x00);
    // The buttons of this window fade a little further when disabled than the menus' do.
    constexpr qreal DisabledIconOpacity = 0.4;

    // fromRgb ignores the top byte and makes the colour opaque, so constants such as DarkRed need
    // no alpha.
    QColor Colour(unsigned rgb) { return QColor::fromRgb(rgb); }

    // A polygon drawn as the old graphics device draws it: filled, and its outline in the
    // same colour over the pixels the corner points name.
    void PixelPolygon(QPainter& painter, std::initializer_list<QPoint> points, const QColor& colour)
    {
        const std::vector<QPoint> corners(points);
        painter.save();
        // The half pixel moves a corner from a pixel's edge to its centre, so that a pen one wide
        // covers just the pixel the corner names: y = 297 becomes 297.5 and the pen covers 297 to
        // 298.
        painter.translate(0.5, 0.5);
        painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(colour);
        painter.drawPolygon(corners.data(), int(corners.size()));
        painter.restore();
    }

    // A one-pixel band along two edges of the rectangle (x0,y0)-(x1,y1): "raised" lights
    // the top and left edge and shades the bottom and right one, "sunken" the reverse.
    void Bevel(QPainter& painter, QRect r, const QColor& topLeft, const QColor& bottomRight)
    {
        // right() and bottom() of a QRect are the last pixels inside it, 535 for a width of 536,
        // so the band stays within r.
        const int x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
        PixelPolygon(painter,
            { { x0, y1 }, { x1, y1 }, { x1, y0 }, { x1 - 1, y0 + 1 }, { x1 - 1, y1 - 1 },
                { x0 + 1, y1 - 1 }, { x0, y1 } },
            bottomRight);
        // Both polygons name the corners (x0,y1) and (x1,y0), so the one drawn last, in the top
        // left colour, wins there.
        PixelPolygon(painter,
            { { x0, y1 }, { x0, y0 }, { x1, y0 }, { x1 - 1, y0 + 1 }, { x0 + 1, y0 + 1 },
                { x0 + 1, y1 - 1 }, { x0, y1 } },
            topLeft);
    }

    // The size is cut to whole pixels, 10.8 giving 10, and held at 1 or more because Qt accepts no
    // pixel size of zero or less.
    QFont BoldFont(const char* family, qreal pixels)
    {
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(qMax(1, int(pixels)));
        font.setBold(true);
        return font;
    }

    // The largest bold font of the family in which the text fits the box.
    QFont FittingFont(const char* family, const QString& text, QSizeF box)
    {
        // Starts at the box's height and goes down a pixel at a time, measuring only the width.
        // The search ends at 6 even if the text is still too wide, so a very narrow box can be
        // overrun.
        qreal pixels = box.height();
        QFont font = BoldFont(family, pixels);
        while (pixels > 6 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
            pixels -= 1;
            font = BoldFont(family, pixels);
        }
        return font;
    }

    // Text in yellow with a gold foot, a dark outline and a drop shadow.
    void ShinyText(QPainter& painter, const QString& text, const QFont& font, QPointF baseline)
    {
        // As a path the text can take a gradient and an outline. The font needs a size in pixels,
        // as BoldFont gives it, since pixelSize() is -1 for a font sized in points.
        QPainterPath path;
        path.addText(baseline, font, text);
        // 3 pixels for a 54 pixel font; below 27 pixels the lower bound of 1.5 applies.
        const qreal shadow = qMax<qreal>(1.5, font.pixelSize() / 18.0);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path.translated(shadow, shadow), QColor(0x24, 0x00, 0x00));
        const QRectF box = path.boundingRect();
        QLinearGradient shine(box.topLeft(), box.bottomLeft());
        shine.setColorAt(0, Cream);
        shine.setColorAt(0.45, Yellow);
        shine.setColorAt(1, Gold);
        painter.setPen(QPen(Maroon, qMax<qreal>(1, font.pixelSize() / 30.0)));
        painter.setBrush(shine);
        painter.drawPath(path);
        painter.restore();
    }

    // A five-pointed star made of ten corners 36 degrees apart, starting at the top and
    // alternating between the full radius and 0.45 of it. The sine is subtracted because y grows
    // downwards on the screen.
    void Star(QPainter& painter, QPointF centre, qreal radius, const QColor& colour)
    {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const qreal angle = M_PI / 2 + i * M_PI / 5;
            const qreal r = i % 2 ? radius * 0.45 : radius;
            const QPointF p(centre.x() + r * std::cos(angle), centre.y() - r * std::sin(angle));
            i ? star.lineTo(p) : star.moveTo(p);
        }
        star.closeSubpath();
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Maroon, 1));
        painter.setBrush(colour);
        painter.drawPath(star);
        painter.restore();
    }

    // The strokes of an operation's symbol inside the square box, in the pen given.
    void SymbolStrokes(QPainter& painter, QRectF box, Operation operation, const QPen& pen)
    {
        // The pen stays set on the painter afterwards, so a caller must restore it or set its own.
        // Half a stroke's length is a: 17 in a box 50 wide, so the plus runs from 8 to 42.
        const QPointF c = box.center();
        const qreal a = box.width() * 0.34;
        painter.setPen(pen);
        switch (operation) {
        case Operation::Adding:
            painter.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
            painter.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
            break;
        case Operation::Subtracting:
            painter.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
            break;
        case Operation::Multiplying: {
            // With the full a the diagonals would be 1.41 times as long as the strokes of the
            // plus; 0.8 brings that down to about 1.13.
            const qreal d = a * 0.8;
            painter.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
            painter.drawLine(QPointF(c.x() - d, c.y() + d), QPointF(c.x() + d, c.y() - d));
            break;
        }
        case Operation::Dividing:
            // A point is as large as the pen is wide, and round with a round cap, so the callers'
            // wider pen for this operation sets the size of the dots.
            painter.drawPoint(QPointF(c.x(), c.y() - a * 0.6));
            painter.drawPoint(QPointF(c.x(), c.y() + a * 0.6));
            break;
        case Operation::None:
            break;
        }
    }

    QColor FromRgb(Rgb c) { return QColor(c.r, c.g, c.b); }
}

unsigned ShadowColour(ColourScheme scheme)
{
    return scheme == ColourScheme::Simple ? 0x000000 : 0x500000;
}

// The simple value equals DarkRed, the ground of the board; the other is slightly lighter.
unsigned Edit1Colour(ColourScheme scheme)
{
    return scheme == ColourScheme::Simple ? 0x800000 : 0x900000;
}

void PaintScoreBoard(QPainter& painter, ColourScheme scheme)
{
    const QColor ground = Colour(DarkRed);
    const QColor shadow = Colour(ShadowColour(scheme));
    const QColor light = Colour(Highlight);
    painter.fillRect(QRect(0, 0, 536, 298), ground);
    Bevel(painter, QRect(QPoint(0, 0), QPoint(535, 297)), light, shadow); // raised board
    // Both corners lie inside the panel, so each panel is 228 wide and 266 high. Giving Bevel the
    // two colours in the other order makes it sunken.
    for (const QRect panel :
        { QRect(QPoint(13, 15), QPoint(240, 280)), QRect(QPoint(293, 15), QPoint(520, 280)) }) {
        painter.fillRect(panel, ground);
        Bevel(painter, panel, shadow, light); // sunken column panel
    }
}

void PaintFullScreenFrame(QPainter& painter, QSize client, ColourScheme scheme)
{
    // The frame's outermost pixels on the right and at the bottom: 795 and 595 for a client area
    // of 800 x 600.
    const int w = client.width() - 5;
    const int h = client.height() - 5;
    painter.fillRect(QRect(QPoint(0, 0), client), Colour(DarkRed));
    PixelPolygon(painter,
        { { 5, h }, { w, h }, { w, 5 }, { w - 1, 6 }, { w - 2, 7 }, { w - 3, 8 }, { w - 4, 9 },
            { w - 4, h - 4 }, { 9, h - 4 }, { 8, h - 3 }, { 7, h - 2 }, { 6, h - 1 }, { 5, h } },
        Colour(ShadowColour(scheme)));
    // The points from (w,5) to (w-4,9) and from (9,h-4) to (5,h) are the diagonals where the two
    // halves meet. Both polygons name them, and the light one covers them because it comes second.
    PixelPolygon(painter,
        { { 5, h }, { 5, 5 }, { w, 5 }, { w - 1, 6 }, { w - 2, 7 }, { w - 3, 8 }, { w - 4, 9 },
            { 9, 9 }, { 9, h - 4 }, { 8, h - 3 }, { 7, h - 2 }, { 6, h - 1 }, { 5, h } },
        Colour(Highlight));
}

void PaintTitlePicture(QPainter& painter, QSize size)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Colour(DarkRed));
    const QString text = QStringLiteral("HIGH SCORES");
    // The room kept for the stars on each side: 76.5 in a picture of 697 x 85, which leaves a box
    // of 544 x 66.3 for the words.
    const qreal starSpace = size.height() * 0.9;
    const QSizeF box(size.width() - 2 * starSpace, size.height() * 0.78);
    const QFont font = FittingFont("DejaVu Sans", text, box);
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    const QPointF baseline((size.width() - width) / 2, (size.height() + metrics.capHeight()) / 2);
    ShinyText(painter, text, font, baseline);
    // At a height of 85, r is 17. The stars are placed from the ends of the text, so they follow
    // it when it is narrower than its box. A group reaches about 28 pixels to either side of x,
    // less than the 42 between x and the text.
    const qreal r = size.height() * 0.2;
    const qreal y = size.height() / 2.0;
    for (const qreal x :
        { baseline.x() - starSpace * 0.55, baseline.x() + width + starSpace * 0.55 }) {
        Star(painter, QPointF(x, y), r, Yellow);
        Star(painter, QPointF(x - r * 1.2, y - r * 1.3), r * 0.45, Gold);
        Star(painter, QPointF(x + r * 1.2, y + r * 1.2), r * 0.4, Cream);
    }
}

void PaintNamePicture(QPainter& painter, QSize size)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Colour(DarkRed));
    painter.setRenderHint(QPainter::Antialiasing);
    // A little correct stack of the game: 2 and 3 under their sum 5.
    const qreal cube = (size.height() - 4) / 3.0;
    const struct {
        const char* digit;
        QColor colour;
    } cubes[] = { { "5", QColor(0xE8, 0x40, 0x30) }, { "3", QColor(0x2E, 0x9E, 0x3E) },
        { "2", QColor(0x2F, 0x6F, 0xD8) } };
    QFont digitFont = BoldFont("DejaVu Sans", cube * 0.72);
    for (int i = 0; i < 3; ++i) {
        // At a height of 49 a cube takes 15 pixels, so the tops are 2, 17 and 32, and the side of
        // 14 leaves a gap of one pixel.
        const QRectF r(4, 2 + i * cube, cube - 1, cube - 1);
        painter.setPen(QPen(QColor(0x20, 0x00, 0x00), 1));
        painter.setBrush(cubes[i].colour);
        painter.drawRoundedRect(r, 2.5, 2.5);
        painter.setPen(Qt::white);
        painter.setFont(digitFont);
        painter.drawText(r, Qt::AlignCenter, QString::fromLatin1(cubes[i].digit));
    }
    const QString name = QStringLiteral("Sumstack");
    // A margin of 4, the stack and a gap of 6: 25 at a height of 49. The name is centred in the
    // rest, less 4 pixels on the right.
    const qreal left = 4 + cube + 6;
    const QFont font
        = FittingFont("DejaVu Sans", name, QSizeF(size.width() - left - 4, size.height() * 0.62));
    const QFontMetricsF metrics(font);
    const QPointF baseline(left + (size.width() - left - 4 - metrics.horizontalAdvance(name)) / 2,
        (size.height() + metrics.capHeight()) / 2);
    ShinyText(painter, name, font, baseline);
}

void PaintOperationSymbol(QPainter& painter, QSize size, Operation operation)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Colour(DarkRed));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The largest centred square, so that the ring stays a circle in a picture that is not square.
    const qreal side = qMin(size.width(), size.height());
    const QRectF box((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    const QRectF ring = box.adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06);
    painter.setPen(QPen(Gold, side * 0.05));
    painter.setBrush(QColor(0x98, 0x10, 0x10));
    painter.drawEllipse(ring);
    const qreal stroke = side * (operation == Operation::Dividing ? 0.2 : 0.13);
    // The dark copy, 1.5 pixels off at a side of 50, must come first to lie under the yellow
    // strokes as their shadow.
    SymbolStrokes(painter, box.translated(side * 0.03, side * 0.03), operation,
        QPen(QColor(0x30, 0x00, 0x00), stroke, Qt::SolidLine, Qt::RoundCap));
    SymbolStrokes(painter, box, operation, QPen(Yellow, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.restore();
}

// Antialiasing is switched off first so that the bevels get hard edges; painters that want smooth
// shapes turn it on themselves. Only the size of the area is passed on, rounded to whole pixels,
// and the painters draw from (0,0). The painter given must not be empty, since calling an empty
// std::function throws.
widgets::PictureFunction BySize(SizedPainter painter)
{
    return [painter = std::move(painter)](QPainter& p, const QRectF& area) {
        p.setRenderHint(QPainter::Antialiasing, false);
        painter(p, area.size().toSize());
    };
}

QIcon OperationGlyph(Operation operation)
{
    return widgets::PaintedIcon(
        [operation](QPainter& painter, const QRectF& r) {
            // The sophisticated shades are used for every icon, as no scheme is passed in.
            const WindowShades shades = WindowShadesFor(operation, ColourScheme::Sophisticated);
            painter.setRenderHint(QPainter::Antialiasing);
            // Half a pixel in on each side, so that the outline, centred on the tile's edge, stays
            // inside r.
            const QRectF tile = r.adjusted(0.5, 0.5, -0.5, -0.5);
            QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
            fill.setColorAt(0, FromRgb(shades.light));
            fill.setColorAt(1, FromRgb(shades.mid));
            painter.setPen(QPen(FromRgb(shades.dark), 1));
            painter.setBrush(fill);
            painter.drawRoundedRect(tile, r.width() * 0.2, r.width() * 0.2);
            const qreal stroke = r.width() * (operation == Operation::Dividing ? 0.22 : 0.15);
            SymbolStrokes(
                painter, r, operation, QPen(Qt::white, stroke, Qt::SolidLine, Qt::RoundCap));
        },
        DisabledIconOpacity);
}

QIcon OkGlyph()
{
    return widgets::PaintedIcon(
        [](QPainter& painter, const QRectF& r) {
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath tick;
            tick.moveTo(r.left() + r.width() * 0.15, r.top() + r.height() * 0.55);
            tick.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.8);
            tick.lineTo(r.left() + r.width() * 0.88, r.top() + r.height() * 0.22);
            // With a brush set, drawPath would also fill the area between the arms of the open
            // tick.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0x0B, 0x5E, 0x1C), r.width() * 0.26, Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(tick);
            // The narrower light stroke over the dark one leaves a rim of 0.06 of the width on
            // each side.
            painter.setPen(QPen(QColor(0x34, 0xC7, 0x4A), r.width() * 0.14, Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(tick);
        },
        DisabledIconOpacity);
}

} // namespace sumstack::scores

// The small pictures of the command buttons and the flags of the language buttons.

#include "ui/mainmenu/mainmenupictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace sumstack::ui {

namespace {

    const QColor Navy(0, 0, 0x80);
    const QColor Ink(0x20, 0x20, 0x40);

    QRectF Square(const QRectF& area)
    {
        // The largest centred square: an area 200 wide and 50 high gives a side of 50 starting at
        // x = 75. The glyph painters rely on equal sides and use the width as the unit in both
        // directions.
        const qreal s = std::min(area.width(), area.height());
        return QRectF(area.center().x() - s / 2, area.center().y() - s / 2, s, s);
    }

    void Info(QPainter& p, const QRectF& r)
    {
        // The gradient's centre lies above and to the left of the ball's, so the light seems to
        // come from there.
        QRadialGradient ball(
            r.center() - QPointF(r.width() * 0.15, r.height() * 0.2), r.width() * 0.7);
        ball.setColorAt(0, QColor(0x70, 0xA0, 0xFF));
        ball.setColorAt(1, QColor(0x00, 0x20, 0xB0));
        p.setPen(QPen(QColor(0, 0, 0x50), 1));
        p.setBrush(ball);
        // Half a pixel of inset keeps the outline, one unit wide, inside the square.
        p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setBold(true);
        // The lower limit keeps the size valid and the sign visible on a tiny button; a square of
        // 20 gives 15.
        font.setPixelSize(std::max(6, int(r.height() * 0.78)));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    }

    void Speaker(QPainter& p, const QRectF& r)
    {
        const qreal w = r.width();
        QPolygonF cone;
        // The outline runs from the back of the magnet along the top to the wide mouth and back
        // underneath, symmetrical about the middle at 0.5.
        cone << QPointF(r.left() + w * 0.08, r.top() + w * 0.36)
             << QPointF(r.left() + w * 0.28, r.top() + w * 0.36)
             << QPointF(r.left() + w * 0.52, r.top() + w * 0.14)
             << QPointF(r.left() + w * 0.52, r.top() + w * 0.86)
             << QPointF(r.left() + w * 0.28, r.top() + w * 0.64)
             << QPointF(r.left() + w * 0.08, r.top() + w * 0.64);
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(0x50, 0x50, 0x60));
        p.drawPolygon(cone);
        p.setBrush(Qt::NoBrush);
        p.setPen(
            QPen(QColor(0x00, 0x60, 0xE0), std::max(1.2, w * 0.08), Qt::SolidLine, Qt::RoundCap));
        for (int i = 1; i <= 2; ++i) {
            const qreal rr = w * 0.16 * i;
            // drawArc counts in sixteenths of a degree from three o'clock, so each arc spans 50
            // degrees either side of it. Both share a centre at 0.56 of the width, with radii 0.16
            // and 0.32.
            p.drawArc(QRectF(r.left() + w * 0.56 - rr, r.center().y() - rr, 2 * rr, 2 * rr),
                -50 * 16, 100 * 16);
        }
    }

    void Notes(QPainter& p, const QRectF& r)
    {
        const qreal w = r.width();
        p.setPen(QPen(Ink, std::max(1.2, w * 0.08)));
        // The centres of the two note heads. The stems stand 0.1 of the width to their right, and
        // the right-hand note sits 0.1 higher, which gives the beam its slope.
        const QPointF a(r.left() + w * 0.38, r.top() + w * 0.78),
            b(r.left() + w * 0.82, r.top() + w * 0.68);
        p.drawLine(a + QPointF(w * 0.1, 0), QPointF(a.x() + w * 0.1, r.top() + w * 0.18));
        p.drawLine(b + QPointF(w * 0.1, 0), QPointF(b.x() + w * 0.1, r.top() + w * 0.08));
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        QPolygonF beam;
        beam << QPointF(a.x() + w * 0.05, r.top() + w * 0.12)
             << QPointF(b.x() + w * 0.15, r.top() + w * 0.02)
             << QPointF(b.x() + w * 0.15, r.top() + w * 0.18)
             << QPointF(a.x() + w * 0.05, r.top() + w * 0.28);
        p.drawPolygon(beam);
        p.setBrush(QColor(0xC0, 0x00, 0x60));
        // The heads come last so that they cover the feet of the stems.
        p.drawEllipse(a, w * 0.14, w * 0.1);
        p.drawEllipse(b, w * 0.14, w * 0.1);
    }

    void Podium(QPainter& p, const QRectF& r)
    {
        const qreal w = r.width();
        const qreal base = r.bottom() - w * 0.05;
        // Positions and heights are fractions of the square's width. Each step is 0.32 wide and
        // they start at 0.02, 0.34 and 0.66, so they stand side by side without gaps.
        struct Step {
            qreal x, h;
            QColor colour;
            const char* label;
        };
        const Step steps[3] { { 0.02, 0.42, QColor(0xC0, 0xC0, 0xD0), "2" },
            { 0.34, 0.62, QColor(0xFF, 0xC8, 0x00), "1" },
            { 0.66, 0.3, QColor(0xD0, 0x80, 0x40), "3" } };
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(std::max(5, int(w * 0.3)));
        p.setFont(font);
        for (const Step& s : steps) {
            // The height is measured up from the common base. In a square of 100 the middle step
            // runs from x = 34 to 66 and from y = 33 down to 95.
            const QRectF box(r.left() + w * s.x, base - w * s.h, w * 0.32, w * s.h);
            p.setPen(QPen(Ink, 0.8));
            p.setBrush(s.colour);
            p.drawRect(box);
            p.setPen(Ink);
            p.drawText(box, Qt::AlignCenter, QString::fromLatin1(s.label));
        }
    }

    void Door(QPainter& p, const QRectF& r)
    {
        const qreal w = r.width();
        const QRectF frame(r.left() + w * 0.2, r.top() + w * 0.04, w * 0.6, w * 0.92);
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(0x30, 0x20, 0x10));
        p.drawRect(frame);
        QPolygonF leaf;
        // The leaf shares the frame's left side as its hinge. Its free edge stops short of the
        // right side and is lower at the top and higher at the bottom, so the door appears to
        // stand open with the dark frame showing behind.
        leaf << frame.topLeft() << QPointF(frame.right() - w * 0.12, frame.top() + w * 0.1)
             << QPointF(frame.right() - w * 0.12, frame.bottom() - w * 0.02) << frame.bottomLeft();
        QLinearGradient wood(frame.topLeft(), frame.topRight());
        wood.setColorAt(0, QColor(0xE0, 0x90, 0x40));
        wood.setColorAt(1, QColor(0xA0, 0x50, 0x10));
        p.setBrush(wood);
        p.drawPolygon(leaf);
        p.setBrush(QColor(0xFF, 0xE0, 0x40));
        p.drawEllipse(QPointF(frame.right() - w * 0.22, frame.center().y()), w * 0.05, w * 0.05);
    }

    void TwoFlags(QPainter& p, const QRectF& r)
    {
        const qreal w = r.width();
        // The second flag starts at the height where the first ends, 0.5 of the width, and is set
        // to the right, so neither hides the other. PaintFlag restores the painter, so the two
        // calls do not affect each other.
        PaintFlag(p, QRectF(r.left(), r.top() + w * 0.08, w * 0.62, w * 0.42), Language::English);
        PaintFlag(
            p, QRectF(r.left() + w * 0.38, r.top() + w * 0.5, w * 0.62, w * 0.42), Language::Dutch);
    }

    void HeartsOn(QPainter& p, const QRectF& r, qreal size)
    {
        // Friesland's little red hearts, drawn as small leaf shapes on the white bends.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0x10, 0x20));
        // Places as fractions of the flag's width and height, so the hearts keep their spread at
        // any size while size sets how large each is.
        const QPointF spots[]
            = { { 0.2, 0.18 }, { 0.55, 0.22 }, { 0.3, 0.55 }, { 0.72, 0.6 }, { 0.5, 0.88 } };
        for (const QPointF& s : spots) {
            const QPointF c(r.left() + r.width() * s.x(), r.top() + r.height() * s.y());
            QPainterPath heart;
            // The path starts at the lower tip, rises round the left lobe to the notch and returns
            // round the right one.
            heart.moveTo(c + QPointF(0, size * 0.7));
            heart.cubicTo(c + QPointF(-size, 0), c + QPointF(-size * 0.5, -size * 0.8),
                c + QPointF(0, -size * 0.25));
            heart.cubicTo(c + QPointF(size * 0.5, -size * 0.8), c + QPointF(size, 0),
                c + QPointF(0, size * 0.7));
            p.drawPath(heart);
        }
    }

} // namespace

void PaintCommandGlyph(QPainter& p, const QRectF& area, CommandGlyph glyph)
{
    // The glyph painters change the pen, brush and font without putting them back; this pair of
    // save and restore shields the caller from that.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = Square(area);
    switch (glyph) {
    case CommandGlyph::Info:
        Info(p, r);
        break;
    case CommandGlyph::Sound:
        Speaker(p, r);
        break;
    case CommandGlyph::Music:
        Notes(p, r);
        break;
    case CommandGlyph::Language:
        TwoFlags(p, r);
        break;
    case CommandGlyph::HighScores:
        Podium(p, r);
        break;
    case CommandGlyph::Exit:
        Door(p, r);
        break;
    }
    p.restore();
}

void PaintFlag(QPainter& p, const QRectF& area, Language language)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF f = area.adjusted(0.5, 0.5, -0.5, -0.5);
    // The clip cuts off the thick ends of the diagonals and the parts of the bends that run beyond
    // the flag.
    p.setClipRect(f);
    const qreal w = f.width();
    const qreal h = f.height();
    switch (language) {
    case Language::English: {
        p.fillRect(f, QColor(0x01, 0x21, 0x69));
        // White goes under red and the diagonals go under the upright cross, so the order of
        // painting matters. At height 30 the diagonals are 6 white and 2.4 red, the cross 10.2
        // white and 6 red.
        const qreal t = h * 0.2;
        p.setPen(QPen(Qt::white, t));
        p.drawLine(f.topLeft(), f.bottomRight());
        p.drawLine(f.topRight(), f.bottomLeft());
        p.setPen(QPen(QColor(0xC8, 0x10, 0x2E), t * 0.4));
        p.drawLine(f.topLeft(), f.bottomRight());
        p.drawLine(f.topRight(), f.bottomLeft());
        p.fillRect(QRectF(f.left(), f.center().y() - h * 0.17, w, h * 0.34), Qt::white);
        // The upright bar is measured by the height too, which makes both arms of the cross
        // equally thick.
        p.fillRect(QRectF(f.center().x() - h * 0.17, f.top(), h * 0.34, h), Qt::white);
        p.fillRect(
            QRectF(f.left(), f.center().y() - h * 0.1, w, h * 0.2), QColor(0xC8, 0x10, 0x2E));
        p.fillRect(QRectF(f.center().x() - h * 0.1, f.top(), h * 0.2, h), QColor(0xC8, 0x10, 0x2E));
        break;
    }
    case Language::Spanish:
        p.fillRect(f, QColor(0xC6, 0x0B, 0x1E));
        // The stripes are in the ratio 1:2:1; at height 40 they are 10, 20 and 10.
        p.fillRect(QRectF(f.left(), f.top() + h / 4, w, h / 2), QColor(0xFF, 0xC4, 0x00));
        break;
    case Language::Dutch:
        p.fillRect(QRectF(f.left(), f.top(), w, h / 3), QColor(0xAE, 0x1C, 0x28));
        p.fillRect(QRectF(f.left(), f.top() + h / 3, w, h / 3), Qt::white);
        // The last stripe reaches half a unit further so that rounding leaves no gap at the
        // bottom; the clip removes any excess.
        p.fillRect(QRectF(f.left(), f.top() + 2 * h / 3, w, h / 3 + 0.5), QColor(0x21, 0x46, 0x8B));
        break;
    case Language::Frisian: {
        p.fillRect(f, Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0x5A, 0xB4));
        // Four blue bends from the top left towards the bottom right, white between.
        const qreal band = (w + h) / 7;
        // Steps of two leave a white band after each blue one. For a flag of 60 by 40 a band is
        // about 14.3 wide, and the blue ones start at 0, 28.6, 57.1 and 85.7 before the shift
        // below.
        for (int i = 0; i < 7; i += 2) {
            QPolygonF bend;
            const qreal a = i * band, b = (i + 1) * band;
            bend << QPointF(f.left() + a, f.top()) << QPointF(f.left() + b, f.top())
                 << QPointF(f.left() + b - h, f.bottom()) << QPointF(f.left() + a - h, f.bottom());
            p.drawPolygon(bend.translated(h * 0.5 - band * 0.5, 0));
        }
        HeartsOn(p, f, h * 0.09);
        break;
    }
    }
    // The border is centred on the flag's edge, so the clip would cut away its outer half.
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);
    p.restore();
}

} // namespace sumstack::ui

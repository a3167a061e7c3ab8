/*
 * Paints the engine's shapes and text on one of two images and has the view that shows it repaint
 * the changed part. A paint call picks its view with ViewOf, draws on that view's canvas and
 * passes the touched rectangle to Touch. The views are held by reference, so they must outlive
 * this object.
 */
#include "play/playcanvas.h"

#include "widgets/canvasview.h"
#include "widgets/fonts.h"

#include <QFontMetrics>

#include <algorithm>

namespace sumstack::play {

namespace {
    QString FromUtf8(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    // The part of a view to repaint after painting rect on its canvas.
    void Touch(widgets::CanvasView& view, const QRect& rect)
    {
        view.update(rect.adjusted(-1, -1, 1, 1));
    }
}

PlayCanvas::PlayCanvas(widgets::CanvasView& well, widgets::CanvasView& next)
    : m_well(well)
    , m_next(next)
{
}

widgets::CanvasView& PlayCanvas::ViewOf(engine::Canvas canvas) const
{
    return canvas == engine::Canvas::Next ? m_next : m_well;
}

const widgets::ImageCanvas& PlayCanvas::Of(engine::Canvas canvas) const
{
    return ViewOf(canvas).Canvas();
}

void PlayCanvas::FillRect(engine::Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour)
{
    widgets::CanvasView& view = ViewOf(canvas);
    view.Canvas().FillRect(x0, y0, x1, y1, colour);
    // QRect counts its second corner as inside, so 0 to 10 marks 11 pixels, and Touch adds one
    // more on each side.
    Touch(view, QRect(QPoint(x0, y0), QPoint(x1, y1)));
}

void PlayCanvas::FillPolygon(engine::Canvas canvas, std::span<const Point> points, Rgb colour)
{
    // Without points, minmax_element would give end iterators, which must not be dereferenced
    // below.
    if (points.empty())
        return;
    widgets::CanvasView& view = ViewOf(canvas);
    view.Canvas().FillPolygon(points, colour);
    auto [minX, maxX] = std::minmax_element(
        points.begin(), points.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(
        points.begin(), points.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
    Touch(view, QRect(QPoint(minX->x, minY->y), QPoint(maxX->x, maxY->y)));
}

void PlayCanvas::DrawText(
    engine::Canvas canvas, int x, int y, std::string_view utf8, const engine::TextStyle& style)
{
    widgets::CanvasView& view = ViewOf(canvas);
    view.Canvas().DrawText(x, y, utf8, style);
    // The font is built again here only to measure how far the text reaches; y is taken as the top
    // of the line, not its baseline.
    QFont font(FromUtf8(style.family));
    font.setPixelSize(widgets::PixelSizeForPoints(style.pointSize));
    font.setBold(style.bold);
    const QFontMetrics metrics(font);
    Touch(view, QRect(x, y, metrics.horizontalAdvance(FromUtf8(utf8)) + 2, metrics.height() + 2));
}

} // namespace sumstack::play

/*
 * Shows a canvas as a widget's picture by handing the base class a callback that draws the
 * canvas's image.
 */
#include "widgets/canvasview.h"

#include <QPainter>

namespace sumstack::widgets {

// The callback reads m_canvas, which is constructed after the base, so it must not run during the
// base's constructor.
CanvasView::CanvasView(QWidget* parent, const QString& name)
    : PictureView(parent, name, [this](QPainter& painter, const QRectF&) { PaintCanvas(painter); })
{
}

void CanvasView::ResizeCanvas(int width, int height)
{
    m_canvas.Resize(width, height, devicePixelRatioF());
    update();
}

// The canvas's pixels as they are, unsmoothed.
void CanvasView::PaintCanvas(QPainter& painter) const
{
    // With no image yet, nothing is drawn.
    if (m_canvas.Image().isNull())
        return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);
    if (m_stretch)
        painter.drawImage(rect(), m_canvas.Image());
    else
        painter.drawImage(QPoint(0, 0), m_canvas.Image());
}

} // namespace sumstack::widgets

#include "widgets/canvasview.h"

#include <QPainter>

namespace sumstack::widgets {

CanvasView::CanvasView(QWidget* parent, const QString& name)
    : QWidget(parent)
{
    setObjectName(name);
}

void CanvasView::ResizeCanvas(int width, int height)
{
    m_canvas.Resize(width, height, devicePixelRatioF());
    update();
}

void CanvasView::paintEvent(QPaintEvent*)
{
    if (m_canvas.Image().isNull())
        return;
    QPainter painter(this);
    if (m_stretch)
        painter.drawImage(rect(), m_canvas.Image());
    else
        painter.drawImage(QPoint(0, 0), m_canvas.Image());
}

} // namespace sumstack::widgets

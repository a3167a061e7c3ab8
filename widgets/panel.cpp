/*
 * Paints a flat rectangle, its caption and a bevel, in that order, so that the bevel lies over the
 * other two. The setters store a value and ask for a repaint; paintEvent reads them all afresh.
 */
#include "widgets/panel.h"

#include <QPainter>

namespace sumstack::widgets {

Panel::Panel(QWidget* parent, const QString& name)
    : QWidget(parent)
{
    setObjectName(name);
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::SetCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Panel::SetColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void Panel::SetFontColour(const QColor& colour)
{
    m_fontColour = colour;
    update();
}

void Panel::SetBevel(Bevel bevel)
{
    m_bevel = bevel;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, m_colour);
    if (!m_caption.isEmpty()) {
        painter.setFont(font());
        painter.setPen(m_fontColour);
        painter.drawText(
            area, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextIncludeTrailingSpaces, m_caption);
    }
    if (m_bevel == Bevel::None)
        return;
    const QColor highlight(0xFF, 0xFF, 0xFF);
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor topLeft = m_bevel == Bevel::Raised ? highlight : shadow;
    const QColor bottomRight = m_bevel == Bevel::Raised ? shadow : highlight;
    // Lines include both end points, so a panel 100 pixels wide has its right edge at 99.
    const int r = area.width() - 1;
    const int b = area.height() - 1;
    painter.setPen(topLeft);
    painter.drawLine(0, 0, r, 0);
    painter.drawLine(0, 0, 0, b);
    // Drawn second, these lines take the top right and bottom left corners they share with the
    // first pair.
    painter.setPen(bottomRight);
    painter.drawLine(r, 0, r, b);
    painter.drawLine(0, b, r, b);
}

} // namespace sumstack::widgets

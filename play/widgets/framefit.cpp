/*
 * Turns a wanted outer frame into a client size by subtracting the borders the window reports.
 * Place remembers the borders it used, and Refit places again only when they differ, so the events
 * caused by placing do not repeat it endlessly.
 */
#include "play/widgets/framefit.h"

#include <QWidget>

namespace sumstack::widgets {

QMargins FrameFit::Margins() const
{
    const QRect frame = m_window.frameGeometry();
    const QRect client = m_window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom());
}

void FrameFit::Place(const QRect& frame)
{
    m_wanted = frame;
    m_fitted = Margins();
    const QMargins& m = m_fitted;
    m_window.move(frame.topLeft()); // a top-level window's position is that of its frame
    // With borders of 4 left, right and below and 30 above, an 800 by 600 frame leaves a client
    // area of 792 by 566.
    m_window.resize(frame.width() - m.left() - m.right(), frame.height() - m.top() - m.bottom());
}

void FrameFit::Refit()
{
    if (!m_wanted || !m_window.isVisible() || m_window.isMaximized())
        return;
    if (Margins() != m_fitted)
        Place(*m_wanted);
}

} // namespace sumstack::widgets

#include "widgets/framefitter.h"

#include "widgets/desktoparea.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace sumstack::widgets {

FrameFitter::FrameFitter(QWidget& window)
    : m_window(window)
{
    m_window.installEventFilter(this);
    m_look.setSingleShot(true);
    connect(&m_look, &QTimer::timeout, this, [this] {
        if (!m_wanted)
            return;
        if (Margins() != m_fitted)
            Refit();
        const bool known = !Margins().isNull() && Margins() == m_fitted;
        if (!known && ++m_looks < 4)
            m_look.start(100 << m_looks); // 200, 400, 800 ms
    });
}

bool FrameFitter::eventFilter(QObject* watched, QEvent* event)
{
    // The window manager may frame a shown window after its first paint without any event
    // to tell; while the frame is not known, the fitter looks again a few times.
    if (watched == &m_window && event->type() == QEvent::Show && m_wanted
        && (Margins().isNull() || Margins() != m_fitted)) {
        m_looks = 0;
        m_look.start(100);
    }
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::WindowStateChange:
        // Not inside the event itself: a paint or a resize is no place to resize again.
        if (watched == &m_window && m_wanted && !m_refitQueued && Margins() != m_fitted) {
            m_refitQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_refitQueued = false;
                Refit();
            });
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QMargins FrameFitter::Margins() const
{
    const QRect frame = m_window.frameGeometry();
    const QRect client = m_window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom());
}

void FrameFitter::Place(const QRect& asked)
{
    // A panel of the desktop keeps its room: the frame stays inside the work area.
    const QScreen* screen = m_window.screen();
    const QRect frame
        = screen ? InsideWorkArea(asked, screen->geometry(), screen->availableGeometry()) : asked;
    m_wanted = frame;
    m_fitted = Margins();
    const QMargins& m = m_fitted;
    m_requested
        = QSize(frame.width() - m.left() - m.right(), frame.height() - m.top() - m.bottom());
    m_window.move(frame.left(), frame.top()); // the position of a window is that of its frame
    m_window.resize(m_requested);
}

void FrameFitter::SetWidth(int width)
{
    if (m_wanted)
        m_wanted->setWidth(width);
    const QMargins m = Margins();
    m_requested = QSize(width - m.left() - m.right(), m_window.height());
    m_window.resize(m_requested);
}

void FrameFitter::Resize(const QSize& clientSize)
{
    m_requested = clientSize;
    m_window.resize(m_requested);
}

void FrameFitter::SetMaximised(bool maximised)
{
    m_maximised = maximised;
    if (maximised)
        m_wanted.reset();
}

void FrameFitter::Refit()
{
    if (!m_wanted || !m_window.isVisible() || (m_window.windowState() & CoveringStates))
        return;
    if (Margins() != m_fitted)
        Place(*m_wanted);
}

bool FrameFitter::Requested(const QSize& size) const
{
    return size == m_requested || (m_maximised && (m_window.windowState() & CoveringStates));
}

} // namespace sumstack::widgets

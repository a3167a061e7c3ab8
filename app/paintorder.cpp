#include "app/paintorder.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace sumstack::app {

namespace {

    // Lets the held window paint again at the loop's turn after the first window's first
    // paint, or when the wait is over; it goes with the first window.
    class PaintRelease : public QObject {
    public:
        PaintRelease(QWidget& later, QWidget& first, int waitMs)
            : QObject(&first)
            , m_later(&later)
        {
            first.installEventFilter(this);
            QTimer::singleShot(waitMs, this, [this] { Release(); });
        }

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !m_painted) {
                m_painted = true;
                QTimer::singleShot(0, this, [this] { Release(); });
            }
            return false;
        }

    private:
        void Release()
        {
            if (m_later)
                m_later->setUpdatesEnabled(true);
            m_later = nullptr;
            deleteLater();
        }

        QPointer<QWidget> m_later;
        bool m_painted = false;
    };

} // namespace

void PaintAfterFirstPaintOf(QWidget& later, QWidget& first, int waitMs)
{
    later.setUpdatesEnabled(false);
    new PaintRelease(later, first, waitMs);
}

} // namespace sumstack::app

/*
 * Sets a window's transient parent again at each of its show events, through an event filter that
 * is the window's child and dies with it.
 */
#include "widgets/transient.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace sumstack::widgets {

namespace {

    class TransientKeeper : public QObject {
    public:
        TransientKeeper(QWidget& window, QWidget& owner)
            : QObject(&window)
            , m_window(window)
            , m_owner(&owner)
        {
            window.installEventFilter(this);
        }

        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The show event comes after the native window is made and before it appears.
            if (watched == &m_window && event->type() == QEvent::Show && m_owner) {
                // Asking for the id forces the owner's native window into being; without it
                // windowHandle could be null.
                m_owner->winId();
                if (QWindow* window = m_window.windowHandle())
                    window->setTransientParent(m_owner->windowHandle());
            }
            return false;
        }

    private:
        QWidget& m_window;
        // Turns null if the owner is destroyed first, and the filter then does nothing.
        QPointer<QWidget> m_owner;
    };

} // namespace

void KeepTransientFor(QWidget& window, QWidget& owner) { new TransientKeeper(window, owner); }

} // namespace sumstack::widgets

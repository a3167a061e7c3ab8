#include "app/caretrest.h"

#include <QApplication>
#include <QEvent>

namespace sumstack::app {

CaretRest::CaretRest(int restAfterMs, QObject* parent)
    : QObject(parent)
    , m_flashMs(QApplication::cursorFlashTime())
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(restAfterMs);
    connect(&m_rest, &QTimer::timeout, this, &CaretRest::Rest);
    qApp->installEventFilter(this);
    m_rest.start();
}

CaretRest::~CaretRest()
{
    qApp->removeEventFilter(this);
    Wake();
}

bool CaretRest::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        Wake();
        m_rest.start();
        break;
    default:
        break;
    }
    return false;
}

void CaretRest::Rest()
{
    if (m_flashMs <= 0)
        return; // the desktop asks for a still caret anyway
    m_resting = true;
    // Edit fields restart their caret timers when the flash time changes; zero stops them
    // with the caret shown.
    QApplication::setCursorFlashTime(0);
}

void CaretRest::Wake()
{
    if (!m_resting)
        return;
    m_resting = false;
    QApplication::setCursorFlashTime(m_flashMs);
}

} // namespace sumstack::app

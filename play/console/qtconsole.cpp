/*
 * Time, waiting and beeping on top of Qt's event loop. Both waits take a deadline on the TickCount
 * scale and return at once when it has passed.
 */
#include "play/console/qtconsole.h"

#include <QApplication>
#include <QTime>

#include <chrono>
#include <thread>

namespace sumstack {

QtConsole::QtConsole(engine::Speaker& speaker)
    : m_speaker(speaker)
{
    m_clock.start();
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
}

uint32_t QtConsole::TickCount() { return static_cast<uint32_t>(m_clock.elapsed()); }

engine::TimeOfDay QtConsole::LocalTime()
{
    const QTime now = QTime::currentTime();
    return engine::TimeOfDay { uint16_t(now.hour()), uint16_t(now.minute()), uint16_t(now.second()),
        uint16_t(now.msec()) };
}

void QtConsole::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtConsole::WaitForMessages(uint32_t deadline)
{
    // The signed difference survives the wrap of the 32-bit tick: deadline 5 at tick 0xFFFFFFFB
    // leaves 10 ms.
    const int32_t remaining = static_cast<int32_t>(deadline - TickCount());
    if (remaining <= 0)
        return;
    // The timer only has to wake the event loop; its timeout needs no handler.
    m_wakeUp.start(remaining);
    // Any event ends the wait, so this can return before the deadline.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    m_wakeUp.stop();
}

void QtConsole::SleepUntil(uint32_t deadline)
{
    const int32_t remaining = static_cast<int32_t>(deadline - TickCount());
    if (remaining <= 0)
        return;
    // Blocks the thread without handling events, so input and repaints wait until it ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(remaining));
}

void QtConsole::SystemBeep() { QApplication::beep(); }

} // namespace sumstack

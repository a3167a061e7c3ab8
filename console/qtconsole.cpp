#include "console/qtconsole.h"

#include "play/audio/steadyclock.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace sumstack {

QtConsole::QtConsole(engine::Speaker& speaker, engine::DesktopBell* bell)
    : m_speaker(speaker)
    , m_bell(bell ? *bell : m_noBell)
{
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
}

uint32_t QtConsole::TickCount() { return audio::SteadyTick(audio::SteadyNow()); }

uint32_t QtConsole::WorkMicroseconds()
{
    timespec t {};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0)
        return TickCount() * 1000u;
    return static_cast<uint32_t>(
        static_cast<uint64_t>(t.tv_sec) * 1'000'000u + static_cast<uint64_t>(t.tv_nsec) / 1000u);
}

engine::TimeOfDay QtConsole::LocalTime()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    // The wait between two fall steps reads the clock several times a step. The zone is
    // looked up again (tzset reads the zone file) once in each new minute of the clock, not at
    // every reading: zone and daylight-saving changes fall on whole minutes.
    const time_t minute = now.tv_sec / 60;
    if (minute != m_zoneMinute) {
        tzset();
        m_zoneMinute = minute;
    }
    tm local {};
    localtime_r(&now.tv_sec, &local);
    return engine::TimeOfDay { uint16_t(local.tm_hour), uint16_t(local.tm_min),
        uint16_t(std::min(local.tm_sec, 59)), uint16_t(now.tv_nsec / 1'000'000) };
}

void QtConsole::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtConsole::WaitForMessages(uint32_t deadline)
{
    const int32_t remaining = static_cast<int32_t>(deadline - TickCount());
    if (remaining <= 0)
        return;
    // The timer only has to wake the event loop; its timeout needs no handler.
    m_wakeUp.start(remaining);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    m_wakeUp.stop();
}

void QtConsole::SleepUntil(uint32_t deadline)
{
    // To the deadline itself, not for a length from now: the time the sleep overshoots is
    // not added to the next delay of an effect.
    const int64_t now = audio::SteadyNow();
    const int64_t until = audio::SteadyTimeOfTick(deadline, now);
    if (until <= now)
        return;
    std::this_thread::sleep_until(
        std::chrono::steady_clock::time_point(std::chrono::nanoseconds(until)));
}

void QtConsole::SystemBeep() { engine::DefaultBeep(m_bell, m_speaker, TickCount()); }

} // namespace sumstack

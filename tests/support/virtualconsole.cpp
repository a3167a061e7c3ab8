#include "tests/support/virtualconsole.h"

namespace sumstack::testing {

VirtualConsole::VirtualConsole(TimeOfDay start)
    : m_startOfDay(
        ((int64_t(start.hour) * 60 + start.minute) * 60 + start.second) * 1000 + start.millisecond)
{
}

void VirtualConsole::At(uint64_t at, std::function<void()> action)
{
    m_script.emplace(at, std::move(action));
}

TimeOfDay VirtualConsole::LocalTime()
{
    if (m_listener)
        m_listener("clock");
    return TimeOfDayFromMilliseconds(m_startOfDay + m_dayOffset + int64_t(m_now));
}

void VirtualConsole::ProcessMessages()
{
    ++m_processCount;
    if (m_listener)
        m_listener("pump");
    // Handlers may process messages themselves; a nested call only counts.
    if (m_inProcess)
        return;
    m_inProcess = true;
    while (!m_script.empty() && m_script.begin()->first <= m_now) {
        auto action = std::move(m_script.begin()->second);
        m_script.erase(m_script.begin());
        action();
    }
    if (m_hook)
        m_hook();
    m_inProcess = false;
}

uint64_t VirtualConsole::Absolute(uint32_t tick) const
{
    // Ticks are the low 32 bits of the virtual time; deadlines lie less than 2^31 ahead.
    const int32_t ahead = static_cast<int32_t>(tick - static_cast<uint32_t>(m_now));
    return ahead <= 0 ? m_now : m_now + uint64_t(ahead);
}

void VirtualConsole::WaitForMessages(uint32_t deadline)
{
    // Inside a handler the script cannot run, so only the deadline ends the wait.
    const uint64_t until = Absolute(deadline);
    const bool scriptCanRun = !m_inProcess && !m_script.empty();
    if (scriptCanRun && m_script.begin()->first <= m_now)
        return;
    uint64_t next = until;
    if (scriptCanRun && m_script.begin()->first < next)
        next = m_script.begin()->first;
    m_now = next;
}

void VirtualConsole::SleepUntil(uint32_t deadline) { m_now = Absolute(deadline); }

} // namespace sumstack::testing

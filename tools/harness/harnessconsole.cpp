/*
 * Switches each clock call between the inner console and a counter, m_now, which only Advance
 * moves; in virtual time both waiting calls end there, so the caller's deadlines drive the clock.
 */
#include "tools/harness/harnessconsole.h"

namespace sumstack::harness {

HarnessConsole::HarnessConsole(ConsoleDevice& inner, bool virtualTime, TimeOfDay start)
    : m_inner(inner)
    , m_virtual(virtualTime)
    , m_startOfDay(((int64_t(start.hour) * 60 + start.minute) * 60 + start.second) * 1000)
{
}

uint64_t HarnessConsole::NowMs() { return m_virtual ? m_now : m_inner.TickCount(); }

uint32_t HarnessConsole::TickCount() { return static_cast<uint32_t>(NowMs()); }

TimeOfDay HarnessConsole::LocalTime()
{
    if (!m_virtual)
        return m_inner.LocalTime();
    return TimeOfDayFromMilliseconds(m_startOfDay + int64_t(m_now));
}

void HarnessConsole::ProcessMessages()
{
    m_inner.ProcessMessages();
    // The hook may itself cause messages to be processed; the flag keeps it from being entered
    // again.
    if (m_hook && !m_inHook) {
        m_inHook = true;
        m_hook();
        m_inHook = false;
    }
}

void HarnessConsole::Advance(uint32_t deadline)
{
    // The signed difference survives the 32-bit wrap: from 0xFFFFFFF0 to a deadline of 0x10 is 32
    // ms ahead. A past deadline comes out negative and leaves the clock alone.
    const int32_t ahead = static_cast<int32_t>(deadline - static_cast<uint32_t>(m_now));
    if (ahead > 0)
        m_now += uint64_t(ahead);
}

void HarnessConsole::WaitForMessages(uint32_t deadline)
{
    if (!m_virtual) {
        m_inner.WaitForMessages(deadline);
        return;
    }
    m_inner.ProcessMessages();
    Advance(deadline);
}

void HarnessConsole::SleepUntil(uint32_t deadline)
{
    if (m_virtual)
        Advance(deadline);
    else
        m_inner.SleepUntil(deadline);
}

} // namespace sumstack::harness

/*
 * Reckons in frames what to write and how long to sleep. Start zeroes the count, Due bounds a
 * write, and Rest, called after writing, chooses the reckoning that the next Due uses.
 */
#include "play/music/streampacer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace sumstack::music {

StreamPacer::StreamPacer(int rate, int64_t buffer)
    : m_rate(rate)
    , m_buffer(buffer)
{
    assert(rate > 0 && buffer > 0);
}

void StreamPacer::Start(Clock::time_point now)
{
    m_start = now;
    // m_byClock is kept, so the first Due after a restart still follows the last Rest.
    m_written = 0;
}

double StreamPacer::Played(Clock::time_point now) const
{
    return std::chrono::duration<double>(now - m_start).count() * m_rate;
}

int64_t StreamPacer::Due(int64_t space, Clock::time_point now) const
{
    int64_t due = space;
    // With buffer and rate both 1000, half a second in and 1000 written: 1500 - 1000 leaves 500
    // due.
    if (m_byClock)
        due = std::min(due, int64_t(std::floor(double(m_buffer) + Played(now))) - m_written);
    return std::clamp<int64_t>(due, 0, m_buffer);
}

StreamPacer::Clock::duration StreamPacer::Rest(int64_t held, Clock::time_point now)
{
    m_byClock = held <= 0 && m_written > 0;
    const double counted
        = m_byClock ? std::max(0.0, double(m_written) - Played(now)) : double(held);
    const auto rest = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(counted / 2 / m_rate));
    return std::max<Clock::duration>(rest, ShortestRest);
}

} // namespace sumstack::music

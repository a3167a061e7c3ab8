#pragma once

#include "engine/core/speaker.h"

#include <cstdint>

namespace sumstack::engine {

// The local time of day as the platform reports it, to the millisecond.
struct TimeOfDay {
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t millisecond = 0;
};

inline constexpr int64_t MillisecondsPerDay = 24LL * 3600 * 1000;

// Splits a time of day given in milliseconds since midnight; any value is taken modulo one
// day, so a clock that runs on past midnight or is set back wraps round.
inline TimeOfDay TimeOfDayFromMilliseconds(int64_t ms)
{
    ms %= MillisecondsPerDay;
    if (ms < 0)
        ms += MillisecondsPerDay;
    return TimeOfDay { uint16_t(ms / 3600000), uint16_t(ms / 60000 % 60), uint16_t(ms / 1000 % 60),
        uint16_t(ms % 1000) };
}

// Everything the engine needs from the platform: time, the window system's message
// processing, sleeping, the speaker and the system beep. The real device runs on Qt's
// event loop; a virtual one drives tests on a virtual clock.
class ConsoleDevice {
public:
    virtual ~ConsoleDevice() = default;

    // A steady millisecond tick count.
    virtual uint32_t TickCount() = 0;

    // The time the game thread has spent working, in microseconds (wrapping round): the
    // time it ran, not the time other programs held the processor meanwhile. Where the
    // platform cannot tell the two apart, the tick count stands in for it.
    virtual uint32_t WorkMicroseconds() { return TickCount() * 1000u; }
    virtual TimeOfDay LocalTime() = 0;

    // Handles every pending window message and returns; never runs idle processing.
    virtual void ProcessMessages() = 0;

    // Sleeps until a window message arrives or the tick count reaches deadline, whichever
    // comes first; it may handle the messages that woke it. Returns at once when the
    // deadline has passed or a message is already waiting.
    virtual void WaitForMessages(uint32_t deadline) = 0;

    // Sleeps until the tick count reaches deadline without handling any message; returns
    // at once when it has passed.
    virtual void SleepUntil(uint32_t deadline) = 0;

    virtual Speaker& GetSpeaker() = 0;
    virtual void SystemBeep() = 0;
};

} // namespace sumstack::engine

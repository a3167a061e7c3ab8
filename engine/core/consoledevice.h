#pragma once

#include <cstdint>

namespace sumstack {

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

// The speaker: a square-wave tone generator driven by a timer divisor of the
// 1193181 Hz timer clock. Program starts the tone at phase 0 when silent and changes its
// pitch without restarting the wave when it already sounds.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void Program(uint16_t divisor) = 0;
    virtual void Silence() = 0;

    // The same changes, meant to sound at the console's tick count tick (at or a little
    // before now) instead of at the moment of the call: the steps of an effect are stamped
    // at their delays' deadlines, so their lengths do not take on the sleeps' overshoot.
    // A speaker that keeps no time line of its own plays them now.
    virtual void ProgramAt(uint16_t divisor, uint32_t tick)
    {
        (void)tick;
        Program(divisor);
    }
    virtual void SilenceAt(uint32_t tick)
    {
        (void)tick;
        Silence();
    }
};

// Everything the engine needs from the platform: time, the window system's message
// processing, sleeping, the speaker and the system beep. The real device runs on Qt's
// event loop; a virtual one drives tests on a virtual clock.
class ConsoleDevice {
public:
    virtual ~ConsoleDevice() = default;

    // A steady millisecond tick count.
    virtual uint32_t TickCount() = 0;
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

} // namespace sumstack

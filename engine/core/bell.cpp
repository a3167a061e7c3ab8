/*
 * Tries the desktop's bell first and falls back to a timed speaker tone.
 */
#include "engine/core/bell.h"

namespace sumstack::engine {

namespace {
    constexpr uint32_t TimerClockHz = 1193181;
}

void DefaultBeep(DesktopBell& bell, Speaker& speaker, uint32_t now)
{
    if (bell.Ring())
        return;
    // 1193181 / 880 truncates to 1355.
    speaker.ProgramAt(uint16_t(TimerClockHz / StandInBellHz), now);
    speaker.SilenceAt(now + StandInBellMs);
}

} // namespace sumstack::engine

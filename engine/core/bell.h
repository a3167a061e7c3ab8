#pragma once

#include "engine/core/speaker.h"

#include <cstdint>

namespace sumstack::engine {

// The desktop's own sound for its "bell" event, from the sound theme the player chose.
class DesktopBell {
public:
    virtual ~DesktopBell() = default;
    // Starts the sound; false where none plays (no theme sound, no sound server, a failed
    // call), and the caller sounds something of its own.
    virtual bool Ring() = 0;
};

// A desktop without a bell sound: the speaker's tone always stands in.
class NullDesktopBell final : public DesktopBell {
public:
    bool Ring() override { return false; }
};

// The tone that stands in for the desktop's bell: 880 Hz for 90 milliseconds, a short,
// high and friendly ping.
inline constexpr uint16_t StandInBellHz = 880;
inline constexpr uint32_t StandInBellMs = 90;

// The system's default beep: the desktop's bell, or where none plays, the stand-in tone
// on the speaker, started at the console's tick now and stopped StandInBellMs later
// without waiting for it (the speaker keeps the stop on its time line). Whether sound
// effects are on is the caller's question.
void DefaultBeep(DesktopBell& bell, Speaker& speaker, uint32_t now);

} // namespace sumstack::engine

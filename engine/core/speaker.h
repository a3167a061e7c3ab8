#pragma once

#include <cstdint>

namespace sumstack::engine {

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

// A speaker that is never heard: for tools and machines without sound.
class NullSpeaker final : public Speaker {
public:
    void Program(uint16_t) override { }
    void Silence() override { }
};

} // namespace sumstack::engine

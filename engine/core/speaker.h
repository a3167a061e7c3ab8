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
};

// A speaker that is never heard: for tools and machines without sound.
class NullSpeaker final : public Speaker {
public:
    void Program(uint16_t) override { }
    void Silence() override { }
};

} // namespace sumstack::engine

#pragma once

#include <chrono>
#include <cstdint>

namespace sumstack::audio {

// The one clock the speaker and the real console share: the steady clock. The console's
// tick count is this clock in whole milliseconds (its low 32 bits), so a tone stamped with a
// tick lands on the same time line as the audio callback's own readings.

inline int64_t SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline uint32_t SteadyTick(int64_t ns) { return static_cast<uint32_t>(ns / 1'000'000); }

// The steady time (ns) at which tick begins, taking the tick nearest to now: ticks are
// meant within 2^31 ms of the present.
inline int64_t SteadyTimeOfTick(uint32_t tick, int64_t nowNs)
{
    const int64_t nowMs = nowNs / 1'000'000;
    const int32_t offset = static_cast<int32_t>(tick - static_cast<uint32_t>(nowMs));
    return (nowMs + offset) * 1'000'000;
}

} // namespace sumstack::audio

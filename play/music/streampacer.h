#pragma once

#include <chrono>
#include <cstdint>

namespace sumstack::music {

// When the music's writer wakes and how much it writes: a writer that fills the device and
// then sleeps until half of what the device holds has played, so a device that holds a
// second wakes it twice a second. A device's own word on its free space and on what it
// holds is taken as it stands, since it follows the device's own clock. A device that takes
// anything at once and then says it holds nothing, such as ALSA's null device, is reckoned
// by the steady clock instead and fed in real time, not as fast as the synthesizer renders.
class StreamPacer {
public:
    using Clock = std::chrono::steady_clock;
    // The shortest sleep: the next moment, when the device had no room or failed.
    static constexpr std::chrono::milliseconds ShortestRest { 1 };

    // rate: frames a second; buffer: the frames the device holds when full (both above 0).
    StreamPacer(int rate, int64_t buffer);

    // The device is empty and starts with the next frame written at now.
    void Start(Clock::time_point now);
    // How many frames to write now, where the device says it takes space: all of it, but
    // on a device reckoned by the clock no more than a buffer ahead of the time since the
    // start.
    int64_t Due(int64_t space, Clock::time_point now) const;
    // frames were written.
    void Wrote(int64_t frames) { m_written += frames; }
    // After writing: how long to sleep, where the device now says it holds held frames that
    // are still to be heard. Until half of them have played, but at least ShortestRest. A
    // device that says it holds none after it was written is reckoned by the clock until it
    // says otherwise: half of what was written beyond the time since the start.
    Clock::duration Rest(int64_t held, Clock::time_point now);

    int64_t Buffer() const { return m_buffer; }

private:
    // Frames played by now, as the steady clock reckons them.
    double Played(Clock::time_point now) const;

    int m_rate;
    int64_t m_buffer;
    Clock::time_point m_start {};
    int64_t m_written = 0;
    bool m_byClock = false;
};

} // namespace sumstack::music

// The music writer's pacing, on simulated devices and a simulated clock: a device is never
// left to run dry, a device that holds a second is filled about twice a second, and one
// that takes anything at once is fed no faster than real time.
#include "play/music/streampacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

using sumstack::music::StreamPacer;

namespace {

constexpr int Rate = 48000;

struct DeviceCase {
    const char* name;
    int64_t buffer; // frames it holds when full, as it says
    int64_t holds; // frames it holds at most in fact (a sound server's own target)
    bool paces; // false: takes anything at once and says it holds nothing (ALSA's null)
    double clock; // how fast it plays against the steady clock
    double lateMs; // how much later than asked the writer wakes (a busy old machine)
    double seconds; // simulated
    double wakesPerSecond; // at most
};

std::ostream& operator<<(std::ostream& os, const DeviceCase& c) { return os << c.name; }

struct Outcome {
    int wakes = 0;
    int dry = 0; // times the device ran out of frames while playing
    double mostAhead = 0; // frames written beyond real time, at most
    double leastAhead = 1e18; // and at least, just after a write
};

// Plays the device for the case's time: at each wake the writer writes what the pacer says
// is due, then sleeps as it says (and the case's lateness more).
Outcome Simulate(const DeviceCase& c)
{
    using Clock = StreamPacer::Clock;
    StreamPacer pacer(Rate, c.buffer);
    const Clock::time_point start {};
    pacer.Start(start);
    Outcome run;
    double held = 0; // frames in the device, not yet played
    double written = 0;
    double t = 0; // seconds
    while (t < c.seconds) {
        ++run.wakes;
        const auto now
            = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(t));
        const int64_t space = c.paces ? c.holds - int64_t(std::ceil(held)) : c.buffer;
        const int64_t due = pacer.Due(space, now);
        EXPECT_GE(due, 0);
        EXPECT_LE(due, std::max<int64_t>(space, 0)) << "more than the device takes";
        pacer.Wrote(due);
        written += double(due);
        held += double(due);
        const double ahead = written - t * Rate;
        run.mostAhead = std::max(run.mostAhead, ahead);
        run.leastAhead = std::min(run.leastAhead, ahead);
        const auto rest = pacer.Rest(c.paces ? int64_t(held) : 0, now);
        const double sleep = std::chrono::duration<double>(rest).count() + c.lateMs / 1000.0;
        if (c.paces) {
            held -= sleep * Rate * c.clock;
            if (held < 0) {
                ++run.dry;
                held = 0;
            }
        }
        t += sleep;
    }
    return run;
}

class Pacing : public ::testing::TestWithParam<DeviceCase> { };

} // namespace

// Fails when the pacer lets a device run dry (the music breaks off), wakes the writer more
// often than the device's size asks for, or feeds a device that takes anything faster than
// real time (the synthesizer would render as fast as it can) or slower (the music would lag).
TEST_P(Pacing, neverDryAndRarelyAwake)
{
    const DeviceCase& c = GetParam();
    const Outcome run = Simulate(c);
    EXPECT_EQ(run.dry, 0) << "the device ran dry";
    EXPECT_LE(run.wakes / c.seconds, c.wakesPerSecond);
    // Never more ahead of real time than the device holds, and its clock allows.
    EXPECT_LE(run.mostAhead, double(c.holds) + std::max(0.0, c.clock - 1.0) * c.seconds * Rate + 1);
    if (!c.paces) {
        EXPECT_GE(run.leastAhead, 0.0) << "fed slower than real time";
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, Pacing,
    ::testing::Values(
        // The sound server's plugin with the writer's second: about two wake-ups a second.
        DeviceCase { "secondBuffer", Rate, Rate, true, 1.0, 0.0, 60.0, 2.2 },
        DeviceCase { "secondAndAHalf", Rate * 3 / 2, Rate * 3 / 2, true, 1.0, 0.0, 60.0, 1.5 },
        // The sound server says a second and a half, then holds no more than 32000 frames.
        DeviceCase { "serverHoldsLess", Rate * 3 / 2, 32000, true, 1.0, 0.0, 60.0, 3.2 },
        // A card's mixer that grants far less (4096 frames, 85 ms).
        DeviceCase { "smallBuffer", 4096, 4096, true, 1.0, 0.0, 10.0, 25.0 },
        // One that holds 256 frames (5.3 ms) is filled every 2.7 ms: often, but never dry.
        DeviceCase { "tinyBuffer", 256, 256, true, 1.0, 0.0, 2.0, 380.0 },
        // A busy machine that wakes the writer 200 ms late every time.
        DeviceCase { "lateWriter", Rate, Rate, true, 1.0, 200.0, 60.0, 2.0 },
        // Device clocks a little off the steady clock, over a piece's 290 s.
        DeviceCase { "fastDeviceClock", Rate, Rate, true, 1.005, 0.0, 290.0, 2.2 },
        DeviceCase { "slowDeviceClock", Rate, Rate, true, 0.995, 0.0, 290.0, 2.2 },
        // ALSA's null device: takes anything, holds nothing.
        DeviceCase { "takesAnything", Rate, Rate, false, 1.0, 0.0, 60.0, 2.2 }),
    [](const auto& info) { return std::string(info.param.name); });

// Fails when a fresh start (after a drop, or a device that ran dry) does not fill the
// device at once, when the pacer still counts what was written before it, or when a device
// that holds nothing gets more than the time since the start allows.
TEST(Pacing, aStartFillsTheDeviceAtOnce)
{
    using Clock = StreamPacer::Clock;
    StreamPacer pacer(Rate, Rate);
    const Clock::time_point t0 {};
    pacer.Start(t0);
    EXPECT_EQ(pacer.Due(Rate, t0), Rate);
    pacer.Wrote(Rate);
    EXPECT_EQ(pacer.Rest(0, t0), std::chrono::milliseconds(500)) << "half the second written";
    EXPECT_EQ(pacer.Due(Rate, t0), 0) << "the clock allows no more yet";
    EXPECT_EQ(pacer.Due(Rate, t0 + std::chrono::milliseconds(250)), Rate / 4);
    const Clock::time_point later = t0 + std::chrono::seconds(3);
    pacer.Start(later);
    EXPECT_EQ(pacer.Due(Rate, later), Rate);
    EXPECT_EQ(pacer.Due(100, later), 100) << "more than the device takes";
}

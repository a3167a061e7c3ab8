#include "play/audio/tonescheduler.h"
#include "tests/audio/waveanalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace sumstack::audio;
using namespace sumstack::audio::testing;

namespace {

constexpr int Rate = 48000;
constexpr size_t Ms = Rate / 1000; // samples in a millisecond
constexpr int64_t MsNs = 1'000'000;

// A change the game thread makes, in ns after the first callback.
struct Change {
    int64_t at = 0;
    uint32_t divisor = 0;
};

// How a simulated audio device calls back.
struct Device {
    const char* name = "";
    size_t buffer = 256;
    double pace = 1.0; // callback period over the buffer's length: below 1 runs fast
    int64_t jitter = 0; // every third callback comes this many ns late
    int64_t latency = -1; // -1: one and a half buffers, as the speaker uses
    bool keepsEveryStep = true; // the device leaves the scheduler enough headroom
    int64_t stall = 0; // after its first callback the device stands still this many ns

    int64_t Latency() const { return latency < 0 ? int64_t(buffer + buffer / 2) : latency; }
};

std::ostream& operator<<(std::ostream& os, const Device& device) { return os << device.name; }

// Plays the changes through a scheduler on the simulated device: each callback sees the
// changes made up to its own time, as the real queue would hold them.
std::vector<float> Play(const std::vector<Change>& changes, const Device& device, size_t total)
{
    ToneQueue queue;
    ToneScheduler scheduler(queue, Rate, device.Latency());
    const int64_t start = 5'000'000'000; // the steady clock at the first callback
    std::vector<float> out;
    std::vector<float> buffer(device.buffer);
    size_t next = 0;
    for (int64_t k = 0; out.size() < total; ++k) {
        const double period = double(device.buffer) * 1e9 / Rate * device.pace;
        const int64_t now = start + (k > 0 ? device.stall : 0) + std::llround(k * period)
            + (k % 3 == 1 ? device.jitter : 0);
        for (; next < changes.size() && start + changes[next].at <= now; ++next)
            EXPECT_TRUE(queue.TryPush({ start + changes[next].at, changes[next].divisor }));
        scheduler.Render(buffer, now);
        out.insert(out.end(), buffer.begin(), buffer.end());
    }
    return out;
}

uint32_t DivisorFor(unsigned hz) { return static_cast<uint32_t>(TimerClock) / hz; }

// The engine's falling sweep: ten 1 ms steps from 380 Hz down to 200 Hz, then silence.
std::vector<Change> Sweep(int64_t from)
{
    std::vector<Change> changes;
    for (int k = 0; k < 10; ++k)
        changes.push_back({ from + k * MsNs, DivisorFor(380 - 20 * k) });
    changes.push_back({ from + 10 * MsNs, 0 });
    return changes;
}

// The sweep rendered with every step at exactly its own millisecond from sample first.
std::vector<float> ExactSweep(size_t first, size_t total)
{
    ToneGenerator generator(Rate);
    std::vector<float> out(total, 0.0f);
    for (int k = 0; k < 10; ++k) {
        generator.Program(DivisorFor(380 - 20 * k));
        generator.Render(std::span(out).subspan(first + k * Ms, Ms));
    }
    return out;
}

// Devices that leave the scheduler its headroom, and two that do not.
const Device SteadyDevices[] = {
    { .name = "small64", .buffer = 64 },
    { .name = "usual256", .buffer = 256 },
    { .name = "jittery256", .buffer = 256, .jitter = 2 * MsNs },
    { .name = "large1024", .buffer = 1024 },
    { .name = "huge4096", .buffer = 4096 },
};
const Device UnsteadyDevices[] = {
    { .name = "fast256", .buffer = 256, .pace = 0.93, .keepsEveryStep = false },
    { .name = "noHeadroom", .buffer = 256, .latency = 0, .keepsEveryStep = false },
};

std::string DeviceName(const ::testing::TestParamInfo<Device>& info) { return info.param.name; }

} // namespace

class ScheduledTones : public ::testing::TestWithParam<Device> { };
class AnyDevice : public ::testing::TestWithParam<Device> { };

// Fails when a step sounds at a buffer boundary instead of its own millisecond: each of the
// ten steps must last exactly 48 samples (1 ms), whatever the buffer size.
TEST_P(ScheduledTones, tenOneMillisecondStepsLastOneMillisecondEach)
{
    const Device& device = GetParam();
    const size_t total = 200 * Ms;
    const std::vector<float> out = Play(Sweep(50 * MsNs), device, total);

    const std::optional<size_t> first = FirstSound(out);
    ASSERT_TRUE(first);
    const std::vector<float> exact = ExactSweep(*first, out.size());
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], exact[i])
            << "first difference at " << (double(i) - *first) / Ms << " ms into the sweep";
    EXPECT_EQ(*EndOfSound(out) - *first, 10 * Ms);
}

// Fails when the first change does not sound the fixed latency after it was made.
TEST_P(ScheduledTones, firstChangeSoundsTheLatencyAfterItWasMade)
{
    const Device& device = GetParam();
    const std::vector<float> out = Play(Sweep(50 * MsNs), device, 200 * Ms);
    const int64_t expected = 50 * Ms + device.Latency();
    const int64_t first = static_cast<int64_t>(*FirstSound(out));
    const int64_t jitter = device.jitter * Rate / 1'000'000'000;
    EXPECT_LE(first, expected + 1);
    EXPECT_GE(first, expected - jitter - 1);
}

// Fails when a 1 ms gap of silence is lost or squeezed, as a single shared frequency read once
// per buffer would lose it: fifty 1 ms blips with 1 ms gaps must all come out, none shorter
// than 1 ms, and exactly 1 ms when the device leaves the scheduler its headroom.
TEST_P(AnyDevice, shortGapsSurviveEveryBuffer)
{
    const Device& device = GetParam();
    std::vector<Change> changes;
    for (int k = 0; k < 50; ++k) {
        changes.push_back({ (30 + 2 * k) * MsNs, DivisorFor(200) });
        changes.push_back({ (31 + 2 * k) * MsNs, 0 });
    }
    const std::vector<float> out = Play(changes, device, 400 * Ms);

    std::vector<size_t> runs = RunLengths(out);
    ASSERT_EQ(runs.size(), 100u); // 50 blips and 50 gaps, the last gap running to the end
    runs.pop_back();
    for (size_t i = 0; i < runs.size(); ++i) {
        if (device.keepsEveryStep)
            EXPECT_EQ(runs[i], Ms) << "run " << i;
        else
            EXPECT_GE(runs[i], Ms) << "run " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Steady, ScheduledTones, ::testing::ValuesIn(SteadyDevices), DeviceName);
INSTANTIATE_TEST_SUITE_P(Steady, AnyDevice, ::testing::ValuesIn(SteadyDevices), DeviceName);
INSTANTIATE_TEST_SUITE_P(Unsteady, AnyDevice, ::testing::ValuesIn(UnsteadyDevices), DeviceName);

class DriftingDevice : public ::testing::TestWithParam<double> { };

// Fails when the latency piles up (or runs out) on a device whose clock drifts from the
// steady clock: an effect two seconds after another must still sound within the latency
// and one buffer of being made.
TEST_P(DriftingDevice, latencyIsTakenBackBetweenEffects)
{
    const Device device { .name = "drifting", .buffer = 256, .pace = GetParam() };
    const std::vector<Change> changes = {
        { 20 * MsNs, DivisorFor(1000) },
        { 30 * MsNs, 0 },
        { 2020 * MsNs, DivisorFor(1000) },
        { 2030 * MsNs, 0 },
    };
    const std::vector<float> out = Play(changes, device, 2300 * Ms);

    const std::span<const float> later = std::span(out).subspan(1000 * Ms);
    const std::optional<size_t> second = FirstSound(later);
    ASSERT_TRUE(second);
    // The device plays sample s at the time of the callback that renders it.
    const double heard = (1000 * Ms + *second) * device.pace / Rate;
    const double latency = heard - 2.020;
    EXPECT_GE(latency, 0.0);
    EXPECT_LE(latency, double(device.Latency() + device.buffer) / Rate);
    EXPECT_EQ(*EndOfSound(later) - *second, 10 * Ms);
}

INSTANTIATE_TEST_SUITE_P(Paces, DriftingDevice, ::testing::Values(0.93, 1.07));

// Fails when a device that stands still after its first buffer (as a sound server may while
// it starts the stream) leaves every later tone late by the standstill: blips of 10 ms every
// 400 ms, the device still for the first second. Each blip made after the device goes again
// must be heard within the latency and one buffer of being made, and last 10 ms.
TEST(StallingDevice, tonesMadeAfterTheStandstillSoundOnTime)
{
    const Device device { .name = "stalling", .buffer = 256, .stall = 1000 * MsNs };
    std::vector<Change> changes;
    for (int k = 0; k < 8; ++k) {
        changes.push_back({ (50 + 400 * k) * MsNs, DivisorFor(200) });
        changes.push_back({ (60 + 400 * k) * MsNs, 0 });
    }
    const std::vector<float> out = Play(changes, device, 3500 * Ms);
    const std::optional<size_t> first = FirstSound(out);
    ASSERT_TRUE(first);

    // Where each stretch of sound begins, and when the device plays that sample: at the time
    // of the callback that renders it.
    const auto heardMs = [&](size_t sample) {
        const size_t callback = sample / device.buffer;
        return callback == 0 ? 0.0
                             : double(device.stall / MsNs) + double(callback * device.buffer) / Ms;
    };
    std::vector<size_t> runs = RunLengths(out);
    std::vector<std::pair<double, size_t>> sounds; // (heard, length)
    size_t at = *first;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i % 2 == 0)
            sounds.push_back({ heardMs(at), runs[i] });
        at += runs[i];
    }
    const double allowedMs = double(device.Latency() + device.buffer) / Ms;
    for (int k = 3; k < 8; ++k) { // made at 1250 ms and later
        const double made = 50.0 + 400.0 * k;
        const auto heard = std::find_if(
            sounds.begin(), sounds.end(), [&](const auto& sound) { return sound.first >= made; });
        ASSERT_NE(heard, sounds.end()) << "the blip made at " << made << " ms never sounded";
        EXPECT_LE(heard->first - made, allowedMs) << "the blip made at " << made << " ms";
        EXPECT_EQ(heard->second, 10 * Ms) << "the blip made at " << made << " ms";
    }
}

// Fails when SamplesIn rounds the wrong way for times before the anchor.
TEST(SamplesIn, roundsDownOnBothSidesOfZero)
{
    EXPECT_EQ(SamplesIn(MsNs, Rate), 48);
    EXPECT_EQ(SamplesIn(3'000'000'000 + MsNs, Rate), 144048);
    EXPECT_EQ(SamplesIn(-MsNs, Rate), -48);
    EXPECT_EQ(SamplesIn(-1, Rate), -1);
    EXPECT_EQ(SamplesIn(20'833, Rate), 0); // just under a sample
}

// Fails when a change whose sample was already rendered goes uncounted, or when one that
// came in time is counted: the count tells a late game thread from a scheduling fault.
TEST(LateChanges, onlyChangesPastTheirSampleCount)
{
    ToneQueue queue;
    const int64_t latency = 384;
    ToneScheduler scheduler(queue, Rate, latency);
    std::vector<float> buffer(256);
    const int64_t start = 5'000'000'000;
    scheduler.Render(buffer, start); // anchors at start; samples 0 to 255
    // Sample 384 + 48 = 432: not rendered yet.
    ASSERT_TRUE(queue.TryPush({ start + MsNs, DivisorFor(1000) }));
    scheduler.Render(buffer, start + 5 * MsNs); // samples 256 to 511
    EXPECT_EQ(scheduler.LateChanges(), 0);
    // Stamped 2 ms after start, so due at sample 480, but only handed over now.
    scheduler.Render(buffer, start + 10 * MsNs); // samples 512 to 767
    ASSERT_TRUE(queue.TryPush({ start + 2 * MsNs, DivisorFor(1100) }));
    scheduler.Render(buffer, start + 15 * MsNs);
    EXPECT_EQ(scheduler.LateChanges(), 1);
}

// Fails when a tone that starts from silence leaves no onset, when a pitch change or a
// silence leaves one, or when the time its first sample was taken is off: the benchmarks'
// key-to-tone figure is read from these. A tone at 1 ms after the anchor with a latency of
// 384 samples has its first sample at 432, in the buffer of samples 256 to 511 that the
// device takes at 5 ms: 5 ms + 176 samples (3.667 ms).
TEST(ToneOnsets, oneForEachToneFromSilenceAtTheTimeItsFirstSampleIsTaken)
{
    ToneQueue queue;
    ToneScheduler scheduler(queue, Rate, 384);
    std::vector<float> buffer(256);
    const int64_t start = 5'000'000'000;
    scheduler.Render(buffer, start);
    ASSERT_TRUE(queue.TryPush({ start + MsNs, DivisorFor(1000) }));
    ASSERT_TRUE(queue.TryPush({ start + 2 * MsNs, DivisorFor(1200) })); // a pitch change
    ASSERT_TRUE(queue.TryPush({ start + 3 * MsNs, 0 }));
    ASSERT_TRUE(queue.TryPush({ start + 4 * MsNs, DivisorFor(900) })); // sounds again
    for (int k = 1; k <= 3; ++k)
        scheduler.Render(buffer, start + k * 5 * MsNs);
    struct Expected {
        int64_t stamp, taken;
    };
    const Expected expected[] = {
        { start + MsNs, start + 5 * MsNs + int64_t(176) * 1'000'000'000 / Rate },
        // sample 384 + 192 = 576, in the buffer of 512 to 767 taken at 10 ms
        { start + 4 * MsNs, start + 10 * MsNs + int64_t(64) * 1'000'000'000 / Rate },
    };
    for (const Expected& e : expected) {
        const ToneOnset* onset = scheduler.Onsets().Front();
        ASSERT_NE(onset, nullptr);
        EXPECT_EQ(onset->stamp, e.stamp);
        EXPECT_EQ(onset->taken, e.taken);
        scheduler.Onsets().Pop();
    }
    EXPECT_TRUE(scheduler.Onsets().Empty());
}

// The music's writer on a device of the tests' own that plays in real time, and on ALSA's
// null device, which takes anything at once: what it writes, how rarely it wakes, how a
// pause drops what the device holds, and what it does when the device runs dry or is gone.
#include "play/music/pcmwriter.h"
#include "tests/audio/fakepcm.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace sumstack::music;
using sumstack::music::testing::FakePcm;
using sumstack::music::testing::PcmLog;
using namespace std::chrono_literals;

namespace {

constexpr int Rate = FakePcm::Rate;

// What the render gives, frame after frame, and the 16-bit samples they must become.
constexpr std::array<float, 8> Rendered { 0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -1.5f, 0.25f };
constexpr std::array<int16_t, 8> Written { 0, 16384, -16384, 32767, -32767, 32767, -32767, 8192 };

// Renders the table over and over and counts the frames.
struct TableRender {
    std::shared_ptr<std::atomic<int64_t>> frames = std::make_shared<std::atomic<int64_t>>(0);
    PcmWriter::Render Function() const
    {
        return [frames = frames](std::span<float> mono) {
            for (float& x : mono)
                x = Rendered[size_t(frames->fetch_add(1)) % Rendered.size()];
        };
    }
};

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct WriteCase {
    const char* name;
    FakePcm::Behaviour behaviour;
};

std::ostream& operator<<(std::ostream& os, const WriteCase& c) { return os << c.name; }

class Writing : public ::testing::TestWithParam<WriteCase> { };

} // namespace

// Fails when a frame of the render is lost, doubled or converted wrongly (the two channels,
// 16 bits, clipped at full scale), when the device runs dry, when the writer renders ahead
// of the device by more than it holds, or when it wakes more than about twice a second on a
// device that holds a second.
TEST_P(Writing, everyRenderedFrameReachesTheDeviceInOrder)
{
    const WriteCase& c = GetParam();
    auto log = std::make_shared<PcmLog>();
    TableRender render;
    const auto start = std::chrono::steady_clock::now();
    int wakes = 0;
    {
        PcmWriter writer(FakePcm::Opener(log, c.behaviour)("fake", Rate), Rate, render.Function());
        std::this_thread::sleep_for(1600ms);
        wakes = writer.Wakes();
        EXPECT_FALSE(writer.Failed());
    }
    const double seconds = SecondsSince(start);
    std::lock_guard lock(log->mutex);
    const size_t frames = log->samples.size() / 2;
    ASSERT_GE(frames, size_t(1.5 * Rate)) << "the device was not kept full";
    const double holds = double(std::min(c.behaviour.buffer, c.behaviour.holdsAtMost));
    EXPECT_LE(double(frames), holds + seconds * Rate + 1) << "rendered ahead of the device";
    // Rendered and not taken when the writer ended: never more than one write's worth.
    EXPECT_LE(double(*render.frames) - double(frames), holds);
    for (size_t i = 0; i < frames; ++i) {
        const int16_t expected = Written[i % Written.size()];
        ASSERT_EQ(log->samples[2 * i], expected) << "frame " << i;
        ASSERT_EQ(log->samples[2 * i + 1], expected) << "frame " << i << ", right channel";
    }
    EXPECT_EQ(log->ranDry, 0);
    EXPECT_LE(wakes, int(2.2 * seconds) + 2) << "woke " << wakes << " times in " << seconds << " s";
    EXPECT_EQ(log->closed, 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, Writing,
    ::testing::Values(WriteCase { "aSecond", { 48000 } },
        WriteCase { "aSecondAndAHalf", { 72000 } },
        // Writes that take only a part: the rest is written first the next time.
        WriteCase { "takesPiecesOf30000", { 48000, INT64_MAX, 30000 } },
        // The sound server says a second and a half and holds no more than 32000 frames.
        WriteCase { "holdsLessThanItSays", { 72000, 32000 } }),
    [](const auto& info) { return std::string(info.param.name); });

// Fails when Pause leaves what the device holds to play out (the music would go on after
// Stop), when anything is written while paused, or when Resume does not fill the device
// afresh at once.
TEST(Writer, pauseDropsWhatTheDeviceHoldsAndResumeFillsItAgain)
{
    auto log = std::make_shared<PcmLog>();
    TableRender render;
    PcmWriter writer(FakePcm::Opener(log)("fake", Rate), Rate, render.Function());
    ASSERT_TRUE(WaitUntil([&] { return log->Frames() >= size_t(Rate); }, 1000ms));
    std::this_thread::sleep_for(300ms);

    const auto paused = std::chrono::steady_clock::now();
    writer.Pause();
    ASSERT_TRUE(WaitUntil([&] { return log->Drops() == 1; }, 1000ms)) << "nothing dropped";
    size_t atDrop = 0;
    {
        std::lock_guard lock(log->mutex);
        atDrop = log->drops[0];
        using Ms = std::chrono::duration<double, std::milli>;
        EXPECT_LT(Ms(log->dropTimes[0] - paused).count(), 100.0)
            << "the music went on after the pause";
        EXPECT_EQ(log->samples.size() / 2, atDrop) << "written after the drop";
    }
    const int wakes = writer.Wakes();
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(log->Frames(), atDrop) << "written while paused";
    EXPECT_EQ(writer.Wakes(), wakes) << "awake while paused";

    writer.Resume();
    EXPECT_TRUE(WaitUntil([&] { return log->Frames() >= atDrop + size_t(Rate); }, 300ms))
        << "the device was not filled afresh";
    EXPECT_EQ(log->ranDry, 0);
}

// Fails when a device that ran dry is given up (the music would stay silent for the rest of
// the game), or when a device that is gone keeps the writer awake or writing.
TEST(Writer, aDryDeviceStartsAgainAndAGoneOneEndsTheWriting)
{
    auto log = std::make_shared<PcmLog>();
    TableRender render;
    {
        PcmWriter writer(FakePcm::Opener(log, { 48000, INT64_MAX, INT64_MAX, 3 })("fake", Rate),
            Rate, render.Function());
        std::this_thread::sleep_for(1800ms);
        EXPECT_FALSE(writer.Failed());
    }
    {
        std::lock_guard lock(log->mutex);
        EXPECT_EQ(log->recovered, 1);
        // The first second, and after the third call the device filled anew.
        EXPECT_GE(log->samples.size() / 2, size_t(2 * Rate));
    }

    auto goneLog = std::make_shared<PcmLog>();
    PcmWriter gone(FakePcm::Opener(goneLog, { 48000, INT64_MAX, INT64_MAX, -1, 3 })("fake", Rate),
        Rate, render.Function());
    ASSERT_TRUE(WaitUntil([&] { return gone.Failed(); }, 3000ms));
    const size_t frames = goneLog->Frames();
    const int wakes = gone.Wakes();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(gone.Wakes(), wakes) << "awake with the device gone";
    EXPECT_EQ(goneLog->Frames(), frames);
}

// Fails when the writer cannot open, fill, drop and close a real ALSA device, or when it
// feeds a device that takes anything at once faster than real time or wakes for it often.
TEST(Writer, onAlsasNullDeviceTheMusicIsRenderedInRealTime)
{
    EXPECT_EQ(OpenAlsaOutput("sumstack-no-such-device", Rate), nullptr);
    std::unique_ptr<PcmOutput> output = OpenAlsaOutput("null", Rate);
    ASSERT_NE(output, nullptr) << "ALSA's null device did not open";
    const int64_t buffer = output->Buffer();
    EXPECT_GE(buffer, Rate / 2);
    TableRender render;
    const auto start = std::chrono::steady_clock::now();
    PcmWriter writer(std::move(output), Rate, render.Function());
    std::this_thread::sleep_for(1500ms);
    writer.Pause();
    std::this_thread::sleep_for(100ms);
    const double seconds = SecondsSince(start);
    EXPECT_FALSE(writer.Failed());
    EXPECT_GE(double(*render.frames), 1.4 * Rate) << "fed slower than real time";
    EXPECT_LE(double(*render.frames), double(buffer) + seconds * Rate + 1)
        << "fed faster than real time";
    EXPECT_LE(writer.Wakes(), int(2.2 * seconds) + 2);
}

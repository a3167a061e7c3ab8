#include "play/audio/sdlspeaker.h"
#include "play/audio/tonegenerator.h"
#include "tests/audio/diskrecording.h"
#include "tests/audio/waveanalysis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace sumstack::audio;
using namespace sumstack::audio::testing;
using namespace std::chrono_literals;

// Fails when the dummy driver cannot be opened, its latency exceeds 20 ms, or the callback
// never runs.
TEST(SdlSpeaker, dummyDriverOpensAndPlays)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlSpeaker speaker;
    ASSERT_TRUE(speaker.IsOpen());
    ASSERT_GT(speaker.SampleRate(), 0);
    EXPECT_LE(
        double(speaker.LatencySamples() + speaker.BufferSamples()) / speaker.SampleRate(), 0.020);

    for (uint16_t divisor : { 3140, 3314, 3509, 3728, 3977 }) {
        speaker.Program(divisor);
        std::this_thread::sleep_for(1ms);
    }
    speaker.Silence();
    std::this_thread::sleep_for(100ms);
    EXPECT_GT(speaker.RenderedSamples(), 0);
}

// Fails when a driver that cannot start makes the speaker crash or pretend to play.
TEST(SdlSpeaker, missingDriverLeavesTheSpeakerSilent)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "nonexistent");
    SdlSpeaker speaker;
    EXPECT_FALSE(speaker.IsOpen());
    speaker.Program(1193);
    speaker.Program(0);
    speaker.Silence();
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(speaker.RenderedSamples(), 0);
    EXPECT_EQ(speaker.LatencySamples(), 0);
}

// Fails when the speaker starts SDL's audio before its first tone (the start-up would pay
// for it), when silence starts it, or when the first tone, which starts it, is lost or
// shortened or lengthened by the time the device took to open.
TEST(SdlSpeaker, startsWithTheFirstToneAndPlaysItWhole)
{
    const DiskRecording disk("first");
    int rate = 0;
    {
        SdlSpeaker speaker;
        speaker.Silence();
        std::this_thread::sleep_for(20ms);
        EXPECT_FALSE(speaker.Started());
        EXPECT_EQ(speaker.Openings(), 0) << "the device opened before the first tone";
        speaker.Program(1193);
        EXPECT_TRUE(speaker.Started());
        ASSERT_TRUE(speaker.IsOpen());
        rate = speaker.SampleRate();
        std::this_thread::sleep_for(300ms);
        speaker.Silence();
        std::this_thread::sleep_for(300ms);
    }
    const std::vector<float> samples = disk.Samples();
    const std::optional<size_t> first = FirstSound(samples);
    const std::optional<size_t> end = EndOfSound(samples);
    ASSERT_TRUE(first && end) << "the first tone is missing";
    const double seconds = double(*end - *first) / rate;
    EXPECT_GT(seconds, 0.25);
    EXPECT_LT(seconds, 0.40);
}

// Fails when closing a speaker leaves SDL's audio in a state where the next cannot open.
TEST(SdlSpeaker, opensAgainAfterClosing)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    {
        SdlSpeaker first;
        ASSERT_TRUE(first.IsOpen());
        first.Program(1193);
    }
    SdlSpeaker second;
    EXPECT_TRUE(second.IsOpen());
}

// Fails when the tone that reaches the device is not the programmed square wave, or does not
// stop on Silence. The disk driver paces itself by whole milliseconds, so positions are not
// exact; the pitch within 1% and silence after it are.
TEST(SdlSpeaker, diskDriverRecordsToneThenSilence)
{
    const DiskRecording disk("speaker");
    int rate = 0;
    {
        SdlSpeaker speaker;
        ASSERT_TRUE(speaker.IsOpen());
        rate = speaker.SampleRate();
        speaker.Program(1193); // 1000.15 Hz
        std::this_thread::sleep_for(300ms);
        speaker.Silence();
        std::this_thread::sleep_for(300ms);
    }
    const std::vector<float> samples = disk.Samples();

    const std::optional<size_t> first = FirstSound(samples);
    const std::optional<size_t> end = EndOfSound(samples);
    ASSERT_TRUE(first && end);
    const double seconds = double(*end - *first) / rate;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 0.45);

    const std::span<const float> tone = std::span(samples).subspan(*first, *end - *first);
    const std::optional<double> hz = Frequency(tone, DefaultAmplitude, rate);
    ASSERT_TRUE(hz);
    EXPECT_NEAR(*hz, TimerClock / 1193, TimerClock / 1193 * 0.01);
    // A whole wave with no dropped or doubled half-periods: as many edges as the length holds.
    const double periods = seconds * TimerClock / 1193;
    EXPECT_NEAR(double(Edges(tone, DefaultAmplitude).size()), 2 * periods, 2.0);

    // The driver may lag behind the clock on a busy machine; some silence must still follow.
    EXPECT_GT(double(samples.size() - *end) / rate, 0.02) << "no silence after the tone";
}

namespace {

// A speaker on the disk driver writing to a scratch file; the file holds what the device
// played since it was last opened.
struct DiskSpeaker {
    DiskRecording recording { "rest" };
    SdlSpeaker speaker;

    explicit DiskSpeaker(std::chrono::milliseconds restAfter)
        : speaker(restAfter)
    {
    }

    // Waits (up to 5 s) for the stream to rest; the device is closed then, the file whole.
    bool WaitForRest() const
    {
        for (int i = 0; i < 500 && !speaker.Resting(); ++i)
            std::this_thread::sleep_for(10ms);
        return speaker.Resting();
    }
};

int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// Fails when the stream keeps running (and waking the process) after a silence, or when the
// tone that starts it again loses its start or its length.
TEST(SdlSpeaker, restsAfterSilenceAndPlaysTheNextToneWhole)
{
    DiskSpeaker disk(200ms);
    ASSERT_TRUE(disk.speaker.IsOpen());
    disk.speaker.Program(1193);
    std::this_thread::sleep_for(50ms);
    disk.speaker.Silence();
    ASSERT_TRUE(disk.WaitForRest()) << "the stream never rested";
    EXPECT_EQ(disk.speaker.Openings(), 1);
    const int64_t rendered = disk.speaker.RenderedSamples();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(disk.speaker.RenderedSamples(), rendered) << "callbacks while resting";

    const int64_t start = NowNs();
    disk.speaker.Program(2386); // 500.08 Hz: 96 samples a period
    EXPECT_FALSE(disk.speaker.Resting());
    std::this_thread::sleep_for(100ms);
    const int64_t stop = NowNs();
    disk.speaker.Silence();
    ASSERT_TRUE(disk.WaitForRest());
    EXPECT_EQ(disk.speaker.Openings(), 2);

    const std::vector<float> samples = disk.recording.Samples();
    const int rate = disk.speaker.SampleRate();
    const std::optional<size_t> first = FirstSound(samples);
    const std::optional<size_t> end = EndOfSound(samples);
    ASSERT_TRUE(first && end) << "the tone that woke the stream is missing";
    // The wave begins with its whole high half: the first samples are there.
    for (size_t i = 0; i < 40; ++i)
        ASSERT_FLOAT_EQ(samples[*first + i], DefaultAmplitude) << "sample " << i;
    // Never shorter than asked. The disk driver takes 256 samples every 5 ms, 6.7% faster
    // than real time; once that outruns the latency a change sounds at the next sample, so
    // the tone may come out that much longer.
    const double asked = double(stop - start) * rate / 1e9;
    EXPECT_GE(double(*end - *first), asked - 2.0);
    EXPECT_LE(double(*end - *first), asked * 1.07 + 2.0);
    // It did not wait long for the device: well within 20 ms of the call, at this driver.
    EXPECT_LT(double(*first) / rate, 0.020);
}

// Fails when starting the speaker on ALSA prints anything on the terminal: on a machine
// without a sound card ALSA's library writes eight lines of configuration errors unless
// they are silenced. (With a card it opens quietly either way.)
TEST(SdlSpeaker, startsQuietlyOnAlsa)
{
    const std::filesystem::path log = std::filesystem::path(::testing::TempDir())
        / ("sumstack-stderr-" + std::to_string(getpid()) + ".txt");
    ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    std::fflush(stderr);
    const int saved = dup(2);
    const int file = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, 2);
    {
        SdlSpeaker speaker;
        speaker.Program(1193);
        speaker.Silence();
    }
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(file);
    std::ifstream in(log);
    const std::string printed(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(log);
    EXPECT_EQ(printed, "");
}

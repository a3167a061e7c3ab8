#include "play/audio/sdlspeaker.h"
#include "play/audio/steadyclock.h"
#include "play/audio/streamsource.h"
#include "play/audio/tonegenerator.h"
#include "tests/audio/waveanalysis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace sumstack::audio;
using namespace sumstack::audio::testing;
using namespace std::chrono_literals;

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

std::vector<float> ReadFloats(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<float> samples(std::filesystem::file_size(path) / sizeof(float));
    file.read(reinterpret_cast<char*>(samples.data()),
        static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

// SDL's disk driver for one test, writing what the device plays to a scratch file (anew at
// every opening of the device); the file goes with the recording.
struct DiskRecording {
    explicit DiskRecording(const std::string& name)
        : file(std::filesystem::path(::testing::TempDir())
            / ("sumstack-" + name + "-" + std::to_string(getpid()) + ".f32"))
    {
    }
    ~DiskRecording() { std::filesystem::remove(file); }
    std::vector<float> Samples() const { return ReadFloats(file); }

    std::filesystem::path file;
    ScopedEnv driver { "SDL_AUDIODRIVER", "disk" };
    ScopedEnv output { "SDL_DISKAUDIOFILE", file.string() };
};

} // namespace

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

namespace {

// One tone of a sequence: its divisor, the frequency that divisor gives (written out), how
// long it sounds and the silence after it, in milliseconds.
struct SequenceTone {
    uint16_t divisor;
    double hz;
    uint32_t soundMs;
    uint32_t silenceMs;
};

// The stretches of sound in a recording as (first sample, length); silences shorter than
// gap samples (an edge sample of the wave may come out 0) belong to the sound around them.
std::vector<std::pair<size_t, size_t>> Sounds(std::span<const float> samples, size_t gap)
{
    std::vector<std::pair<size_t, size_t>> sounds;
    size_t quiet = gap;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0.0f) {
            ++quiet;
            continue;
        }
        if (quiet >= gap)
            sounds.push_back({ i, 0 });
        sounds.back().second = i + 1 - sounds.back().first;
        quiet = 0;
    }
    return sounds;
}

// Waits (up to 2 s) for the callback to park.
bool WaitForPark(const SdlSpeaker& speaker)
{
    for (int i = 0; i < 200 && !speaker.Parked(); ++i)
        std::this_thread::sleep_for(10ms);
    return speaker.Parked();
}

} // namespace

// Fails when the stream keeps calling back through a silence instead of parking, when a tone
// after a park sounds later than 10 ms after its call (the sample clock not started anew),
// comes out at the wrong pitch or length, or needs the device opened again. The recording
// holds no samples for the time parked, so each silence in it is only the few buffers before
// the park and the latency after the wake-up.
TEST(SdlSpeaker, parksInSilencesAndPlaysEachToneAfterAParkOnTimeAndWhole)
{
    const SequenceTone sequence[] = {
        { 1193, 1000.15, 40, 150 },
        { 2386, 500.08, 30, 200 },
        { 1591, 749.96, 50, 150 },
    };
    const DiskRecording recording("sequence");
    auto speaker = std::make_unique<SdlSpeaker>(5000ms); // parks, never closes in the test
    ASSERT_TRUE(speaker->IsOpen());
    const int rate = speaker->SampleRate();
    const int buffer = speaker->BufferSamples();
    const int64_t latency = speaker->LatencySamples();
    for (const SequenceTone& tone : sequence) {
        ASSERT_TRUE(WaitForPark(*speaker)) << "no park before the tone of " << tone.hz;
        const int64_t rendered = speaker->RenderedSamples();
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(speaker->RenderedSamples(), rendered) << "callbacks while parked";
        const uint32_t tick = SteadyTick(SteadyNow());
        speaker->ProgramAt(tone.divisor, tick);
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
            std::chrono::milliseconds(int64_t { tick } + tone.soundMs)));
        speaker->SilenceAt(tick + tone.soundMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(tone.silenceMs));
        const std::optional<ToneOnset> onset = speaker->TakeOnset();
        ASSERT_TRUE(onset) << "no onset for the tone of " << tone.hz;
        EXPECT_LE(onset->taken - onset->stamp, 10'000'000) << "the tone of " << tone.hz;
    }
    EXPECT_EQ(speaker->Openings(), 1) << "the device was opened again";
    EXPECT_GE(speaker->Parkings(), 3);
    speaker.reset(); // closes the recording

    const std::vector<float> samples = recording.Samples();
    const auto sounds = Sounds(samples, 16);
    ASSERT_EQ(sounds.size(), std::size(sequence));
    for (size_t i = 0; i < sounds.size(); ++i) {
        const auto [first, length] = sounds[i];
        const SequenceTone& tone = sequence[i];
        const double asked = double(tone.soundMs) * rate / 1000.0;
        // Never shorter; the disk driver runs 6.7% fast, which may lengthen it (see above).
        EXPECT_GE(double(length), asked - 2.0) << "tone " << i;
        EXPECT_LE(double(length), asked * 1.07 + 2.0) << "tone " << i;
        const std::optional<double> hz
            = Frequency(std::span(samples).subspan(first, length), DefaultAmplitude, rate);
        ASSERT_TRUE(hz) << "tone " << i;
        EXPECT_NEAR(*hz, tone.hz, tone.hz * 0.01) << "tone " << i;
        for (size_t k = 0; k < 20; ++k)
            ASSERT_FLOAT_EQ(samples[first + k], DefaultAmplitude)
                << "tone " << i << " sample " << k;
        if (i == 0)
            continue;
        const size_t silence = first - (sounds[i - 1].first + sounds[i - 1].second);
        EXPECT_LE(silence, size_t(SdlSpeaker::ParkAfterBuffers * buffer + latency + buffer))
            << "silence before tone " << i << ": the park left a gap or came late";
    }
}

namespace {

// A source that sounds while told to, adding nothing.
class SwitchedSource final : public StreamSource {
public:
    bool MixInto(std::span<float>) override { return sounding.load(); }
    std::atomic<bool> sounding { false };
};

// Runs action on a thread of its own; a call that does not return within 3 s is a deadlock,
// and the test program stops (the thread cannot be joined).
void ReturnsWithin3s(const char* what, const std::function<void()>& action)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> returned = done->get_future();
    std::thread([action, done] {
        action();
        done->set_value();
    }).detach();
    if (returned.wait_for(3s) != std::future_status::ready) {
        std::fprintf(stderr, "%s did not return: deadlock\n", what);
        std::_Exit(1);
    }
}

} // namespace

// Fails (the program stops) when swapping the source, destroying the speaker or the close
// after a long rest locks SDL's device while the callback is parked under that lock; and when
// a source that sounds lets the stream park.
TEST(SdlSpeaker, parkedCallbackNeverDeadlocksAndASoundingSourceKeepsTheStreamRunning)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SwitchedSource source;
    {
        SdlSpeaker speaker(5000ms);
        ASSERT_TRUE(speaker.IsOpen());
        ASSERT_TRUE(WaitForPark(speaker));
        ReturnsWithin3s("SetSource while parked", [&] { speaker.SetSource(&source); });
        ASSERT_TRUE(WaitForPark(speaker)) << "a quiet source kept the stream running";
        source.sounding = true;
        speaker.Wake();
        const int64_t rendered = speaker.RenderedSamples();
        std::this_thread::sleep_for(200ms);
        EXPECT_FALSE(speaker.Parked()) << "the stream parked while its source sounded";
        EXPECT_GT(speaker.RenderedSamples(), rendered + 4 * speaker.BufferSamples());
        source.sounding = false;
        ASSERT_TRUE(WaitForPark(speaker));
        ReturnsWithin3s("SetSource(nullptr) while parked", [&] { speaker.SetSource(nullptr); });
        ASSERT_TRUE(WaitForPark(speaker));
    }
    {
        // Closed after its rest while parked, then opened again by a tone, which sounds.
        SdlSpeaker speaker(100ms);
        ASSERT_TRUE(speaker.IsOpen());
        ASSERT_TRUE(WaitForPark(speaker));
        for (int i = 0; i < 200 && !speaker.Resting(); ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(speaker.Resting()) << "the parked stream never closed";
        speaker.Program(1193);
        EXPECT_EQ(speaker.Openings(), 2);
        std::this_thread::sleep_for(30ms);
        ASSERT_TRUE(speaker.TakeOnset()) << "the tone after the close did not sound";
        speaker.Silence();
        ASSERT_TRUE(WaitForPark(speaker));
        ReturnsWithin3s("SetSource after reopening", [&] { speaker.SetSource(&source); });
    }
    auto parked = std::make_unique<SdlSpeaker>(5000ms);
    ASSERT_TRUE(parked->IsOpen());
    parked->SetSource(&source);
    ASSERT_TRUE(WaitForPark(*parked));
    ReturnsWithin3s("destroying the speaker while parked", [&] { parked.reset(); });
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

// The music on a stream of its own: the route the environment chooses, and the music on
// FluidSynth's file driver, which paces itself like a device and records what it plays.
#include "play/audio/sdlspeaker.h"
#include "play/audio/tonegenerator.h"
#include "play/music/fluidmusic.h"
#include "play/music/musicroute.h"
#include "tests/audio/midibytes.h"
#include "tests/audio/musicwait.h"
#include "tests/audio/piece.h"
#include "tests/audio/waveanalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <unistd.h>

using namespace sumstack;
using sumstack::audio::testing::Rms;
using namespace sumstack::music;
using sumstack::music::testing::Threads;
using sumstack::music::testing::WaitForClose;
using sumstack::music::testing::WaitForThreads;
using namespace std::chrono_literals;

using sumstack::audio::testing::FirstNoteSeconds;
using sumstack::audio::testing::Piece;

namespace {

constexpr double Rate = sumstack::audio::testing::StreamRate;

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

struct RouteCase {
    const char* name;
    const char* driver; // nullptr: unset
    const char* file; // nullptr: unset
    std::vector<std::string> drivers;
    std::string recording;
};

std::ostream& operator<<(std::ostream& os, const RouteCase& c) { return os << c.name; }

class Routes : public ::testing::TestWithParam<RouteCase> { };

} // namespace

// Fails when the variable is read otherwise than its description says: the sound server and
// ALSA by default, the speaker's stream alone, one named driver, the file driver's file.
TEST_P(Routes, theVariableChoosesTheDrivers)
{
    const RouteCase& c = GetParam();
    ScopedEnv driver(RouteVariable, c.driver);
    ScopedEnv file(RouteFileVariable, c.file);
    const MusicRoute route = RouteFromEnvironment();
    EXPECT_EQ(route.drivers, c.drivers);
    EXPECT_EQ(route.file, c.recording);
}

INSTANTIATE_TEST_SUITE_P(Environment, Routes,
    ::testing::Values(
        RouteCase { "unset", nullptr, nullptr, { "pcm:pulse", "pulseaudio", "pcm:default" }, "" },
        RouteCase { "empty", "", nullptr, { "pcm:pulse", "pulseaudio", "pcm:default" }, "" },
        RouteCase { "writerDevice", "pcm:hw:1,0", nullptr, { "pcm:hw:1,0" }, "" },
        RouteCase { "alsaDevice", "alsa:hw:1,0", nullptr, { "alsa:hw:1,0" }, "" },
        RouteCase { "speaker", "speaker", "/tmp/x.raw", {}, "" },
        RouteCase { "alsa", "alsa", nullptr, { "alsa" }, "" },
        RouteCase { "jack", "jack", nullptr, { "jack" }, "" },
        RouteCase { "fileNamed", "file", "/tmp/music.raw", { "file" }, "/tmp/music.raw" },
        RouteCase { "fileUnnamed", "file", nullptr, { "file" }, "sumstack-music.raw" },
        RouteCase { "fileEmptyName", "file", "", { "file" }, "sumstack-music.raw" }),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// What the file driver wrote at its last Play: stereo frames, folded to the louder channel.
std::vector<float> Recording(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<float> samples(std::filesystem::file_size(path) / sizeof(float));
    in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 4));
    std::vector<float> frames(samples.size() / 2);
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = std::fabs(samples[2 * i]) > std::fabs(samples[2 * i + 1]) ? samples[2 * i]
                                                                              : samples[2 * i + 1];
    return frames;
}

// The first frame that sounds (the size when none does).
size_t FirstSound(const std::vector<float>& frames)
{
    size_t first = 0;
    while (first < frames.size() && std::fabs(frames[first]) <= 0.0001f)
        ++first;
    return first;
}

// The music on the file driver, in a file that goes away with the test.
struct FileStream {
    std::filesystem::path path
        = std::filesystem::path(::testing::TempDir()) / (std::to_string(getpid()) + "-stream.raw");
    MusicRoute route { { "file" }, path.string(), 2048, 2 };
    ~FileStream() { std::filesystem::remove(path); }

    // Plays for the given time and stops; returns how long Play and Stop took, in ms.
    std::pair<double, double> PlayFor(FluidMusic& music, std::chrono::milliseconds time) const
    {
        const auto start = std::chrono::steady_clock::now();
        music.Play();
        const auto played = std::chrono::steady_clock::now();
        std::this_thread::sleep_until(start + time);
        const auto stop = std::chrono::steady_clock::now();
        music.Stop();
        const auto stopped = std::chrono::steady_clock::now();
        EXPECT_TRUE(WaitForClose(music)) << "the stream stays open after Stop";
        using Ms = std::chrono::duration<double, std::milli>;
        return { Ms(played - start).count(), Ms(stopped - stop).count() };
    }
};

} // namespace

// Fails when the music does not play on its own stream (no thread of its own, or it wakes
// the speaker), when a thread of the music stays after Stop, when the first note is not
// where the piece puts it, or when the stream goes on after Stop.
TEST(MusicStream, playsOnItsOwnStreamFromPlayToStop)
{
    FileStream stream;
    audio::SdlSpeaker speaker(100ms);
    FluidMusic music(&speaker, Piece, DefaultSoundFont, stream.route);
    ASSERT_FALSE(music.Open());
    music.Prepare();
    const int threadsBefore = Threads();
    EXPECT_EQ(music.Stream(), "");

    const auto start = std::chrono::steady_clock::now();
    music.Play();
    EXPECT_EQ(music.Stream(), "file");
    EXPECT_EQ(Threads(), threadsBefore + 1) << "the stream's thread";
    std::this_thread::sleep_until(start + 2000ms);
    const auto stop = std::chrono::steady_clock::now();
    music.Stop();
    EXPECT_EQ(music.Stream(), "");
    ASSERT_TRUE(WaitForClose(music)) << "the stream stays open after Stop";
    EXPECT_EQ(WaitForThreads(threadsBefore), threadsBefore)
        << "a thread of the music runs after Stop";
    EXPECT_FALSE(speaker.Started()) << "the music went to the speaker's stream";

    const std::vector<float> frames = Recording(stream.path);
    const double played = std::chrono::duration<double>(stop - start).count() * Rate;
    // The driver renders as time passes, a period at a time; from Stop on only silence,
    // until it closes a moment later.
    EXPECT_GE(double(frames.size()), played - 2 * 2048);
    EXPECT_LE(double(frames.size()), played + 2 * 2048) << "the stream went on after Stop";
    const size_t stopFrame = size_t(std::max(0.0, played - 2048));
    for (size_t i = stopFrame + 2 * 2048; i < frames.size(); ++i)
        ASSERT_EQ(frames[i], 0.0f) << "music at frame " << i << " after Stop";
    const size_t first = FirstSound(frames);
    ASSERT_LT(first, frames.size()) << "the recording is silent";
    EXPECT_NEAR(double(first), FirstNoteSeconds * Rate, 256.0) << "the first note is misplaced";
    EXPECT_GT(Rms(std::span(frames).subspan(size_t(Rate))), 0.01);
}

// Fails when a Play after Stop and Rewind does not sound like a fresh start, or when a
// Play after Stop alone starts the piece again.
TEST(MusicStream, rewindThenPlaySoundsLikeAFreshStart)
{
    FileStream stream;
    FluidMusic fresh(nullptr, Piece, DefaultSoundFont, stream.route);
    ASSERT_FALSE(fresh.Open());
    stream.PlayFor(fresh, 1500ms);
    const std::vector<float> expected = Recording(stream.path);

    FluidMusic used(nullptr, Piece, DefaultSoundFont, stream.route);
    ASSERT_FALSE(used.Open());
    stream.PlayFor(used, 2500ms);
    stream.PlayFor(used, 500ms); // goes on where it stopped
    const std::vector<float> goneOn = Recording(stream.path);
    used.Rewind();
    stream.PlayFor(used, 1500ms);
    const std::vector<float> again = Recording(stream.path);

    const size_t n = size_t(Rate);
    ASSERT_GE(expected.size(), n);
    ASSERT_GE(again.size(), n);
    ASSERT_GE(goneOn.size(), n / 4);
    std::vector<float> difference(n);
    for (size_t i = 0; i < n; ++i)
        difference[i] = again[i] - expected[i];
    ASSERT_GT(Rms(std::span(expected).first(n)), 0.005);
    // The same notes at the same samples: what is left is the synthesizer's own rounding.
    EXPECT_LT(Rms(difference), 0.05 * Rms(std::span(expected).first(n)));
    // Going on 2.5 s in, the next note does not come where the piece's first one does.
    EXPECT_GT(std::fabs(double(FirstSound(goneOn)) - double(FirstSound(expected))), 1024.0)
        << "Play after Stop started the piece again";
}

// Fails when the restart of the piece (Stop, Rewind and Play at once) closes the stream and
// opens another (the game would wait for the device), or leaves the piece where it was.
TEST(MusicStream, aRestartKeepsTheStreamOpen)
{
    FileStream stream;
    FluidMusic music(nullptr, Piece, DefaultSoundFont, stream.route);
    ASSERT_FALSE(music.Open());
    music.Prepare();
    const int threadsBefore = Threads();
    const auto start = std::chrono::steady_clock::now();
    music.Play();
    std::this_thread::sleep_until(start + 1500ms);
    const int at = music.Position();
    music.Stop();
    music.Rewind();
    music.Play();
    EXPECT_EQ(music.Stream(), "file");
    EXPECT_TRUE(music.StreamOpen());
    std::this_thread::sleep_until(start + 2500ms);
    EXPECT_LT(music.Position(), at) << "the piece was not rewound";
    EXPECT_EQ(WaitForThreads(threadsBefore + 1), threadsBefore + 1)
        << "not the one stream's thread";
    const auto stop = std::chrono::steady_clock::now();
    music.Stop();
    ASSERT_TRUE(WaitForClose(music));
    // One recording of the whole time: the file was not begun anew at the restart.
    const double played = std::chrono::duration<double>(stop - start).count() * Rate;
    EXPECT_GE(double(Recording(stream.path).size()), played - 2 * 2048);
}

namespace {

// A scratch file that goes away with the test.
struct ScratchPiece {
    std::filesystem::path path
        = std::filesystem::path(::testing::TempDir()) / (std::to_string(getpid()) + "-loud.mid");
    explicit ScratchPiece(const std::vector<uint8_t>& bytes)
    {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ~ScratchPiece() { std::filesystem::remove(path); }
};

} // namespace

// Fails when a period of the music's own stream is louder than the room the tones leave
// (where a sound server or ALSA's mixer adds the two streams), when the channels differ, or
// when the stream still sounds after Stop.
TEST(MusicStream, periodsStayBelowTheTonesAndFallSilentAtStop)
{
    using sumstack::music::testing::LoudEvents;
    using sumstack::music::testing::MidiBytes;
    ScratchPiece piece(MidiBytes().Header(0, 1).Track(LoudEvents()).bytes);
    FluidMusic music(nullptr, piece.path.string());
    ASSERT_FALSE(music.Open());
    music.Play();
    constexpr int Period = 2048;
    std::vector<float> left(Period), right(Period), fx(Period, 1.0f);
    float* out[] = { left.data(), right.data() };
    float* effects[] = { fx.data() };
    float peak = 0;
    double sum = 0;
    for (int n = 0; n < int(1.5 * Rate) / Period; ++n) {
        ASSERT_EQ(FluidMusic::FillStream(&music, Period, 1, effects, 2, out), 0);
        ASSERT_EQ(left, right);
        for (float x : left) {
            peak = std::max(peak, std::fabs(x));
            sum += double(x) * x;
        }
    }
    EXPECT_GT(std::sqrt(sum / (1.5 * Rate)), 0.05) << "the loud music is missing";
    EXPECT_LE(peak, FluidMusic::MusicCeiling);
    EXPECT_LT(peak + audio::DefaultAmplitude, 1.0f) << "a tone over this music would clip";
    EXPECT_EQ(fx, std::vector<float>(Period, 0.0f));

    music.Stop();
    ASSERT_EQ(FluidMusic::FillStream(&music, Period, 0, nullptr, 2, out), 0);
    EXPECT_EQ(left, std::vector<float>(Period, 0.0f));
    EXPECT_EQ(right, std::vector<float>(Period, 0.0f));
}

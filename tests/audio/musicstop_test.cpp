// Stop on the music's own stream, recorded by FluidSynth's file driver: the stream carries
// what was rendered before Stop and nothing the synthesizer renders after it, whether the
// music stays stopped or the piece is started again at once.
#include "play/music/fluidmusic.h"
#include "play/music/musicroute.h"
#include "tests/audio/diskrecording.h"
#include "tests/audio/musicwait.h"
#include "tests/audio/piece.h"
#include "tests/audio/waveanalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <unistd.h>

using namespace sumstack;
using sumstack::audio::testing::EndOfSound;
using sumstack::audio::testing::FirstSound;
using namespace sumstack::music;
using sumstack::music::testing::WaitForClose;
using namespace std::chrono_literals;

using sumstack::audio::testing::FirstNoteSeconds;
using sumstack::audio::testing::Piece;

namespace {

constexpr double Rate = sumstack::audio::testing::StreamRate;
// Past the piece's first note: its notes sound at the moment the music is stopped here.
constexpr auto StopAfter = 1500ms;

struct StopCase {
    const char* name;
    int periodSize; // samples a period of the stream
    // Stop, Rewind and Play at once, as every 290 s of a game: the stream stays open and
    // renders on from the very period after Stop. Without it the stream closes a moment
    // after Stop, and renders silence should it outlive a period.
    bool restart;
};

std::ostream& operator<<(std::ostream& os, const StopCase& c) { return os << c.name; }

class MusicStop : public ::testing::TestWithParam<StopCase> { };

// The file driver's recording, stereo folded to one frame each: silent only where both
// channels are.
std::vector<float> Frames(const std::filesystem::path& path)
{
    const std::vector<float> samples = audio::testing::ReadFloats(path);
    std::vector<float> frames(samples.size() / 2);
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = std::max(std::fabs(samples[2 * i]), std::fabs(samples[2 * i + 1]));
    return frames;
}

// Returns just after the stream has rendered a period, well before the next one: the piece's
// position moved, then stood still for 3 ms. A Stop made now falls between two periods.
void WaitBetweenPeriods(const FluidMusic& music)
{
    int last = music.Position();
    for (int i = 0; i < 500 && music.Position() == last; ++i)
        std::this_thread::sleep_for(1ms);
    last = music.Position();
    for (int still = 0; still < 3;) {
        std::this_thread::sleep_for(1ms);
        const int now = music.Position();
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

} // namespace

// Fails when the music goes on sounding after Stop beyond the periods rendered before it
// (notes left to die away in the next period), or when the piece started again at once
// begins with what was sounding at Stop instead of its opening beat of silence.
TEST_P(MusicStop, nothingRenderedAfterStopSounds)
{
    const StopCase& c = GetParam();
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir())
        / (std::to_string(getpid()) + "-" + c.name + ".raw");
    FluidMusic music(nullptr, Piece, DefaultSoundFont,
        MusicRoute { { "file" }, path.string(), c.periodSize, 2 });
    ASSERT_FALSE(music.Open());
    music.Prepare();

    const auto start = std::chrono::steady_clock::now();
    music.Play();
    ASSERT_EQ(music.Stream(), "file");
    std::this_thread::sleep_until(start + StopAfter);
    WaitBetweenPeriods(music);
    const auto stop = std::chrono::steady_clock::now();
    music.Stop();
    if (c.restart) {
        music.Rewind();
        music.Play();
        std::this_thread::sleep_for(1000ms);
        music.Stop();
    }
    ASSERT_TRUE(WaitForClose(music));
    const std::vector<float> frames = Frames(path);
    std::filesystem::remove(path);

    const size_t period = size_t(c.periodSize);
    const double stopFrame = std::chrono::duration<double>(stop - start).count() * Rate;
    // Where the music before Stop ends; the restarted piece's first note lies a beat later.
    const size_t before = std::min(frames.size(), size_t(stopFrame) + 2 * period);
    const std::optional<size_t> end = EndOfSound(std::span(frames).first(before));
    ASSERT_TRUE(end) << "the recording is silent";
    ASSERT_GT(*end, period) << "the music before Stop is missing";
    ASSERT_GE(double(*end), stopFrame - 4.0 * double(period))
        << "the piece rested at Stop: the case shows nothing";
    // Rendered before Stop: whole periods. What follows is the synthesizer after Stop.
    EXPECT_EQ(*end % period, 0u) << "the music sounds " << *end % period
                                 << " samples into the first period rendered after Stop";
    EXPECT_LE(double(*end), stopFrame + double(period)) << "more than a period after Stop";
    std::printf("[ period %d ] the music fell silent %.1f ms after Stop (the device adds what "
                "it holds)\n",
        c.periodSize, (double(*end) - stopFrame) / Rate * 1000.0);

    const std::span<const float> after = std::span(frames).subspan(*end);
    const std::optional<size_t> next = FirstSound(after);
    if (!c.restart) {
        EXPECT_FALSE(next) << "music " << *next << " samples after the silence began";
        return;
    }
    // A fresh start at the first period after Stop: one beat of silence, then the first note.
    ASSERT_TRUE(next) << "the restarted piece is not heard";
    const double firstNote = FirstNoteSeconds * Rate;
    EXPECT_NEAR(double(*next), firstNote, 256.0) << "not the piece's first note";
}

INSTANTIATE_TEST_SUITE_P(Periods, MusicStop,
    ::testing::Values(StopCase { "stop2048", 2048, false }, StopCase { "stop4096", 4096, false },
        StopCase { "restart2048", 2048, true }, StopCase { "restart4096", 4096, true }),
    [](const auto& info) { return std::string(info.param.name); });

// The music on the program's own writer, on a device of the tests' own that plays in real
// time and keeps what it was given: the piece from its first note, Stop heard at once, the
// piece's restart on the same device, and the route's next way when a device cannot open.
#include "play/music/fluidmusic.h"
#include "play/music/musicroute.h"
#include "tests/audio/fakepcm.h"
#include "tests/audio/musicwait.h"
#include "tests/audio/piece.h"
#include "tests/audio/waveanalysis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <thread>

using namespace sumstack;
using namespace sumstack::music;
using sumstack::audio::testing::FirstNoteSeconds;
using sumstack::audio::testing::FirstSound;
using sumstack::audio::testing::Piece;
using sumstack::audio::testing::Rms;
using sumstack::music::testing::FakePcm;
using sumstack::music::testing::PcmLog;
using sumstack::music::testing::Threads;
using sumstack::music::testing::WaitForClose;
using sumstack::music::testing::WaitForThreads;
using namespace std::chrono_literals;

namespace {

constexpr double Rate = FakePcm::Rate;

// The left channel of what the device was given from frame from to frame to, as floats.
std::vector<float> Heard(const PcmLog& log, size_t from, size_t to)
{
    std::lock_guard lock(log.mutex);
    to = std::min(to, log.samples.size() / 2);
    std::vector<float> out;
    for (size_t i = from; i < to; ++i)
        out.push_back(float(log.samples[2 * i]) / 32767.0f);
    return out;
}

MusicRoute WriterRoute(std::shared_ptr<PcmLog> log, std::vector<std::string> drivers)
{
    MusicRoute route;
    route.drivers = std::move(drivers);
    route.openPcm = [log](const std::string& device, int rate) -> std::unique_ptr<PcmOutput> {
        if (device == "absent")
            return nullptr;
        return FakePcm::Opener(log)(device, rate);
    };
    return route;
}

} // namespace

// Fails when the music does not reach the writer's device (or not on a thread of its own),
// when its first note is not where the piece puts it, when Stop leaves what the device holds
// to play on or writes more music after it, or when the device stays open after Stop.
TEST(MusicWriter, playsThePieceAndStopSilencesItAtOnce)
{
    auto log = std::make_shared<PcmLog>();
    FluidMusic music(nullptr, Piece, DefaultSoundFont, WriterRoute(log, { "pcm:fake" }));
    ASSERT_FALSE(music.Open());
    music.Prepare();
    const int threadsBefore = Threads();
    music.Play();
    EXPECT_EQ(music.Stream(), "pcm:fake");
    EXPECT_TRUE(music.StreamOpen());
    EXPECT_EQ(Threads(), threadsBefore + 1) << "the writer's thread";
    std::this_thread::sleep_for(1500ms);
    music.Stop();
    ASSERT_TRUE(WaitForClose(music)) << "the device stays open after Stop";
    EXPECT_EQ(WaitForThreads(threadsBefore), threadsBefore) << "the writer's thread stays";

    {
        std::lock_guard lock(log->mutex);
        EXPECT_EQ(log->opened, std::vector<std::string> { "fake" });
        EXPECT_EQ(log->closed, 1);
        ASSERT_EQ(log->drops.size(), 1u) << "Stop did not drop what the device held";
        EXPECT_EQ(log->drops[0], log->samples.size() / 2) << "music written after Stop";
        EXPECT_EQ(log->ranDry, 0);
    }
    const std::vector<float> heard = Heard(*log, 0, SIZE_MAX);
    const std::optional<size_t> first = FirstSound(heard);
    ASSERT_TRUE(first) << "the device heard nothing";
    EXPECT_NEAR(double(*first), FirstNoteSeconds* Rate, 256.0) << "the first note is misplaced";
    EXPECT_GT(Rms(std::span(heard).subspan(size_t(Rate))), 0.01);
}

// Fails when the piece's restart (Stop, Rewind and Play at once) opens the device anew (the
// game would wait for it), plays on what the device held at Stop, or does not begin the
// piece again from its opening beat.
TEST(MusicWriter, aRestartKeepsTheDeviceAndBeginsThePieceAgain)
{
    auto log = std::make_shared<PcmLog>();
    FluidMusic music(nullptr, Piece, DefaultSoundFont, WriterRoute(log, { "pcm:fake" }));
    ASSERT_FALSE(music.Open());
    music.Play();
    std::this_thread::sleep_for(1500ms);
    music.Stop();
    music.Rewind();
    music.Play();
    EXPECT_EQ(music.Stream(), "pcm:fake");
    std::this_thread::sleep_for(1500ms);
    music.Stop();
    ASSERT_TRUE(WaitForClose(music));

    size_t restart = 0;
    {
        std::lock_guard lock(log->mutex);
        EXPECT_EQ(log->opened.size(), 1u) << "the device was opened anew";
        ASSERT_EQ(log->drops.size(), 2u);
        restart = log->drops[0];
    }
    const std::vector<float> again = Heard(*log, restart, SIZE_MAX);
    const std::optional<size_t> first = FirstSound(again);
    ASSERT_TRUE(first) << "the restarted piece is not heard";
    EXPECT_NEAR(double(*first), FirstNoteSeconds* Rate, 256.0) << "not the piece's first note";
}

// Fails when a device that cannot open ends the music instead of giving way to the route's
// next one, and at the end of the route to the speaker's stream.
TEST(MusicWriter, aDeviceThatCannotOpenGivesWayToTheNext)
{
    auto log = std::make_shared<PcmLog>();
    FluidMusic next(
        nullptr, Piece, DefaultSoundFont, WriterRoute(log, { "pcm:absent", "pcm:second" }));
    ASSERT_FALSE(next.Open());
    next.Play();
    EXPECT_EQ(next.Stream(), "pcm:second");
    next.Stop();

    FluidMusic none(nullptr, Piece, DefaultSoundFont, WriterRoute(log, { "pcm:absent" }));
    ASSERT_FALSE(none.Open());
    none.Play();
    EXPECT_EQ(none.Stream(), SpeakerStream);
    EXPECT_FALSE(none.StreamOpen());
    none.Stop();
    ASSERT_TRUE(WaitForClose(next));
    std::lock_guard lock(log->mutex);
    EXPECT_EQ(log->opened, std::vector<std::string> { "second" });
}

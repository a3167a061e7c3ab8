// The synthesizer is made when the player first switches the music on, not at start-up: the
// session starts with the music file checked but no synthesizer, the main menu's switch
// makes it, and the first game after the switch hears the piece in its first buffer.
#include "app/session.h"
#include "play/music/fluidmusic.h"
#include "play/playwindow.h"
#include "tests/support/virtualconsole.h"
#include "ui/mainmenu/mainmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace sumstack;
using sumstack::app::Session;
using sumstack::engine::TimeOfDay;
using sumstack::testing::VirtualConsole;

// One buffer of the speaker's stream, at 48 kHz.
constexpr size_t Buffer = 256;
constexpr double Rate = 48000;
// The piece opens with one beat of silence at 110 beats a minute: its first note is due
// 60 / 110 s after the start.
constexpr double FirstNoteSeconds = 60.0 / 110.0;

struct Switch {
    const char* name;
    std::function<void(ui::MainMenu&)> switchOn;
};

// A session on the virtual console with the real player, its file checked, rendering
// nowhere, or on a stream of its own: FluidSynth's file driver, into a file in the folder.
template <bool OwnStream> class MusicSessionOf : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString previous = QDir::currentPath();
    std::string recording = folder.filePath("music.raw").toStdString();
    VirtualConsole console { TimeOfDay { 9, 0, 0, 0 } };
    music::FluidMusic music { nullptr,
        qEnvironmentVariable("SUMSTACK_RUN_DIR").toStdString() + "/Sumstack.mid",
        music::DefaultSoundFont,
        OwnStream ? music::MusicRoute { { "file" }, recording, 2048, 2 } : music::MusicRoute {} };
    std::unique_ptr<Session> session;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        ASSERT_TRUE(QFile::copy(
            qEnvironmentVariable("SUMSTACK_DEFAULT_DATAFILE"), folder.filePath("sumstack.dat")));
        const auto error = music.Open();
        ASSERT_FALSE(error) << error->message;
        session = std::make_unique<Session>(
            Session::Devices { &console, &music, {}, QSize(1024, 768) });
        ASSERT_FALSE(session->Load().has_value());
        ASSERT_FALSE(session->CreateWindows().has_value());
    }
    void TearDown() override
    {
        session.reset();
        QDir::setCurrent(previous);
    }

    // Switches the music on with the main menu's button and plays one game of the session
    // with runner in place of the engine; false when the game never started.
    bool PlayAGame(std::function<void()> runner)
    {
        session->State().soundEffectsOn = 0; // no jingle: the switch alone
        session->Menu().MusicButton()->click();
        return StartAGame(std::move(runner));
    }

    // Plays one game of the session with runner in place of the engine, the music as it
    // is switched; false when the game never started.
    bool StartAGame(std::function<void()> runner)
    {
        bool ran = false;
        session->Play().SetGameRunner([&] {
            ran = true;
            runner();
        });
        session->State().operation = Operation::Adding;
        session->State().level = 1;
        session->ShowPlayWindow();
        QElapsedTimer clock;
        clock.start();
        while (!ran && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return ran;
    }
};
using MusicSession = MusicSessionOf<false>;
using StreamSession = MusicSessionOf<true>;

class MusicSwitch : public MusicSession, public ::testing::WithParamInterface<Switch> { };

// Fails when the synthesizer is made at start-up, is not made by the switch, or when the
// first game after the switch does not hear the piece's first note within one buffer of
// where it is due.
TEST_P(MusicSwitch, makesTheSynthesizerAndTheFirstGameHearsThePiece)
{
    EXPECT_FALSE(music.Prepared()) << "the synthesizer was made before the music was on";
    session->State().soundEffectsOn = 0; // no jingle: the switch alone
    GetParam().switchOn(session->Menu());
    ASSERT_EQ(session->State().musicOn, 1);
    EXPECT_TRUE(music.Prepared()) << "switching the music on did not make the synthesizer";

    // The game renders buffers as the audio callback would until the first one that sounds.
    std::optional<size_t> firstSound;
    const bool ran = StartAGame([&] {
        std::vector<float> buffer(Buffer);
        for (size_t at = 0; at < size_t(2 * Rate) && !firstSound; at += Buffer) {
            std::fill(buffer.begin(), buffer.end(), 0.0f);
            music.MixInto(buffer);
            for (size_t i = 0; i < Buffer && !firstSound; ++i)
                if (std::fabs(buffer[i]) > 0.0001f)
                    firstSound = at + i;
        }
    });
    ASSERT_TRUE(ran) << "the game never started";
    ASSERT_TRUE(firstSound) << "the first two seconds of the game are silent";
    const double due = FirstNoteSeconds * Rate;
    EXPECT_GE(double(*firstSound), due - double(Buffer)) << "the piece began early";
    EXPECT_LE(double(*firstSound), due + double(Buffer)) << "the piece began late";
}

INSTANTIATE_TEST_SUITE_P(Ways, MusicSwitch,
    ::testing::Values(
        Switch { "musicButton", [](ui::MainMenu& menu) { menu.MusicButton()->click(); } },
        Switch { "musicOnMenuItem",
            [](ui::MainMenu& menu) {
                menu.MusicOnItem()->setEnabled(true);
                menu.MusicOnItem()->trigger();
            } }),
    [](const auto& info) { return std::string(info.param.name); });

// Fails when the first game after the switch does not hear the piece on the music's own
// stream, its first note within one buffer of where it is due from the game's start, or
// when the stream still runs after the game.
TEST_F(StreamSession, theFirstGameHearsThePieceOnItsOwnStream)
{
    const double due = FirstNoteSeconds * Rate;
    std::string stream;
    ASSERT_TRUE(PlayAGame([&] {
        stream = music.Stream();
        // The file driver writes as time passes: wait until the first note is well in.
        QElapsedTimer clock;
        clock.start();
        while (std::filesystem::file_size(recording) < size_t(due + Rate / 4) * 2 * sizeof(float)
            && clock.elapsed() < 5000)
            QThread::msleep(20);
    })) << "the game never started";
    EXPECT_EQ(stream, "file");
    EXPECT_EQ(music.Stream(), "") << "the music plays after the game";
    QElapsedTimer clock;
    clock.start();
    while (music.StreamOpen() && clock.elapsed() < 2000)
        QThread::msleep(10);
    EXPECT_FALSE(music.StreamOpen()) << "the music's stream stays open after the game";

    std::ifstream in(recording, std::ios::binary);
    std::vector<float> samples(std::filesystem::file_size(recording) / sizeof(float));
    in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 4));
    size_t first = 0;
    while (first < samples.size() && std::fabs(samples[first]) <= 0.0001f)
        ++first;
    ASSERT_LT(first, samples.size()) << "the game heard nothing";
    const double firstFrame = double(first / 2); // stereo
    EXPECT_GE(firstFrame, due - double(Buffer)) << "the piece began early";
    EXPECT_LE(firstFrame, due + double(Buffer)) << "the piece began late";
}

// Fails when switching the music off makes the synthesizer.
TEST_F(MusicSession, switchingOffMakesNothing)
{
    session->State().musicOn = 1;
    session->Menu().MusicButton()->click(); // from on to off
    ASSERT_EQ(session->State().musicOn, 0);
    EXPECT_FALSE(music.Prepared());
}

} // namespace

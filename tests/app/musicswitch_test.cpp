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

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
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

// A session on the virtual console with the real player, its file checked, rendering nowhere.
class MusicSession : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString previous = QDir::currentPath();
    VirtualConsole console { TimeOfDay { 9, 0, 0, 0 } };
    music::FluidMusic music { nullptr,
        qEnvironmentVariable("SUMSTACK_RUN_DIR").toStdString() + "/Sumstack.mid" };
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
};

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
    bool ran = false;
    session->Play().SetGameRunner([&] {
        ran = true;
        std::vector<float> buffer(Buffer);
        for (size_t at = 0; at < size_t(2 * Rate) && !firstSound; at += Buffer) {
            std::fill(buffer.begin(), buffer.end(), 0.0f);
            music.MixInto(buffer);
            for (size_t i = 0; i < Buffer && !firstSound; ++i)
                if (std::fabs(buffer[i]) > 0.0001f)
                    firstSound = at + i;
        }
    });
    session->State().operation = Operation::Adding;
    session->State().level = 1;
    session->ShowPlayWindow();
    QElapsedTimer clock;
    clock.start();
    while (!ran && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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

// Fails when switching the music off makes the synthesizer.
TEST_F(MusicSession, switchingOffMakesNothing)
{
    session->State().musicOn = 1;
    session->Menu().MusicButton()->click(); // from on to off
    ASSERT_EQ(session->State().musicOn, 0);
    EXPECT_FALSE(music.Prepared());
}

} // namespace

// The background music over whole games of a session on the virtual console, offscreen:
// every Play, Stop and Rewind written down with the time of day it was made at, against
// the sequence the game's rules give, from the start of the game until well after its end.
#include "app/session.h"
#include "app/startdialog/startdialog.h"
#include "play/playwindow.h"
#include "tests/play/windowfixture.h"
#include "tests/support/virtualconsole.h"
#include "tools/harness/autoplayer.h"
#include "ui/chooser/levelchooser.h"
#include "ui/mainmenu/mainmenu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace sumstack;
using sumstack::app::Session;
using sumstack::engine::TimeOfDay;
using sumstack::testing::RecordingMusic;
using sumstack::testing::VirtualConsole;

// How a game is left: Exit pressed, or the play window no longer the active window;
// GameOver: nobody plays, the well fills up, then Exit is pressed.
enum class End { Exit, Deactivate, GameOver };

struct Game {
    TimeOfDay start; // the clock is set to this as the game is chosen
    uint8_t musicOn;
    End end;
    int endAfterSeconds; // Exit or deactivation this long after the start
    int level = 1;
};

// A call as the music received it. second -1 in an expected call: at any time.
struct Call {
    int hour, minute, second;
    std::string call;
};

std::string Format(const Call& c)
{
    char text[32];
    if (c.second < 0)
        std::snprintf(text, sizeof text, "any time %s", c.call.c_str());
    else
        std::snprintf(
            text, sizeof text, "%02d:%02d:%02d %s", c.hour, c.minute, c.second, c.call.c_str());
    return text;
}

int SecondsOfDay(const Call& c) { return (c.hour * 60 + c.minute) * 60 + c.second; }

struct MusicCase {
    const char* name;
    std::vector<Game> games;
    std::vector<Call> expected;
};

class SessionMusic : public ::testing::TestWithParam<MusicCase> {
protected:
    QTemporaryDir folder;
    QString previous = QDir::currentPath();
    VirtualConsole console { TimeOfDay { 9, 0, 0, 0 } };
    RecordingMusic music;
    std::unique_ptr<Session> session;
    std::optional<harness::AutoPlayer> player;
    std::vector<Call> trace;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        ASSERT_TRUE(QFile::copy(
            qEnvironmentVariable("SUMSTACK_DEFAULT_DATAFILE"), folder.filePath("sumstack.dat")));
        session = std::make_unique<Session>(
            Session::Devices { &console, &music, {}, QSize(1024, 768) });
        ASSERT_FALSE(session->Load().has_value());
        ASSERT_FALSE(session->CreateWindows().has_value());
        session->Dialog().hide();
        music.listener = [this](const std::string& call) {
            const TimeOfDay t = console.LocalTime();
            trace.push_back({ t.hour, t.minute, t.second, call });
        };
        console.OnMessages([this] {
            if (player)
                player->Steer();
        });
    }
    void TearDown() override
    {
        console.OnMessages({});
        session.reset();
        QDir::setCurrent(previous);
    }

    void SetClock(TimeOfDay to)
    {
        const TimeOfDay now = console.LocalTime();
        auto ms = [](TimeOfDay t) {
            return ((int64_t(t.hour) * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
        };
        console.ShiftTimeOfDay(ms(to) - ms(now));
    }

    // Chooses the game as the level chooser does and waits for it to end.
    void Play(const Game& game)
    {
        AppState& state = session->State();
        state.operation = Operation::Adding;
        state.level = int16_t(game.level);
        state.musicOn = game.musicOn;
        player.reset();
        if (game.end != End::GameOver) {
            player.emplace(
                session->GetEngine(), [this] { return console.Now(); }, 20);
            player->DropFromRow(1);
        }
        SetClock(game.start);
        play::PlayWindow& window = session->Play();
        const uint64_t endAt = console.Now() + uint64_t(game.endAfterSeconds) * 1000;
        if (game.end != End::Deactivate) {
            console.At(endAt,
                [&window] { window.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click(); });
        } else if (game.end == End::Deactivate) {
            console.At(endAt, [&window] {
                QEvent deactivate(QEvent::WindowDeactivate);
                QCoreApplication::sendEvent(&window, &deactivate);
            });
        }
        // A game that does not end as it should still ends, for the trace to show.
        console.At(endAt + 1800000, [&window] { window.RequestExit(); });
        // As the level chooser leaves for the game: the other windows closed, the chooser
        // in front, then hidden as the play window opens.
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown->isVisible() && shown != static_cast<QWidget*>(&session->Menu()))
                shown->hide();
        session->ShowLevelChooser();
        Settle();
        session->Chooser().hide();
        const uint64_t shownAt = console.Now();
        session->ShowPlayWindow();
        QElapsedTimer clock;
        clock.start();
        bool started = false;
        while (clock.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            started = started || console.Now() > shownAt; // the game has waited
            if (started && !window.isVisible())
                break;
        }
        player.reset();
        ASSERT_FALSE(window.isVisible()) << "the game did not end";
        // The windows that come after a game settle (the high-score window in front).
        Settle();
    }

    static void Settle()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST_P(SessionMusic, playsStopsAndRewindsAsTheGameGoes)
{
    for (const Game& game : GetParam().games)
        Play(game);
    // Ten minutes after the last game, outside any game: nothing more may happen.
    session->GetConsole().PumpDelay(600000);

    std::vector<std::string> calls, expectedCalls;
    for (const Call& c : trace)
        calls.push_back(c.call);
    for (const Call& c : GetParam().expected)
        expectedCalls.push_back(c.call);
    std::string written;
    for (const Call& c : trace)
        written += Format(c) + "\n";
    ASSERT_EQ(calls, expectedCalls) << written;
    // A call is made at its second or within the second after (the falling number is
    // redrawn at least once a second at level 1).
    for (size_t i = 0; i < trace.size(); ++i) {
        const Call& want = GetParam().expected[i];
        if (want.second < 0)
            continue;
        const int late = SecondsOfDay(trace[i]) - SecondsOfDay(want);
        EXPECT_TRUE(late >= 0 && late <= 1)
            << "call " << i << ": " << Format(trace[i]) << ", expected " << Format(want);
    }
}

// Play at the start; Stop, Rewind, Play at each restart; Stop, Rewind when Exit is
// pressed or the window is deactivated, when the engine declares the game over, once the
// game has returned, and when the window hides and so stops being the active window.
INSTANTIATE_TEST_SUITE_P(Games, SessionMusic,
    ::testing::Values(
        // Restarted when more than 290 s have passed: at 10:04:51 and then at 10:09:42.
        MusicCase { "tenMinutesStartsThePieceThreeTimes",
            { { { 10, 0, 0, 0 }, 1, End::Exit, 600 } },
            { { 10, 0, 0, "play" }, { 10, 4, 51, "stop" }, { 10, 4, 51, "rewind" },
                { 10, 4, 51, "play" }, { 10, 9, 42, "stop" }, { 10, 9, 42, "rewind" },
                { 10, 9, 42, "play" }, { 10, 10, 0, "stop" }, { 10, 10, 0, "rewind" },
                { 10, 10, 0, "stop" }, { 10, 10, 0, "rewind" }, { 10, 10, 0, "stop" },
                { 10, 10, 0, "rewind" } } },
        // The second game finds the piece rewound and starts it from the beginning.
        MusicCase { "exitThenANewGameStartsFromTheBeginning",
            { { { 10, 0, 0, 0 }, 1, End::Exit, 30 }, { { 10, 20, 0, 0 }, 1, End::Exit, 30 } },
            { { 10, 0, 0, "play" }, { 10, 0, 30, "stop" }, { 10, 0, 30, "rewind" },
                { 10, 0, 30, "stop" }, { 10, 0, 30, "rewind" }, { 10, 0, 30, "stop" },
                { 10, 0, 30, "rewind" }, { 10, 20, 0, "play" }, { 10, 20, 30, "stop" },
                { 10, 20, 30, "rewind" }, { 10, 20, 30, "stop" }, { 10, 20, 30, "rewind" },
                { 10, 20, 30, "stop" }, { 10, 20, 30, "rewind" } } },
        // Once, after 290 s counted across the hour, and not at 11:00.
        MusicCase { "acrossTheHourRestartsOnce", { { { 10, 58, 0, 0 }, 1, End::Exit, 360 } },
            { { 10, 58, 0, "play" }, { 11, 2, 51, "stop" }, { 11, 2, 51, "rewind" },
                { 11, 2, 51, "play" }, { 11, 4, 0, "stop" }, { 11, 4, 0, "rewind" },
                { 11, 4, 0, "stop" }, { 11, 4, 0, "rewind" }, { 11, 4, 0, "stop" },
                { 11, 4, 0, "rewind" } } },
        MusicCase { "musicOffPlaysNothing", { { { 10, 0, 0, 0 }, 0, End::Exit, 600 } }, {} },
        // The game ends at its next step after the deactivation.
        MusicCase { "deactivationStopsIt", { { { 10, 0, 0, 0 }, 1, End::Deactivate, 100 } },
            { { 10, 0, 0, "play" }, { 10, 1, 40, "stop" }, { 10, 1, 40, "rewind" },
                { 0, 0, -1, "stop" }, { 0, 0, -1, "rewind" }, { 0, 0, -1, "stop" },
                { 0, 0, -1, "rewind" } } },
        // Nobody plays at level 20: the engine declares the game over, Exit leaves it.
        MusicCase { "gameOverStopsIt", { { { 10, 0, 0, 0 }, 1, End::GameOver, 600, 20 } },
            { { 10, 0, 0, "play" }, { 0, 0, -1, "stop" }, { 0, 0, -1, "rewind" },
                { 10, 10, 0, "stop" }, { 10, 10, 0, "rewind" }, { 10, 10, 0, "stop" },
                { 10, 10, 0, "rewind" }, { 10, 10, 0, "stop" }, { 10, 10, 0, "rewind" } } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

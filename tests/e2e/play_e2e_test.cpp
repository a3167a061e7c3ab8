// The real play window under Xvfb with a window manager: its outer frame in each mode,
// keys sent through the X server, closing through the window manager and switching to
// another window.

#include "tests/support/xserver.h"

#include <QRect>

#include <gtest/gtest.h>

using sumstack::testing::XServer;

namespace {

const QString Title = QStringLiteral("Sumstack 3.1 Play         ");

struct PlayWindowE2e : ::testing::Test {
    XServer x { true };
    QProcess probe;
    QString window;

    void SetUp() override { ASSERT_TRUE(x.Running()) << x.Error().toStdString(); }

    void TearDown() override
    {
        if (probe.state() != QProcess::NotRunning) {
            probe.kill();
            probe.waitForFinished(3000);
        }
    }

    void Start(const char* height, const char* mode)
    {
        probe.setProcessEnvironment(x.Environment());
        probe.start(qEnvironmentVariable("PLAY_WINDOW_PROBE"), { height, mode });
        ASSERT_TRUE(probe.waitForStarted()) << probe.errorString().toStdString();
        window = x.WaitForWindow(Title, 20000);
        ASSERT_FALSE(window.isEmpty()) << "no play window appeared";
    }

    std::string Finish()
    {
        EXPECT_TRUE(probe.waitForFinished(30000)) << "the program did not end";
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(probe.exitCode(), 0);
        return probe.readAllStandardOutput().toStdString();
    }
};

struct FrameCase {
    const char* height;
    const char* mode;
    QRect frame;
};

class FrameTest : public PlayWindowE2e, public ::testing::WithParamInterface<FrameCase> { };

// Left, Top, Width and Height of the layout are the outer frame, title bar included.
TEST_P(FrameTest, outerFrameHasTheLayoutsPlace)
{
    Start(GetParam().height, GetParam().mode);
    EXPECT_EQ(x.WaitForFrame(window, GetParam().frame), GetParam().frame) << x.Describe(window);
    probe.kill();
}

INSTANTIATE_TEST_SUITE_P(Modes, FrameTest,
    ::testing::Values(FrameCase { "480", "partial", QRect(10, 0, 621, 453) },
        FrameCase { "600", "partial", QRect(32, 0, 736, 572) },
        FrameCase { "768", "partial", QRect(128, 48, 768, 653) },
        FrameCase { "768", "full", QRect(0, 0, 1024, 768) }));

// Keys typed on the keyboard reach the game's flags; X ends the game and the program.
TEST_F(PlayWindowE2e, keysSetTheFlagsAndXEndsTheGame)
{
    Start("600", "partial");
    ASSERT_TRUE(x.TypeKeys(window, { "Left", "Right", "Down", "p", "space", "x" }))
        << "the play window never became the active window";
    const std::string out = Finish();
    EXPECT_EQ(out, "left=1 right=1 drop=1 other=1 paused=1 exit=1 deactivated=0\n");
}

// With a Russian group active and a Latin one second, as pupils who write Russian have
// it, the keys labelled P and X type Cyrillic letters; they still pause and end the game.
TEST_F(PlayWindowE2e, russianLayoutKeysLabelledPAndXPauseAndEnd)
{
    x.Tool("setxkbmap", { "-layout", "ru,us" });
    ASSERT_NE(x.Tool("setxkbmap", { "-query" }).indexOf("ru,us"), -1) << "setxkbmap failed";
    Start("600", "partial");
    // The symbols of the active (Russian) group on the keys labelled P and X.
    ASSERT_TRUE(x.TypeKeys(window, { "Cyrillic_ze", "Cyrillic_che" }))
        << "the play window never became the active window";
    const std::string out = Finish();
    EXPECT_EQ(out, "left=0 right=0 drop=0 other=0 paused=1 exit=1 deactivated=0\n");
}

// The Latin group comes from the server's map: with a German group second, the key at
// keycode 52 (Z on a US board) carries the German Y, which opens the instructions and so
// pauses, besides being an other key; a US map would read Z and not pause.
TEST_F(PlayWindowE2e, latinGroupIsReadFromTheServersKeymap)
{
    x.Tool("setxkbmap", { "-layout", "ru,de" });
    ASSERT_NE(x.Tool("setxkbmap", { "-query" }).indexOf("ru,de"), -1) << "setxkbmap failed";
    Start("600", "partial");
    ASSERT_TRUE(x.TypeKeys(window, { "Cyrillic_ya", "Cyrillic_che" }))
        << "the play window never became the active window";
    const std::string out = Finish();
    EXPECT_EQ(out, "left=0 right=0 drop=0 other=1 paused=1 exit=1 deactivated=0\n");
}

// Closing through the window manager (its close button, its menu, its close key) asks the
// game to leave.
TEST_F(PlayWindowE2e, closingThroughTheWindowManagerEndsTheGame)
{
    Start("600", "partial");
    ASSERT_TRUE(x.Activate(window)) << "the play window never became the active window";
    ASSERT_TRUE(x.RequestClose(window));
    const std::string out = Finish();
    EXPECT_NE(out.find("exit=1"), std::string::npos) << out;
}

// Switching to another window ends the game.
TEST_F(PlayWindowE2e, switchingToAnotherWindowEndsTheGame)
{
    Start("600", "partial");
    ASSERT_TRUE(x.Activate(window)) << "the play window never became the active window";
    QProcess other;
    other.setProcessEnvironment(x.Environment());
    other.start("xmessage", { "-title", "other", "another window" });
    const QString otherWindow = x.WaitForWindow("other");
    EXPECT_FALSE(otherWindow.isEmpty()) << "the other window did not appear";
    EXPECT_TRUE(x.Activate(otherWindow)) << "the other window never became the active window";
    const std::string out = Finish();
    other.kill();
    other.waitForFinished(2000);
    EXPECT_NE(out.find("exit=0 deactivated=1"), std::string::npos) << out;
}

} // namespace

// The real play window under Xvfb with a window manager: its outer frame in each mode,
// keys sent through the X server, closing through the window manager and switching to
// another window.

#include "tests/support/xserver.h"

#include <QElapsedTimer>
#include <QRect>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

using sumstack::testing::XServer;

namespace {

const QString Title = QStringLiteral("Sumstack 3.1 Play         ");

int Field(const QString& text, const QString& label)
{
    const QRegularExpression re(
        QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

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

    // The window's outer frame as the X server has it: the client area plus the frame the
    // window manager drew around it.
    QRect OuterFrame() const
    {
        const QString info = x.Tool("xwininfo", { "-id", window });
        const QString extents = x.Tool("xprop", { "-id", window, "_NET_FRAME_EXTENTS" });
        int l = 0, r = 0, t = 0, b = 0;
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
        if (m.hasMatch())
            l = m.captured(1).toInt(), r = m.captured(2).toInt(), t = m.captured(3).toInt(),
            b = m.captured(4).toInt();
        return QRect(Field(info, "Absolute upper-left X") - l,
            Field(info, "Absolute upper-left Y") - t, Field(info, "Width") + l + r,
            Field(info, "Height") + t + b);
    }

    // Waits until the frame has the wanted place; returns the last one seen.
    QRect SettledFrame(const QRect& wanted) const
    {
        QElapsedTimer clock;
        clock.start();
        QRect seen;
        while (clock.elapsed() < 5000) {
            seen = OuterFrame();
            if (seen == wanted)
                break;
            QThread::msleep(100);
        }
        return seen;
    }

    void Activate() const
    {
        x.Tool("xdotool", { "windowactivate", "--sync", window });
        QThread::msleep(200);
    }

    std::string Finish()
    {
        EXPECT_TRUE(probe.waitForFinished(10000)) << "the program did not end";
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
    EXPECT_EQ(SettledFrame(GetParam().frame), GetParam().frame);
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
    Activate();
    x.Tool("xdotool", { "key", "--delay", "50", "Left", "Right", "Down", "p", "space", "x" });
    const std::string out = Finish();
    EXPECT_EQ(out, "left=1 right=1 drop=1 other=1 paused=1 exit=1 deactivated=0\n");
}

// Closing through the window manager asks the game to leave.
TEST_F(PlayWindowE2e, closingThroughTheWindowManagerEndsTheGame)
{
    Start("600", "partial");
    Activate();
    x.Tool("xdotool", { "key", "alt+F4" });
    const std::string out = Finish();
    EXPECT_NE(out.find("exit=1"), std::string::npos) << out;
}

// Switching to another window ends the game.
TEST_F(PlayWindowE2e, switchingToAnotherWindowEndsTheGame)
{
    Start("600", "partial");
    Activate();
    QProcess other;
    other.setProcessEnvironment(x.Environment());
    other.start("xmessage", { "-title", "other", "another window" });
    const QString otherWindow = x.WaitForWindow("other");
    if (!otherWindow.isEmpty())
        x.Tool("xdotool", { "windowactivate", otherWindow });
    const std::string out = Finish();
    other.kill();
    other.waitForFinished(2000);
    EXPECT_NE(out.find("exit=0 deactivated=1"), std::string::npos) << out;
}

} // namespace

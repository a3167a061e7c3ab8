// The real program under Xvfb with openbox on each screen class: in partial screen the
// outer frames (title bar and border included) of the high-score and information windows,
// and of the main menu after the start-up dialog switched from full to partial screen.

#include "tests/support/menupath.h"
#include "tests/support/programfixture.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <ostream>

// Frames in failure messages as left,top width x height.
void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.left() << "," << r.top() << " " << r.width() << "x" << r.height();
}

namespace {

using namespace sumstack::testing;

const QString ScoresTitle = QStringLiteral("Sumstack 3.1 High Scores");
const QString InfoTitle = QStringLiteral("Sumstack 3.1 Info");

// The real program on a screen of the given size, started with the default data file in
// English and the given screen-mode byte.
struct FramedProgram {
    XServer x;
    QTemporaryDir folder;
    QProcess program;

    explicit FramedProgram(QSize screen)
        : x(true, false, screen)
    {
        QProcessEnvironment env = x.Environment();
        env.insert("SDL_AUDIODRIVER", "dummy");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder.path());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
    }

    ~FramedProgram()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(3000);
        }
    }

    bool Start(int screenMode)
    {
        if (!LayOutRunFolder(folder.path(), 1, char(screenMode)))
            return false;
        program.start(Binary());
        return program.waitForStarted();
    }

    // The start-up dialog, active in front; an empty string when it did not come.
    QString Dialog()
    {
        const QString dialog = x.WaitForWindow(DialogTitle, 20000);
        return !dialog.isEmpty() && Activate(x, dialog) ? dialog : QString();
    }

    // The main menu, active, after a typed key left the dialog.
    QString MainMenuAfterDialog()
    {
        if (Dialog().isEmpty())
            return {};
        Keys(x, { "Return" });
        const QString menu = x.WaitForWindow(MainMenuTitle, 20000);
        return !menu.isEmpty() && Activate(x, menu) ? menu : QString();
    }

    // Alt and a button's letter in the main menu, until the window of that title is shown.
    QString OpenFromMainMenu(const QString& menu, const QString& key, const QString& title)
    {
        // The key is sent again only while no window came: once the window shows, a second
        // key would reach that window instead of the menu.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!Activate(x, menu))
                return {};
            Keys(x, { key });
            const QString window = x.WaitForWindow(title, 8000);
            if (!window.isEmpty())
                return WaitForActive(x, window, 20000) ? window : QString();
        }
        return {};
    }
};

struct ClassCase {
    QSize screen;
    QRect scores; // left, top, width, height of the outer frame
    QRect info;
    QRect menu;
};

// The Parts' partial-screen places: the high-score window round(W x 0.95) x round(H x 0.9)
// (0.77 x 0.85 on the 768 class) centred and 10 higher; the information window at 25,2 as
// 595 x 450, at 40,1 as 720 x 570, and on the 768 class on the main menu's place, 3 pixels
// narrower and lower than it; the main menu round(W x 0.9) x round(H x 0.9) (0.75 x 0.85).
const ClassCase Classes[] = {
    { QSize(640, 480), QRect(16, 14, 608, 432), QRect(25, 2, 595, 450), QRect(32, 14, 576, 432) },
    { QSize(800, 600), QRect(20, 20, 760, 540), QRect(40, 1, 720, 570), QRect(40, 20, 720, 540) },
    { QSize(1024, 768), QRect(118, 48, 788, 653), QRect(128, 48, 765, 650),
        QRect(128, 48, 768, 653) },
};

void PrintTo(const ClassCase& c, std::ostream* out)
{
    *out << c.screen.width() << "x" << c.screen.height();
}

class PartialFrames : public ::testing::TestWithParam<ClassCase> { };

// Started in partial screen: the high-score window from the High Scores button and the
// information window from the Info button stand on their frames.
TEST_P(PartialFrames, highScoreAndInformationWindows)
{
    const ClassCase& c = GetParam();
    FramedProgram run(c.screen);
    ASSERT_TRUE(run.x.Running()) << run.x.Error().toStdString();
    ASSERT_TRUE(run.Start(2));
    const QString menu = run.MainMenuAfterDialog();
    ASSERT_FALSE(menu.isEmpty()) << "no active main menu";

    const QString scores = run.OpenFromMainMenu(menu, "alt+h", ScoresTitle);
    ASSERT_FALSE(scores.isEmpty()) << "High Scores opened no active window";
    EXPECT_EQ(run.x.WaitForFrame(scores, c.scores), c.scores) << run.x.Describe(scores);
    Keys(run.x, { "Escape" });
    ASSERT_TRUE(WaitForActive(run.x, menu)) << "leaving the scores did not bring the menu back";

    const QString info = run.OpenFromMainMenu(menu, "alt+i", InfoTitle);
    ASSERT_FALSE(info.isEmpty()) << "Info opened no active window";
    EXPECT_EQ(run.x.WaitForFrame(info, c.info), c.info) << run.x.Describe(info);
    Keys(run.x, { "Escape" });
}

// Waits until the window is the top of the window manager's stacking, so that a click in
// it reaches it and not a window still being raised over it; false when it never is.
bool OnTop(const XServer& x, const QString& window)
{
    const QString id = QStringLiteral("0x") + QString::number(window.toULongLong(), 16);
    QElapsedTimer clock;
    clock.start();
    do {
        const QString stacking = x.Tool("xprop", { "-root", "_NET_CLIENT_LIST_STACKING" });
        if (stacking.trimmed().endsWith(id))
            return true;
        QThread::msleep(50);
    } while (clock.elapsed() < 10000);
    return false;
}

// Started in full screen, the dialog's screen button switches to partial screen: the main
// menu stands on its partial frame, title bar on the screen, with the dialog in front.
TEST_P(PartialFrames, mainMenuAfterTheDialogsSwitch)
{
    const ClassCase& c = GetParam();
    FramedProgram run(c.screen);
    ASSERT_TRUE(run.x.Running()) << run.x.Error().toStdString();
    ASSERT_TRUE(run.Start(1));
    const QString dialog = run.Dialog();
    ASSERT_FALSE(dialog.isEmpty()) << "no active start-up dialog";
    // The click goes to fixed client coordinates: the dialog must stand where it ends up,
    // and stand on top (not below the main menu, still being stacked).
    ASSERT_TRUE(run.x.SettledFrame(dialog).isValid()) << "the dialog's frame never settled";
    ASSERT_TRUE(OnTop(run.x, dialog)) << "the dialog never came to the top";
    // The screen button "&Reduce screen" at 192,296, 153 x 29 in the dialog's client area.
    run.x.Tool("xdotool", { "mousemove", "--window", dialog, "268", "310" });
    run.x.Tool("xdotool", { "click", "1" });
    const QString menu = run.x.WaitForWindow(MainMenuTitle, 20000);
    ASSERT_FALSE(menu.isEmpty());
    EXPECT_EQ(run.x.WaitForFrame(menu, c.menu), c.menu) << run.x.Describe(menu);
    EXPECT_TRUE(WaitForActive(run.x, dialog)) << "the dialog must end the switch in front";
}

INSTANTIATE_TEST_SUITE_P(Classes, PartialFrames, ::testing::ValuesIn(Classes),
    [](const auto& info) { return std::to_string(info.param.screen.height()); });

} // namespace

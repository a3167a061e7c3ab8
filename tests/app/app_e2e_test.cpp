#include "tests/app/programfixture.h"
#include "tests/support/menupath.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace t = sumstack::testing;

namespace {

using namespace sumstack::testing;

struct AppFixture : ProgramFixture {
    // The game over, the high-score window opens; Enter leaves it for the main menu. A
    // game that made the list asks first whether to leave without a name; Enter answers
    // Yes.
    void LeaveHighScores()
    {
        const QString scores = WaitForShown("Sumstack 3.1 High Scores");
        ASSERT_FALSE(scores.isEmpty()) << "no high-score window appeared";
        x.Tool("xdotool", { "windowactivate", "--sync", scores });
        ASSERT_TRUE(WaitForActive(scores));
        x.Tool("xdotool", { "key", "--window", scores, "Return" });
        for (int answer = 0; answer < 3; ++answer) {
            QThread::msleep(700);
            if (WaitForShown("Sumstack 3.1 High Scores", 0).isEmpty())
                return;
            x.Tool("xdotool", { "key", "--window", ActiveWindow(), "Return" });
        }
    }

    // After a game the main menu is in front again; closing it ends the program.
    void CloseMainMenu()
    {
        const QString menu = WaitForShown(t::MainMenuTitle);
        ASSERT_FALSE(menu.isEmpty());
        ASSERT_TRUE(t::WaitForActive(x, menu)) << "the main menu did not come to the front";
        t::Keys(x, { "alt+F4" });
    }

    // Waits for the error box, reads nothing from it but its existence, and dismisses it.
    void DismissErrorBox()
    {
        const QString box = x.WaitForWindow("Application Error");
        ASSERT_FALSE(box.isEmpty()) << "no error box appeared";
        x.Tool("xdotool", { "windowactivate", "--sync", box });
        x.Tool("xdotool", { "key", "--window", box, "Return" });
    }
};

// Without its data file the program must stop before any window, with exit code 1.
TEST_F(AppFixture, missingDataFileStopsWithExitCodeOne)
{
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    DismissErrorBox();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_FALSE(QFile::exists(folder.filePath("sumstack.dat"))) << "nothing may be written";
    EXPECT_TRUE(x.WaitForWindow("Sumstack 3.1 Play         ", 300).isEmpty());
}

// Without its music the program stops while it builds its windows, with exit code 1, and
// the data file is not written.
TEST_F(AppFixture, missingMusicStopsWithExitCodeOne)
{
    const QByteArray bytes = DefaultDataFile();
    WriteDataFile(bytes);
    ASSERT_TRUE(QFile::remove(folder.filePath("Sumstack.mid")));
    WriteCounter writes(folder.path());
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    DismissErrorBox();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(writes.Writes("sumstack.dat"), 0);
    EXPECT_EQ(ReadFile(folder.filePath("sumstack.dat")), bytes);
    EXPECT_TRUE(WaitForShown(DialogTitle, 300).isEmpty()) << "no dialog without music";
}

TEST_F(AppFixture, shortDataFileStopsAndIsLeftAlone)
{
    const QByteArray shortFile = DefaultDataFile().left(2230);
    ASSERT_EQ(shortFile.size(), 2230);
    WriteDataFile(shortFile);
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    DismissErrorBox();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 1);
    QFile f(folder.filePath("sumstack.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), shortFile);
}

// A normal run ends with exit code 0 and writes the data file back at its fixed size.
TEST_F(AppFixture, normalRunSavesTheDataFile)
{
    QByteArray bytes = DefaultDataFile();
    ASSERT_EQ(bytes.size(), 2231);
    bytes.append(QByteArray(769, 'x')); // a longer file is cut back to one record
    bytes[3] = 7;
    WriteDataFile(bytes);
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    const QString window = PlayFromStart(1);
    ASSERT_FALSE(window.isEmpty());
    // The title the window manager shows is the game's own, with nothing appended.
    EXPECT_EQ(x.Tool("xprop", { "-id", window, "_NET_WM_NAME" }).trimmed(),
        "_NET_WM_NAME(UTF8_STRING) = \"Sumstack 3.1 Play         \"");
    x.Tool("xdotool", { "windowactivate", "--sync", window });
    QThread::msleep(300);
    x.Tool("xdotool", { "key", "--window", window, "Left", "Right", "Down", "x" });
    LeaveHighScores();
    CloseMainMenu();
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
    QFile f(folder.filePath("sumstack.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    ASSERT_EQ(saved.size(), 2231);
    EXPECT_EQ(saved[3], char(1));
    EXPECT_EQ(saved.mid(5), bytes.mid(5, 2231 - 5));
}

// The client area's top-left corner on the screen.
QPoint ClientOrigin(const XServer& x, const QString& window)
{
    const QString info = x.Tool("xwininfo", { "-id", window });
    auto number = [&](const QString& label) {
        const int at = info.indexOf(label);
        return at < 0 ? -1 : info.mid(at + label.size()).section('\n', 0, 0).trimmed().toInt();
    };
    return { number("Absolute upper-left X:"), number("Absolute upper-left Y:") };
}

// Whether any pixel of the rectangle is not black.
bool AnyColour(const QImage& screen, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((screen.pixel(x, y) & 0xFFFFFF) != 0)
                return true;
    return false;
}

// Dropped cubes land at the foot of the middle column and stay there on the screen: the
// real program with its real window, engine and painting plays.
TEST_F(AppFixture, droppedCubesLandAtTheFootOfTheWell)
{
    WriteDataFile(DefaultDataFile()); // partial screen on the 1024x768 screen
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    const QString window = PlayFromStart(1);
    ASSERT_FALSE(window.isEmpty());
    x.Tool("xdotool", { "windowactivate", "--sync", window });
    QThread::msleep(500);
    const QPoint origin = ClientOrigin(x, window);
    ASSERT_GE(origin.x(), 0);
    // The well surface of the 768 partial case lies at 211,33 of the client area, in cells
    // of 41 x 29: column 5, rows 17 to 19.
    const QRect foot(
        origin + QPoint(211 + 4 * 41 + 8, 33 + 16 * 29 + 8), QSize(41 - 16, 3 * 29 - 16));
    const QImage before = x.Screenshot();
    ASSERT_FALSE(before.isNull());
    EXPECT_FALSE(AnyColour(before, foot)) << "the well must start empty";

    for (int cube = 0; cube < 3; ++cube) {
        x.Tool("xdotool", { "key", "--window", window, "Down" });
        QThread::msleep(1500); // the next cube enters at the next fall step
    }
    EXPECT_TRUE(AnyColour(x.Screenshot(), foot)) << "no cube landed at the foot of the well";

    x.Tool("xdotool", { "key", "--window", window, "x" });
    LeaveHighScores();
    CloseMainMenu();
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace

#include "tests/support/menupath.h"
#include "tests/support/programfixture.h"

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
    // The game over, the high-score window opens; Escape leaves it for the main menu. A
    // game that made the list asks first whether to leave without a name; Enter answers
    // Yes. (Escape, not Enter: a key that reaches the main menu while the window manager
    // still hands the focus over must not press the main menu's focused button.)
    void LeaveHighScores()
    {
        const QString scores = WaitForShown("Sumstack 3.1 High Scores");
        ASSERT_FALSE(scores.isEmpty()) << "no high-score window appeared";
        x.Tool("xdotool", { "windowactivate", "--sync", scores });
        ASSERT_TRUE(WaitForActive(scores));
        x.Tool("xdotool", { "key", "--window", scores, "Escape" });
        for (int answer = 0; answer < 3; ++answer) {
            QThread::msleep(700);
            if (WaitForShown("Sumstack 3.1 High Scores", 0).isEmpty())
                return;
            // Only to the window or its question: Enter on the main menu would press its
            // focused button.
            const QString active = ActiveWindow();
            if (active == WaitForShown(t::MainMenuTitle, 0))
                return;
            x.Tool("xdotool", { "key", "--window", active, "Return" });
        }
    }

    // After a game the main menu is in front again; closing it ends the program.
    void CloseMainMenu()
    {
        const QString menu = WaitForShown(t::MainMenuTitle);
        ASSERT_FALSE(menu.isEmpty());
        ASSERT_TRUE(t::WaitForActive(x, menu)) << "the main menu did not come to the front";
        ASSERT_TRUE(x.RequestClose(menu));
    }

    // Waits for the error box, reads nothing from it but its existence, and dismisses it.
    void DismissErrorBox()
    {
        const QString box = x.WaitForWindow("Application Error");
        ASSERT_FALSE(box.isEmpty()) << "no error box appeared";
        ASSERT_TRUE(x.Activate(box)) << "the error box never became the active window";
        ASSERT_TRUE(x.RequestClose(box));
    }
};

// A player's data file unlike the default one in all but the language (the way through
// the menus is typed in English): full screen, Sophisticated colours, odd bytes at 3 and 4
// and in the reserved block, and a first row of its own in each table (score 40, "Femke",
// level 3), followed by a tail to cut off.
QByteArray PlayersDataFile()
{
    QByteArray bytes = DefaultDataFile();
    if (bytes.size() != 2231)
        return {};
    bytes[0] = 1;
    bytes[1] = 1;
    bytes[2] = 2;
    bytes[3] = 7;
    bytes[4] = 0;
    for (int i = 5; i < 1031; ++i)
        bytes[i] = char((i * 37 + 11) & 0xFF);
    for (int table = 0; table < 4; ++table) {
        const int row = 1031 + table * 300;
        const QByteArray entry = QByteArray("\x28\x00\x05", 3) + "Femke" + QByteArray(15, '\0')
            + QByteArray("\x03\x00", 2);
        bytes.replace(row, 25, entry);
    }
    bytes.append(QByteArray(769, 'x'));
    return bytes;
}

// Started where there is no graphical desktop (a console, a remote shell), the program
// must say why it cannot run, in one line, and end with exit code 1 before it touches
// anything; not abort.
TEST(NoDesktopTest, programSaysItNeedsADesktopAndEndsWithOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray data = DefaultDataFile();
    ASSERT_EQ(data.size(), 2231);
    {
        QFile f(folder.filePath("sumstack.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(name);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder.path());
    program.start(Binary());
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(program.readAllStandardError().toStdString(),
        "sumstack: needs a graphical desktop (DISPLAY or WAYLAND_DISPLAY)\n");
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
    QFile f(folder.filePath("sumstack.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), data);
}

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

// What is done to "Sumstack.mid" before the start: removed, or its bytes replaced.
struct MusicDamage {
    const char* name;
    bool remove;
    QByteArray (*damage)(const QByteArray& piece);
};

class BrokenMusic : public AppFixture, public ::testing::WithParamInterface<MusicDamage> { };

// Without its music, or with a file that is no standard MIDI file, the program stops
// while it builds its windows, with the error box and exit code 1, and the data file is
// not written.
TEST_P(BrokenMusic, stopsWithExitCodeOne)
{
    const QByteArray bytes = DefaultDataFile();
    WriteDataFile(bytes);
    const QString piece = folder.filePath("Sumstack.mid");
    if (GetParam().remove) {
        ASSERT_TRUE(QFile::remove(piece));
    } else {
        const QByteArray damaged = GetParam().damage(ReadFile(piece));
        QFile f(piece);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(damaged), damaged.size());
    }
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

INSTANTIATE_TEST_SUITE_P(Music, BrokenMusic,
    ::testing::Values(MusicDamage { "missing", true, nullptr },
        // cut in the middle of its first track
        MusicDamage { "truncated", false, [](const QByteArray& p) { return p.left(40); } },
        // a RIFF header where "MThd" belongs
        MusicDamage { "wrongHeader", false,
            [](const QByteArray& p) { return QByteArray("RIFF") + p.mid(4); } }),
    [](const auto& info) { return std::string(info.param.name); });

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

// A normal run ends with exit code 0 and writes back the player's file as it was read:
// settings, reserved block and tables, at its fixed size with 1 at offsets 3 and 4.
TEST_F(AppFixture, normalRunSavesThePlayersDataFile)
{
    const QByteArray bytes = PlayersDataFile();
    ASSERT_EQ(bytes.size(), 3000);
    WriteDataFile(bytes);
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    const QString window = PlayFromStart(1);
    ASSERT_FALSE(window.isEmpty());
    // The title the window manager shows is the game's own, with nothing appended.
    EXPECT_EQ(x.Tool("xprop", { "-id", window, "_NET_WM_NAME" }).trimmed(),
        "_NET_WM_NAME(UTF8_STRING) = \"Sumstack 3.1 Play         \"");
    EXPECT_TRUE(x.TypeKeys(window, { "Left", "Right", "Down" }))
        << "the play window never became the active window";
    ASSERT_TRUE(x.RequestClose(window));
    LeaveHighScores();
    CloseMainMenu();
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    QFile f(folder.filePath("sumstack.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray expected = bytes.left(2231);
    expected[3] = 1;
    expected[4] = 1;
    EXPECT_EQ(f.readAll().toHex().toStdString(), expected.toHex().toStdString());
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
    const QPoint origin = x.SettledClientOrigin(window);
    ASSERT_GE(origin.x(), 0);
    // The well surface of the 768 partial case lies at 211,33 of the client area, in cells
    // of 41 x 29: column 5, rows 17 to 19.
    const QRect foot(
        origin + QPoint(211 + 4 * 41 + 8, 33 + 16 * 29 + 8), QSize(41 - 16, 3 * 29 - 16));
    const QImage before = x.Screenshot();
    ASSERT_FALSE(before.isNull());
    EXPECT_FALSE(AnyColour(before, foot)) << "the well must start empty";

    // A dropped cube reaches the foot at once, one left to fall takes 16 s. The first cube
    // may not have entered when the first key comes: the key is pressed again while none
    // has landed.
    QElapsedTimer clock;
    clock.start();
    bool landed = false;
    while (!landed && clock.elapsed() < 10000) {
        x.Tool("xdotool", { "key", "--window", window, "Down" });
        landed = WaitUntil([&] { return AnyColour(x.Screenshot(), foot); }, 1500, 50);
    }
    EXPECT_TRUE(landed) << "no cube landed at the foot of the well";

    x.Tool("xdotool", { "key", "--window", window, "x" });
    LeaveHighScores();
    CloseMainMenu();
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace

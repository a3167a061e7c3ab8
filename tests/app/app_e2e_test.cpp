#include "tests/support/menupath.h"
#include "tests/support/xserver.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using sumstack::testing::WaitUntil;
using sumstack::testing::XServer;
namespace t = sumstack::testing;

namespace {

QString Binary() { return qEnvironmentVariable("SUMSTACK_BINARY"); }

// The data file as the build writes it for a new player.
QByteArray DefaultDataFile()
{
    QFile f(qEnvironmentVariable("SUMSTACK_DEFAULT_DATAFILE"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A player's data file unlike the default one in all but the language (the way through
// the menus is typed in English): full screen, Sophisticated colours, odd bytes at 3 and 4 and in
// the reserved block, and a first row of its own in each table (score 40, "Femke", level 3),
// followed by a tail to cut off.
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

const QString EnglishTitle = QStringLiteral("Sumstack 3.1 Play         ");

struct ProgramFixture : ::testing::Test {
    XServer x { true, true };
    QTemporaryDir folder;
    QProcess program;

    void SetUp() override
    {
        ASSERT_TRUE(x.Running()) << x.Error().toStdString();
        ASSERT_TRUE(folder.isValid());
        QProcessEnvironment env = x.Environment();
        env.insert("SDL_AUDIODRIVER", "dummy");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder.path());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(3000);
        }
    }

    void WriteDataFile(const QByteArray& bytes)
    {
        QFile f(folder.filePath("sumstack.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The game over, the high-score window opens; Enter leaves it for the main menu.
    void LeaveHighScores()
    {
        const QString scores = x.WaitForWindow("Sumstack 3.1 High Scores", 20000);
        ASSERT_FALSE(scores.isEmpty()) << "no high-score window appeared";
        ASSERT_TRUE(x.TypeKeys(scores, { "Return" }))
            << "the high-score window never became the active window";
    }

    // After a game the main menu is in front again; closing it ends the program.
    void CloseMainMenu()
    {
        const QString menu = x.WaitForWindow(t::MainMenuTitle, 20000);
        ASSERT_FALSE(menu.isEmpty());
        ASSERT_TRUE(WaitUntil([&] { return x.ActiveWindow() == menu; }, 10000))
            << "the main menu did not come to the front";
        ASSERT_TRUE(x.RequestClose(menu));
    }

    // Waits for the error box, reads nothing from it but its existence, and closes it
    // through the window manager.
    void DismissErrorBox()
    {
        const QString box = x.WaitForWindow("Application Error", 20000);
        ASSERT_FALSE(box.isEmpty()) << "no error box appeared";
        ASSERT_TRUE(x.Activate(box)) << "the error box never became the active window";
        ASSERT_TRUE(x.RequestClose(box));
    }
};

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
TEST_F(ProgramFixture, missingDataFileStopsWithExitCodeOne)
{
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    DismissErrorBox();
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_FALSE(QFile::exists(folder.filePath("sumstack.dat"))) << "nothing may be written";
    EXPECT_TRUE(x.WaitForWindow(EnglishTitle, 300).isEmpty());
}

TEST_F(ProgramFixture, shortDataFileStopsAndIsLeftAlone)
{
    const QByteArray shortFile = DefaultDataFile().left(2230);
    ASSERT_EQ(shortFile.size(), 2230);
    WriteDataFile(shortFile);
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    DismissErrorBox();
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 1);
    QFile f(folder.filePath("sumstack.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), shortFile);
}

// A normal run ends with exit code 0 and writes back the player's file as it was read:
// settings, reserved block and tables, at its fixed size with 1 at offsets 3 and 4.
TEST_F(ProgramFixture, normalRunSavesThePlayersDataFile)
{
    const QByteArray bytes = PlayersDataFile();
    ASSERT_EQ(bytes.size(), 3000);
    WriteDataFile(bytes);
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    QString failure;
    const QString window = t::PlayFromMainMenu(x, 1, &failure);
    ASSERT_FALSE(window.isEmpty()) << failure.toStdString();
    // The title the window manager shows is the game's own, with nothing appended.
    EXPECT_EQ(x.Tool("xprop", { "-id", window, "_NET_WM_NAME" }).trimmed(),
        "_NET_WM_NAME(UTF8_STRING) = \"" + EnglishTitle + "\"");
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
TEST_F(ProgramFixture, droppedCubesLandAtTheFootOfTheWell)
{
    WriteDataFile(DefaultDataFile()); // partial screen on the 1024x768 screen
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    QString failure;
    const QString window = t::PlayFromMainMenu(x, 1, &failure);
    ASSERT_FALSE(window.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(x.Activate(window)) << "the play window never became the active window";
    const QPoint origin = x.SettledClientOrigin(window);
    ASSERT_GE(origin.x(), 0) << "the play window's frame did not settle";
    // The well surface of the 768 partial case lies at 211,33 of the client area, in cells
    // of 41 x 29: column 5, rows 17 to 19.
    const QRect foot(
        origin + QPoint(211 + 4 * 41 + 8, 33 + 16 * 29 + 8), QSize(41 - 16, 3 * 29 - 16));
    const QImage before = x.Screenshot();
    ASSERT_FALSE(before.isNull());
    EXPECT_FALSE(AnyColour(before, foot)) << "the well must start empty";

    // A drop key sent before the first cube has entered drops nothing; the next one does.
    bool landed = false;
    for (int key = 0; key < 5 && !landed; ++key) {
        ASSERT_TRUE(x.TypeKeys(window, { "Down" }));
        landed = WaitUntil([&] { return AnyColour(x.Screenshot(), foot); }, 3000);
    }
    EXPECT_TRUE(landed) << "no cube landed at the foot of the well";

    ASSERT_TRUE(x.RequestClose(window));
    LeaveHighScores();
    CloseMainMenu();
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace

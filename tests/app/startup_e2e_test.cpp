// The real program's start and end under Xvfb with openbox: the splash during start-up,
// the dialog in front and its keys, the end on signals with the data file written once,
// and the installed game started through its launcher in a fresh home folder (~/.local).
#include "tests/support/programfixture.h"
#include "tests/support/toplevelwatch.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <csignal>
#include <sys/stat.h>

namespace {

using namespace sumstack::testing;

// The splash window on a 1024x768 screen: 264 x 132, centred, navy with a gold frame.
bool SplashOnScreen(const QImage& screen)
{
    if (screen.isNull())
        return false;
    const QRect splash(380, 318, 264, 132);
    const QRgb frame = screen.pixel(splash.left() + 1, splash.center().y()) & 0xFFFFFF;
    const QRgb inside = screen.pixel(splash.left() + 4, splash.top() + 4) & 0xFFFFFF;
    return frame == 0xFFD700 && inside == 0x000080;
}

struct StartUpJourney : ProgramFixture {
    void SetUp() override
    {
        ProgramFixture::SetUp();
        QByteArray bytes = DefaultDataFile();
        ASSERT_EQ(bytes.size(), 2231);
        bytes[3] = 7; // a marker byte that every save writes back as 1
        WriteDataFile(bytes);
    }

    void ExpectSavedOnce(WriteCounter& writes)
    {
        EXPECT_EQ(writes.Writes("sumstack.dat"), 1) << "the data file must be written once";
        const QByteArray saved = ReadFile(folder.filePath("sumstack.dat"));
        ASSERT_EQ(saved.size(), 2231);
        EXPECT_EQ(saved[3], char(1));
    }
};

// Whether the start-up dialog (at 245,240 in the partial 768 case) covers the screen's
// middle with its silver face.
bool DialogOnScreen(const QImage& screen)
{
    return !screen.isNull() && (screen.pixel(384, 322) & 0xFFFFFF) == 0xC0C0C0;
}

// A screenshot taken while the windows are being created shows the splash. The splash
// stands for a few tens of milliseconds on this machine, so the screen is read as fast as
// it can be, and the start is tried again if every reading fell between two paints.
TEST_F(StartUpJourney, theSplashIsOnTheScreenDuringStartUp)
{
    bool seen = false;
    for (int attempt = 0; attempt < 3 && !seen; ++attempt) {
        program.start(Binary());
        ASSERT_TRUE(program.waitForStarted());
        QElapsedTimer clock;
        clock.start();
        QImage screen;
        while (clock.elapsed() < 20000 && !DialogOnScreen(screen = x.Screenshot()))
            seen = seen || SplashOnScreen(screen);
        EXPECT_TRUE(DialogOnScreen(screen)) << "the dialog never came";
        EXPECT_FALSE(SplashOnScreen(screen)) << "the dialog hides the splash";
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), 0);
    }
    EXPECT_TRUE(seen) << "no screenshot showed the splash before the dialog came";
}

// The splash is put up by the program itself, past the window manager: made and mapped
// override-redirect, never taken into a frame, at its centred place on the 1024x768 screen
// (264 x 132 at 380,318). Nothing else is mapped while it stands, so it is in front of
// everything; it is gone before the dialog's frame is mapped.
TEST_F(StartUpJourney, theSplashStandsUnframedAloneAndCentredBeforeTheDialog)
{
    using Kind = TopLevelWatch::Kind;
    TopLevelWatch watch(x.Display());
    ASSERT_TRUE(watch.Valid());
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    const QString dialog = WaitForDialog();
    ASSERT_FALSE(dialog.isEmpty());
    const QList<TopLevelWatch::Event> events = watch.Events();

    QList<unsigned long> splashes;
    for (const auto& e : events)
        if (e.kind == Kind::Created
            && watch.WindowType(e.window) == QLatin1String("_NET_WM_WINDOW_TYPE_SPLASH"))
            splashes << e.window;
    ASSERT_EQ(splashes.size(), 1) << "one splash window";
    const unsigned long splash = splashes.first();

    qsizetype mapped = -1, unmapped = -1, dialogMapped = -1;
    unsigned long dialogFrame = 0;
    QRect place;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const TopLevelWatch::Event& e = events[i];
        if (e.kind == Kind::Reparented && e.window == dialog.toULong())
            dialogFrame = e.parent;
        if (e.kind == Kind::Mapped && dialogFrame && e.window == dialogFrame && dialogMapped < 0)
            dialogMapped = i;
        if (e.window != splash)
            continue;
        if (e.kind == Kind::Created) {
            EXPECT_TRUE(e.overrideRedirect) << "made to pass the window manager by";
        }
        if ((e.kind == Kind::Created || e.kind == Kind::Configured) && mapped < 0)
            place = e.geometry;
        EXPECT_FALSE(e.kind == Kind::Reparented) << "the window manager framed the splash";
        if (e.kind == Kind::Mapped && mapped < 0) {
            mapped = i;
            EXPECT_TRUE(e.overrideRedirect);
        }
        if (e.kind == Kind::Unmapped && mapped >= 0 && unmapped < 0)
            unmapped = i;
    }
    ASSERT_GE(mapped, 0) << "the splash was never mapped";
    EXPECT_EQ(place, QRect(380, 318, 264, 132));
    ASSERT_GT(unmapped, mapped) << "the splash was never hidden";
    for (qsizetype i = mapped + 1; i < unmapped; ++i)
        EXPECT_NE(events[i].kind, Kind::Mapped) << "a window was mapped while the splash stood";
    ASSERT_GE(dialogMapped, 0) << "the dialog's frame was never mapped";
    EXPECT_LT(unmapped, dialogMapped) << "the splash is hidden before the dialog shows";
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
}

// The dialog in front is drawn first; the main menu behind it is drawn all the same, a
// moment later: its navy ground shows where the dialog leaves it free.
TEST_F(StartUpJourney, theMainMenuIsDrawnBehindTheDialog)
{
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_FALSE(WaitForDialog().isEmpty());
    const QList<QPoint> points { { 140, 100 }, { 880, 100 }, { 140, 690 }, { 880, 690 } };
    QList<QRgb> seen;
    EXPECT_TRUE(WaitUntil(
        [&] {
            seen = x.ScreenPixels(points);
            return seen == QList<QRgb>(points.size(), 0x000080);
        },
        5000))
        << "the main menu's ground is not drawn: "
        << QString::number(seen.value(0), 16).toStdString() << " "
        << QString::number(seen.value(1), 16).toStdString() << " "
        << QString::number(seen.value(2), 16).toStdString() << " "
        << QString::number(seen.value(3), 16).toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
}

// The dialog stands in front of the main menu, active, with its title; arrows and Shift
// leave it open, a typed letter closes it and the main menu is the player's window.
TEST_F(StartUpJourney, theDialogIsTheActiveWindowInFront)
{
    WriteCounter writes(folder.path());
    ASSERT_TRUE(writes.Valid());
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    const QString dialog = WaitForDialog();
    ASSERT_FALSE(dialog.isEmpty());
    EXPECT_EQ(x.Tool("xprop", { "-id", dialog, "_NET_WM_NAME" }).trimmed(),
        "_NET_WM_NAME(UTF8_STRING) = \"    Sumstack v. 3.12\"");
    const QString menu = WaitForShown(MainMenuTitle);
    ASSERT_FALSE(menu.isEmpty()) << "the main menu stands behind the dialog";
    // The stacking list runs from bottom to top: the dialog last, the main menu below it.
    const QStringList stacking = x.Tool("xprop", { "-root", "_NET_CLIENT_LIST_STACKING" })
                                     .section('#', 1)
                                     .split(',', Qt::SkipEmptyParts);
    QList<qulonglong> order;
    for (const QString& id : stacking)
        order << id.trimmed().toULongLong(nullptr, 16);
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(order.last(), dialog.toULongLong()) << "the dialog is not on top";
    EXPECT_TRUE(order.contains(menu.toULongLong()));

    x.Tool("xdotool", { "key", "--window", dialog, "Left", "Right", "Down", "Shift_L" });
    QThread::msleep(300);
    EXPECT_FALSE(
        x.Tool("xdotool", { "search", "--onlyvisible", "--name", "^    Sumstack v. 3.12$" })
            .isEmpty())
        << "keys that type nothing must leave the dialog open";
    x.Tool("xdotool", { "key", "--window", dialog, "a" });
    EXPECT_TRUE(WaitForActive(menu)) << "the main menu is the window after the dialog";
    EXPECT_TRUE(x.Tool("xdotool", { "search", "--onlyvisible", "--name", "^    Sumstack v. 3.12$" })
                    .isEmpty());
    EXPECT_EQ(writes.Writes("sumstack.dat"), 0) << "nothing is written before the end";
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
    ExpectSavedOnce(writes);
}

// Fails when a window of the start-up comes without the program's icon for the desktop at
// every size: the small ones of title bars and task bars, and up to 128, the largest that
// window switchers take from a window.
TEST_F(StartUpJourney, theMainMenuAndTheDialogCarryTheProgramsIcon)
{
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    const QString dialog = WaitForDialog();
    const QString menu = WaitForShown(MainMenuTitle);
    ASSERT_FALSE(menu.isEmpty());
    const QList<QSize> expected { { 16, 16 }, { 22, 22 }, { 24, 24 }, { 32, 32 }, { 48, 48 },
        { 64, 64 }, { 128, 128 } };
    for (const QString& window : { dialog, menu })
        EXPECT_EQ(x.IconSizes(window), expected) << x.Describe(window);
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
}

// A new player's way through the program: the dialog, the whole screen, a game of Adding
// from level 2, the high scores, the rules of multiplying and dividing, and the end.
TEST_F(StartUpJourney, aFirstRunFromTheDialogToTheEnd)
{
    WriteCounter writes(folder.path());
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    const QString dialog = WaitForDialog();
    const QString menu = WaitForShown(MainMenuTitle);
    ASSERT_FALSE(menu.isEmpty());

    Keys(x, { "alt+r" }); // "Enla&rge screen"
    QElapsedTimer clock;
    clock.start();
    QString geometry;
    while (clock.elapsed() < 10000
        && !(geometry = x.Tool("xwininfo", { "-id", menu })).contains("-geometry 1024x768+0+0"))
        QThread::msleep(100);
    EXPECT_TRUE(geometry.contains("-geometry 1024x768+0+0")) << geometry.toStdString();
    EXPECT_FALSE(WaitForShown(DialogTitle, 0).isEmpty()) << "the dialog stays after the switch";
    ASSERT_TRUE(Activate(x, dialog));
    Keys(x, { "Return" }); // Proceed
    ASSERT_TRUE(WaitForActive(menu));
    EXPECT_TRUE(WaitForShown(DialogTitle, 0).isEmpty());

    QString failure;
    const QString play = PlayFromMainMenu(x, 2, &failure);
    ASSERT_FALSE(play.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(Activate(x, play));
    QThread::msleep(300);
    Keys(x, { "Left", "Down" });
    QThread::msleep(1200);
    Keys(x, { "Escape" });
    const QString scores = WaitForShown("Sumstack 3.1 High Scores");
    ASSERT_FALSE(scores.isEmpty()) << "no high-score window after the game";
    ASSERT_TRUE(Activate(x, scores));
    Keys(x, { "Return" });
    for (int answer = 0; answer < 3 && !WaitForShown("Sumstack 3.1 High Scores", 0).isEmpty();
         ++answer) {
        QThread::msleep(700); // a new row asks whether to leave without a name: Yes
        Keys(x, { "Return" });
    }
    ASSERT_TRUE(WaitForActive(menu)) << "the main menu comes back after the high scores";

    Keys(x, { "alt+i" });
    QThread::msleep(400);
    Keys(x, { "n" }); // "Game I&nstructions x :"
    const QString info = WaitForShown("Sumstack 3.1 Info", 10000);
    ASSERT_FALSE(info.isEmpty()) << "the information window did not open";
    ASSERT_TRUE(WaitForActive(info));
    Keys(x, { "Escape" });
    clock.restart();
    while (clock.elapsed() < 5000 && !WaitForShown("Sumstack 3.1 Info", 0).isEmpty())
        QThread::msleep(100);
    EXPECT_TRUE(WaitForShown("Sumstack 3.1 Info", 0).isEmpty()) << "Escape closes it";

    ASSERT_TRUE(Activate(x, menu));
    ASSERT_TRUE(x.RequestClose(menu));
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
    ExpectSavedOnce(writes);
    EXPECT_EQ(ReadFile(folder.filePath("sumstack.dat"))[1], char(1)) << "full screen is kept";
}

// SIGTERM in the middle of a game ends it as Exit would; a second signal changes nothing.
TEST_F(StartUpJourney, sigtermDuringAGameSavesOnceAndExitsZero)
{
    WriteCounter writes(folder.path());
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    const QString play = PlayFromStart(1);
    ASSERT_FALSE(play.isEmpty());
    x.Tool("xdotool", { "key", "--window", play, "Left", "Down" });
    QThread::msleep(800);
    ASSERT_EQ(program.state(), QProcess::Running);
    ::kill(pid_t(program.processId()), SIGTERM);
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    ExpectSavedOnce(writes);
}

TEST_F(StartUpJourney, sighupAndSigintEndTheRunLikeClosing)
{
    for (const int signal : { SIGHUP, SIGINT }) {
        SCOPED_TRACE(signal);
        WriteCounter writes(folder.path());
        program.start(Binary());
        ASSERT_TRUE(program.waitForStarted());
        WaitForDialog();
        ::kill(pid_t(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        ExpectSavedOnce(writes);
    }
}

ino_t InodeOf(const QString& path)
{
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Installs the build under the prefix; the install's error output, empty when it worked.
std::string InstallInto(const QString& prefix)
{
    QProcess install;
    install.start(
        "cmake", { "--install", qEnvironmentVariable("SUMSTACK_BUILD_DIR"), "--prefix", prefix });
    if (!install.waitForFinished(60000))
        return "the install did not end";
    if (install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0)
        return "the install failed: " + install.readAllStandardError().toStdString();
    return {};
}

// The installed game through its launcher, installed under ~/.local of a home folder that
// has never seen it: that prefix's share/sumstack is also the player's folder. The first
// start gives the player a file of their own beside the installed default, not the default
// itself; an install over it keeps the player's file.
TEST(InstalledGame, theLauncherMakesThePlayersFolderAndAnInstallKeepsIt)
{
    XServer x(true);
    ASSERT_TRUE(x.Running()) << x.Error().toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString prefix = home.filePath(".local");
    ASSERT_EQ(InstallInto(prefix), "");
    const QString launcher = prefix + "/bin/sumstack";
    ASSERT_TRUE(QFileInfo(launcher).isExecutable());
    const QByteArray desktop = ReadFile(prefix + "/share/applications/sumstack.desktop");
    EXPECT_TRUE(desktop.contains("Exec=\"" + launcher.toUtf8() + "\""));
    EXPECT_TRUE(desktop.contains("\nCategories=Game;KidsGame;\n"));
    for (const char* size : { "16x16", "24x24", "32x32", "scalable" })
        EXPECT_TRUE(QFile::exists(prefix + "/share/icons/hicolor/" + size + "/apps/sumstack.svg"))
            << size;

    const QString playerFolder = prefix + "/share/sumstack";
    const QString defaults = prefix + "/share/sumstack/defaults";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        QProcess program;
        QProcessEnvironment env = x.Environment();
        env.insert("HOME", home.path());
        env.remove("XDG_DATA_HOME");
        env.insert("SDL_AUDIODRIVER", "dummy");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(QDir::tempPath());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(launcher);
        ASSERT_TRUE(program.waitForStarted());
        EXPECT_FALSE(x.WaitForWindow(DialogTitle, 20000).isEmpty());
        const QFileInfo players(playerFolder + "/sumstack.dat");
        ASSERT_TRUE(players.isFile() && !players.isSymLink());
        EXPECT_NE(InodeOf(players.filePath()), InodeOf(defaults + "/sumstack.dat"))
            << "the player's file must not be the installed default";
        EXPECT_EQ(
            QFileInfo(playerFolder + "/Sumstack.mid").symLinkTarget(), defaults + "/Sumstack.mid");
        if (run == 0) {
            EXPECT_EQ(ReadFile(players.filePath()), DefaultDataFile());
        } else {
            EXPECT_EQ(ReadFile(players.filePath())[0], char(3))
                << "the player's own file must be kept";
        }
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), 0);
        if (run == 0) {
            // The player chooses Dutch (as the main menu would); then the game is installed
            // again, and the next start keeps the choice.
            QFile f(players.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.write(QByteArray(1, char(3)));
            f.close();
            ASSERT_EQ(InstallInto(prefix), "");
            EXPECT_EQ(ReadFile(players.filePath())[0], char(3))
                << "the second install replaced the player's file";
        }
    }
    EXPECT_EQ(ReadFile(defaults + "/sumstack.dat"), DefaultDataFile())
        << "the installed default must stay untouched";
}

} // namespace

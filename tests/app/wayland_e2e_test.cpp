// The real program under a Wayland compositor: weston, nested in a private X server with
// its X11 backend (its headless backend has no keyboard), the keys typed on the X server's
// keyboard, which weston hands to the window it holds active. What the player sees is read
// from the X server's screen, where weston shows its output.

#include "tests/support/programfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace sumstack::testing;

// The start-up dialog's face: silver (192, 192, 192); no other window of the program
// shows much of it. The dialog's client area is 502 x 386.
constexpr QRgb Silver = 0xFFC0C0C0;
constexpr int DialogShown = 100000; // silver pixels when the dialog is in front

int SilverPixels(const QImage& screen)
{
    int count = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            count += screen.pixel(x, y) == Silver;
    return count;
}

struct WaylandJourney : ::testing::Test {
    XServer x { false, true, QSize(1024, 768) };
    QTemporaryDir runtime; // XDG_RUNTIME_DIR of the compositor and the program
    QTemporaryDir folder;
    QProcess weston;
    QProcess program;
    const QString socket
        = QStringLiteral("sumstack-test-%1").arg(QCoreApplication::applicationPid());

    // Starts weston with the lines added to its configuration.
    void StartWeston(const QByteArray& configuration = {})
    {
        ASSERT_TRUE(x.Running()) << x.Error().toStdString();
        ASSERT_TRUE(runtime.isValid() && folder.isValid());
        QFile::setPermissions(
            runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // No on-screen keyboard over the windows, no screen saver.
        QFile ini(runtime.filePath("weston.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[core]\nidle-time=0\n[input-method]\npath=/bin/true\n" + configuration);
        ini.close();
        QProcessEnvironment env = x.Environment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        weston.setProcessEnvironment(env);
        weston.setProcessChannelMode(QProcess::MergedChannels);
        weston.start("weston",
            { "--backend=x11-backend.so", "--width=1024", "--height=768", "--socket=" + socket,
                "--config=" + runtime.filePath("weston.ini") });
        ASSERT_TRUE(weston.waitForStarted()) << "weston did not start";
        ASSERT_TRUE(WaitUntil([&] { return QFile::exists(runtime.filePath(socket)); }, 20000))
            << "weston made no socket: " << weston.readAll().toStdString();
        // Its output window, which covers the X screen and so takes its keyboard (the
        // pointer rests on it and no window manager moves the focus).
        ASSERT_TRUE(WaitUntil(
            [&] {
                return x.Tool("xwininfo", { "-root", "-tree" }).contains("Weston Compositor");
            },
            20000))
            << weston.readAll().toStdString();
    }

    void TearDown() override
    {
        for (QProcess* p : { &program, &weston })
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
                p->waitForFinished(1000);
            }
    }

    bool Start()
    {
        const QByteArray data = DefaultDataFile();
        QFile file(folder.filePath("sumstack.dat"));
        if (data.size() != 2231 || !file.open(QIODevice::WriteOnly) || file.write(data) != 2231)
            return false;
        file.close();
        if (!QFile::copy(qEnvironmentVariable("SUMSTACK_RUN_DIR") + "/Sumstack.mid",
                folder.filePath("Sumstack.mid")))
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.insert("QT_QPA_PLATFORM", "wayland");
        env.insert("WAYLAND_DISPLAY", socket);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("SDL_AUDIODRIVER", "dummy");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder.path());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(Binary());
        return program.waitForStarted();
    }

    // Waits until the dialog's silver is on the screen (shown) or gone (!shown); the last
    // count seen.
    int WaitForDialog(bool shown, int timeoutMs = 20000)
    {
        int silver = 0;
        WaitUntil(
            [&] {
                silver = SilverPixels(x.Screenshot());
                return (silver >= DialogShown) == shown;
            },
            timeoutMs, 100);
        return silver;
    }

    void Keys(const QStringList& keys) { x.Tool("xdotool", QStringList { "key" } + keys); }
};

// The dialog comes in front of the main menu; after "Enla&rge screen" the main menu covers
// the whole screen and the dialog stays in front of it; after "&Reduce Screen" too, and it
// is still the active window: Return then closes it.
TEST_F(WaylandJourney, dialogStaysInFrontAndActiveAfterEnlarging)
{
    ASSERT_NO_FATAL_FAILURE(StartWeston());
    ASSERT_TRUE(Start());
    EXPECT_GE(WaitForDialog(true), DialogShown) << "no start-up dialog in front";
    QThread::msleep(500); // the compositor gives the keyboard to the window it just mapped
    Keys({ "alt+r" });
    // The main menu's navy over the whole screen but where the dialog lies.
    int navy = 0;
    WaitUntil(
        [&] {
            const QImage screen = x.Screenshot();
            navy = 0;
            for (int y = 0; y < screen.height(); y += 4)
                navy += screen.pixel(1010, y) == qRgb(0, 0, 128);
            return navy > 150;
        },
        20000, 100);
    EXPECT_GT(navy, 150) << "the main menu does not cover the screen";
    EXPECT_GE(WaitForDialog(true), DialogShown) << "the dialog went behind the main menu";
    // "&Reduce Screen" now: the main menu is hidden, laid out again and shown.
    Keys({ "alt+r" });
    WaitUntil([&] { return x.Screenshot().pixel(1010, 384) != qRgb(0, 0, 128); }, 20000, 100);
    EXPECT_NE(x.Screenshot().pixel(1010, 384), qRgb(0, 0, 128)) << "still full screen";
    EXPECT_GE(WaitForDialog(true), DialogShown) << "the dialog went behind the main menu";
    Keys({ "Return" });
    EXPECT_LT(WaitForDialog(false), DialogShown) << "Return did not reach the dialog";
    EXPECT_EQ(program.state(), QProcess::Running);
}

// With a Russian group active and a German one second, the key labelled Z on a US board
// (keycode 52) carries the German Y: under the compositor's keymap it is read as Y, which
// opens the instructions (and so pauses) besides being an other key; X (53) then ends the
// game. A map of its own, not the compositor's, would read the key as Z: no pause.
TEST_F(WaylandJourney, keysAreReadWithTheCompositorsKeymap)
{
    // Weston's X11 backend takes the X server's keymap.
    x.Tool("setxkbmap", { "-layout", "ru,de" });
    ASSERT_NE(x.Tool("setxkbmap", { "-query" }).indexOf("ru,de"), -1) << "setxkbmap failed";
    ASSERT_NO_FATAL_FAILURE(StartWeston());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.insert("QT_QPA_PLATFORM", "wayland");
    env.insert("WAYLAND_DISPLAY", socket);
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    program.setProcessEnvironment(env);
    program.start(qEnvironmentVariable("PLAY_WINDOW_PROBE"), { "600", "partial" });
    ASSERT_TRUE(program.waitForStarted());
    // The play window's grey focus holder and its navy face are on the screen.
    ASSERT_TRUE(WaitUntil(
        [&] {
            const QImage screen = x.Screenshot();
            int navy = 0;
            for (int y = 0; y < screen.height(); y += 8)
                for (int x = 0; x < screen.width(); x += 8)
                    navy += screen.pixel(x, y) == qRgb(0, 0, 128);
            return navy > 2000;
        },
        20000, 100))
        << "no play window";
    QThread::msleep(500); // the compositor gives it the keyboard as it maps it
    // The Russian symbols of the keys at keycodes 52 and 53.
    Keys({ "Cyrillic_ya" });
    QThread::msleep(300);
    Keys({ "Cyrillic_che" });
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.readAllStandardOutput().toStdString(),
        "left=0 right=0 drop=0 other=1 paused=1 exit=1 deactivated=0\n");
}

} // namespace

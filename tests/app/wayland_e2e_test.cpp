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

    void SetUp() override
    {
        ASSERT_TRUE(x.Running()) << x.Error().toStdString();
        ASSERT_TRUE(runtime.isValid() && folder.isValid());
        QFile::setPermissions(
            runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // No on-screen keyboard over the windows, no screen saver.
        QFile ini(runtime.filePath("weston.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[core]\nidle-time=0\n[input-method]\npath=/bin/true\n");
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

} // namespace

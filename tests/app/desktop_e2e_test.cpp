// The real program on desktops unlike the plain one: a panel that keeps room at the bottom
// of the screen, a desktop scale so large that the screen holds fewer logical pixels than
// the smallest layout needs, and the desktops whose theme Qt would load.

#include "tests/support/menupath.h"
#include "tests/support/programfixture.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace sumstack::testing;

const QString WarningTitle = QStringLiteral("Warning");

// The program in a folder of its own on a screen of the given size with a window manager.
struct Desktop {
    XServer x;
    QTemporaryDir folder;
    QProcess program;

    explicit Desktop(QSize screen)
        : x(true, true, screen)
    {
    }
    ~Desktop()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(3000);
        }
    }

    // Starts the program with the default data file, its screen mode byte set to mode,
    // and the environment's variables added.
    bool Start(char mode, const QStringList& variables = {})
    {
        if (!folder.isValid() || !LayOutRunFolder(folder.path(), 0, mode))
            return false;
        QProcessEnvironment env = x.Environment();
        env.insert("SDL_AUDIODRIVER", "dummy");
        for (const QString& variable : variables)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder.path());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(Binary());
        return program.waitForStarted();
    }

    QString Shown(const QString& title, int timeoutMs = 20000) const
    {
        QString id;
        WaitUntil(
            [&] {
                id = x.Tool("xdotool",
                          { "search", "--onlyvisible", "--name",
                              "^" + QRegularExpression::escape(title) + "$" })
                         .trimmed()
                         .section('\n', 0, 0);
                return !id.isEmpty();
            },
            timeoutMs, 50);
        return id;
    }
};

// Fails when the real program sends its windows' pictures through shared memory with the
// X server (Qt then waits for the server before each repaint): its segments are mapped as
// the server's memory files.
TEST(DesktopE2e, windowPicturesGoOverTheConnection)
{
    Desktop desktop(QSize(1024, 768));
    ASSERT_TRUE(desktop.x.Running()) << desktop.x.Error().toStdString();
    ASSERT_TRUE(desktop.Start(1));
    const QString dialog = desktop.Shown(DialogTitle);
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(WaitForActive(desktop.x, dialog));
    QFile maps(QString("/proc/%1/maps").arg(desktop.program.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLatin1(maps.readAll());
    EXPECT_FALSE(mapped.contains("memfd:xorg") || mapped.contains("SYSV"))
        << "shared memory with the X server is mapped";
}

struct ThemeCase {
    const char* name;
    const char* desktop; // XDG_CURRENT_DESKTOP
    const char* theme; // QT_QPA_PLATFORMTHEME, when the user names one
    bool gtk; // GTK mapped with the dialog up
};

class DesktopTheme : public ::testing::TestWithParam<ThemeCase> { };

// On the desktops built on GTK, Qt loads its GTK theme (installed with Qt's recommended
// packages) and GTK with it before the first window; the program draws its own look and
// leaves them out, unless the user names the theme.
TEST_P(DesktopTheme, gtkIsLoadedOnlyWhenTheUserNamesIt)
{
    const ThemeCase& c = GetParam();
    Desktop desktop(QSize(1024, 768));
    ASSERT_TRUE(desktop.x.Running()) << desktop.x.Error().toStdString();
    QStringList variables { QString("XDG_CURRENT_DESKTOP=%1").arg(c.desktop) };
    if (c.theme)
        variables << QString("QT_QPA_PLATFORMTHEME=%1").arg(c.theme);
    ASSERT_TRUE(desktop.Start(2, variables));
    const QString dialog = desktop.Shown(DialogTitle);
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(WaitForActive(desktop.x, dialog));
    QFile maps(QString("/proc/%1/maps").arg(desktop.program.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(maps.readAll()).contains("libgtk-3.so"), c.gtk);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopTheme,
    ::testing::Values(ThemeCase { "Gnome", "GNOME", nullptr, false },
        ThemeCase { "Xfce", "XFCE", nullptr, false },
        ThemeCase { "UbuntuGnome", "ubuntu:GNOME", nullptr, false },
        ThemeCase { "ThemeNamedByTheUser", "GNOME", "gtk3", true }),
    [](const ::testing::TestParamInfo<ThemeCase>& info) { return info.param.name; });

// The last black row of the column x, going down from the row y inside the well.
int LastBlackRow(const QImage& screen, int x, int y)
{
    while (y + 1 < screen.height() && qGray(screen.pixel(x, y + 1)) < 16)
        ++y;
    return y;
}

// 800x600 with a 32 px panel at the bottom: the work area is 800x568, which is of the 480
// class. In full-screen mode the play window fills the work area, and its well, laid out
// for the 480 class (the well's panel at top 30, the well 399 high at 3 in it), ends on
// row 431, above the panel (the 600 layout would end it on row 574, under the panel).
TEST(DesktopE2e, panelKeepsTheWellOnScreenInFullMode)
{
    Desktop desktop(QSize(800, 600));
    XServer& x = desktop.x;
    ASSERT_TRUE(x.Running()) << x.Error().toStdString();
    ASSERT_TRUE(x.ReservePanel(32))
        << "work area " << x.WorkArea().width() << "x" << x.WorkArea().height();
    ASSERT_TRUE(desktop.Start(1));
    const QString dialog = desktop.Shown(DialogTitle);
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(WaitForActive(x, dialog));
    Keys(x, { "Return" });
    QString failure;
    const QString play = PlayFromMainMenu(x, 1, &failure);
    ASSERT_FALSE(play.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(Activate(x, play));
    Keys(x, { "p" }); // paused: nothing falls while the screen is read
    EXPECT_EQ(x.WaitForFrame(play, QRect(0, 0, 800, 568)), QRect(0, 0, 800, 568))
        << x.Describe(play);
    int bottom = -1;
    WaitUntil(
        [&] {
            const QImage screen = x.Screenshot();
            bottom = screen.isNull() ? -1 : LastBlackRow(screen, 230, 200);
            return bottom == 431;
        },
        5000, 100);
    EXPECT_EQ(bottom, 431) << "the well's last row";
}

// The frames of the windows lie on the screen. At a fractional scale each edge of a frame
// is rounded to the device pixels, one pixel either way.
void ExpectOnScreen(const XServer& x, const QString& window, const char* name)
{
    const QRect frame = x.SettledFrame(window);
    EXPECT_TRUE(frame.isValid()) << name;
    EXPECT_TRUE(QRect(0, 0, 1024, 768).adjusted(-1, -1, 1, 1).contains(frame))
        << name << " at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height();
}

struct ScaleCase {
    const char* name;
    const char* variable; // added to the program's environment, when set
    const char* fontDpi; // Xft.dpi of the X server's resources, when set
};

class LargeScale : public ::testing::TestWithParam<ScaleCase> { };

// At scale 2.67 a 1024x768 screen holds 383x287 logical pixels, at font DPI 192 (scale 2)
// 512x384; the program draws at 1.6 instead, where the 640x480 layouts fit. No warning
// opens, every window lies on the screen, and the start-up dialog is in front and takes
// the key that leaves it.
TEST_P(LargeScale, everyWindowFitsOnTheScreen)
{
    const ScaleCase& c = GetParam();
    Desktop desktop(QSize(1024, 768));
    XServer& x = desktop.x;
    ASSERT_TRUE(x.Running()) << x.Error().toStdString();
    if (c.fontDpi)
        x.Tool("xprop",
            { "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                QString("Xft.dpi:\t%1\n").arg(c.fontDpi) });
    QStringList variables;
    if (c.variable)
        variables << c.variable;
    ASSERT_TRUE(desktop.Start(2, variables));
    const QString dialog = desktop.Shown(DialogTitle);
    ASSERT_FALSE(dialog.isEmpty());
    EXPECT_TRUE(WaitForActive(x, dialog)) << "the dialog is not in front";
    EXPECT_TRUE(desktop.Shown(WarningTitle, 0).isEmpty()) << "a warning box opened";
    ExpectOnScreen(x, dialog, "the start-up dialog");
    Keys(x, { "Return" });
    const QString menu = desktop.Shown(MainMenuTitle);
    ASSERT_FALSE(menu.isEmpty());
    ASSERT_TRUE(WaitForActive(x, menu));
    ExpectOnScreen(x, menu, "the main menu");
    const QString chooser = ChooseFromGameMenu(x, "a");
    ASSERT_FALSE(chooser.isEmpty()) << "no level chooser";
    EXPECT_TRUE(desktop.Shown(WarningTitle, 0).isEmpty()) << "a warning box opened";
    ExpectOnScreen(x, chooser, "the level chooser");
    Keys(x, { "1", "Return" });
    const QString play = desktop.Shown(PlayTitle);
    ASSERT_FALSE(play.isEmpty());
    ExpectOnScreen(x, play, "the play window");
}

INSTANTIATE_TEST_SUITE_P(Desktops, LargeScale,
    ::testing::Values(ScaleCase { "ScaleFactor267", "QT_SCALE_FACTOR=2.67", nullptr },
        ScaleCase { "FontDpi192", nullptr, "192" }),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

} // namespace

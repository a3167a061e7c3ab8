// The real program under Xvfb with openbox: the main menu's title in each language, its
// frame in partial screen on each screen class, and a player's way from the main menu
// through the level chooser into a game and back.

#include "tests/support/menupath.h"
#include "tests/support/programfixture.h"
#include "tests/support/xserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace t = sumstack::testing;
using t::XServer;

namespace {

int Field(const QString& text, const QString& label)
{
    const QRegularExpressionMatch m
        = QRegularExpression(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"))
              .match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

struct MenuProgram {
    XServer x;
    QTemporaryDir folder;
    QProcess program;

    explicit MenuProgram(QSize screen, t::Locale locale = t::Locale::None)
        : x(true, false, screen)
    {
        QProcessEnvironment env = x.Environment(locale);
        env.insert("SDL_AUDIODRIVER", "dummy");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder.path());
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.setReadChannel(QProcess::StandardOutput);
    }

    ~MenuProgram()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(3000);
        }
    }

    // The default data file with the language and screen-mode bytes set.
    bool Start(const QString& binary, int language, int screenMode)
    {
        if (!t::LayOutRunFolder(folder.path(), char(language), char(screenMode)))
            return false;
        program.start(binary);
        return program.waitForStarted() && PassStartDialog();
    }

    // The start-up dialog stands in front of the main menu; a typed key leaves it.
    bool PassStartDialog()
    {
        const QString dialog = x.WaitForWindow(QStringLiteral("    Sumstack v. 3.12"), 20000);
        if (dialog.isEmpty() || !t::Activate(x, dialog))
            return false;
        t::Keys(x, { "Return" });
        return true;
    }

    // Waits for a line the probe prints.
    bool WaitForLine(const QByteArray& line, int timeoutMs = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            while (program.canReadLine())
                if (program.readLine().trimmed() == line)
                    return true;
            program.waitForReadyRead(200);
        }
        return false;
    }

    QRect OuterFrame(const QString& window) const
    {
        const QString info = x.Tool("xwininfo", { "-id", window });
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
                  .match(x.Tool("xprop", { "-id", window, "_NET_FRAME_EXTENTS" }));
        if (!m.hasMatch())
            return {};
        const int l = m.captured(1).toInt(), r = m.captured(2).toInt(), top = m.captured(3).toInt(),
                  b = m.captured(4).toInt();
        return QRect(Field(info, "Absolute upper-left X") - l,
            Field(info, "Absolute upper-left Y") - top, Field(info, "Width") + l + r,
            Field(info, "Height") + top + b);
    }

    QRect SettledFrame(const QString& window, const QRect& wanted) const
    {
        QElapsedTimer clock;
        clock.start();
        QRect seen;
        while (clock.elapsed() < 8000) {
            seen = OuterFrame(window);
            if (seen == wanted)
                break;
            QThread::msleep(100);
        }
        return seen;
    }

    // The game over, the high-score window is in front; Enter leaves it.
    void LeaveHighScores()
    {
        const QString scores = x.WaitForWindow(QStringLiteral("Sumstack 3.1 High Scores"));
        ASSERT_FALSE(scores.isEmpty()) << "no high-score window after the game";
        ASSERT_TRUE(t::WaitForActive(x, scores));
        t::Keys(x, { "Return" });
    }

    // Closes the main menu through the window manager; the program ends with code 0.
    void CloseMainMenu(const QString& menu)
    {
        ASSERT_TRUE(t::Activate(x, menu)) << "the main menu did not become active";
        ASSERT_TRUE(x.RequestClose(menu));
        ASSERT_TRUE(program.waitForFinished(10000))
            << "closing the main menu did not end the program";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }
};

QString Binary() { return qEnvironmentVariable("SUMSTACK_BINARY"); }
QString Probe() { return qEnvironmentVariable("MENU_PROBE"); }

struct TitleCase {
    const char* name;
    int language; // the data file's byte
    const char* title; // UTF-8
    t::Locale locale; // the program's
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class MainMenuTitleE2e : public ::testing::TestWithParam<TitleCase> { };

// The title as the window manager shows it, for each language byte of the data file; 0
// and 5 are no language and start in English. Both of the window's names carry it, the
// UTF-8 one and the older one in Latin-1, whether the program starts with no locale at all
// or in a UTF-8 one.
TEST_P(MainMenuTitleE2e, titleOfTheLanguage)
{
    const TitleCase& c = GetParam();
    const QString title = QString::fromUtf8(c.title);
    MenuProgram run(QSize(1024, 768), c.locale);
    ASSERT_TRUE(run.x.Running()) << run.x.Error().toStdString();
    ASSERT_TRUE(run.Start(Binary(), c.language, 2));
    const QString menu = run.x.WaitForWindow(title, 20000);
    ASSERT_FALSE(menu.isEmpty()) << "no window titled " << c.title;
    EXPECT_EQ(run.x.Tool("xprop", { "-id", menu, "_NET_WM_NAME" }).trimmed(),
        "_NET_WM_NAME(UTF8_STRING) = \"" + title + "\"");
    EXPECT_EQ(run.x.Tool("xprop", { "-id", menu, "WM_NAME" }).trimmed().section(" = ", 1),
        "\"" + title + "\"");
    run.CloseMainMenu(menu);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainMenuTitleE2e,
    ::testing::Values(TitleCase { "English", 1, "Sumstack 3.1 Main Menu", t::Locale::None },
        TitleCase { "Spanish", 2, "Sumstack 3.1 Men\xC3\xBA Principal", t::Locale::None },
        TitleCase { "SpanishUtf8", 2, "Sumstack 3.1 Men\xC3\xBA Principal", t::Locale::Utf8 },
        TitleCase { "Dutch", 3, "Sumstack 3.1 Hoofdmenu", t::Locale::None },
        TitleCase { "Frisian", 4, "Sumstack 3.1 Haadmenu", t::Locale::None },
        TitleCase { "None", 0, "Sumstack 3.1 Main Menu", t::Locale::None },
        TitleCase { "Five", 5, "Sumstack 3.1 Main Menu", t::Locale::None }),
    [](const auto& info) { return std::string(info.param.name); });

class MainMenuFrameE2e : public ::testing::TestWithParam<std::pair<QSize, QRect>> { };

// In partial screen the outer frame, title bar and border included, has the size and
// place of the class: 576x432 at 32,14; 720x540 at 40,20; 768x653 at 128,48.
TEST_P(MainMenuFrameE2e, frameOfTheClass)
{
    const auto& [screen, frame] = GetParam();
    MenuProgram run(screen);
    ASSERT_TRUE(run.x.Running()) << run.x.Error().toStdString();
    ASSERT_TRUE(run.Start(Binary(), 1, 2));
    const QString menu = run.x.WaitForWindow(t::MainMenuTitle, 20000);
    ASSERT_FALSE(menu.isEmpty());
    EXPECT_EQ(run.SettledFrame(menu, frame), frame);
    run.CloseMainMenu(menu);
}

INSTANTIATE_TEST_SUITE_P(Classes, MainMenuFrameE2e,
    ::testing::Values(std::pair { QSize(640, 480), QRect(32, 14, 576, 432) },
        std::pair { QSize(800, 600), QRect(40, 20, 720, 540) },
        std::pair { QSize(1024, 768), QRect(128, 48, 768, 653) }),
    [](const auto& info) { return "screen" + std::to_string(info.param.first.height()); });

// Game, Adding (by Alt and the accelerators), level 3 typed: the game starts at level 3;
// Escape ends it, the high-score window follows, and leaving it brings the main menu to
// the front.
TEST(MainMenuE2e, typedLevelStartsThatLevelAndEscapeReturnsToTheMainMenu)
{
    MenuProgram run(QSize(1024, 768));
    ASSERT_TRUE(run.x.Running()) << run.x.Error().toStdString();
    ASSERT_TRUE(run.Start(Probe(), 1, 2));
    QString failure;
    const QString play = t::PlayFromMainMenu(run.x, 3, &failure);
    ASSERT_FALSE(play.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(run.WaitForLine("play operation 1 level 3"));
    ASSERT_TRUE(t::WaitForActive(run.x, play));
    QThread::msleep(500); // the game starts once the window is up
    t::Keys(run.x, { "Escape" });
    run.LeaveHighScores();
    const QString menu = run.x.WaitForWindow(t::MainMenuTitle);
    EXPECT_TRUE(t::WaitForActive(run.x, menu)) << "the main menu did not come to the front";
    run.CloseMainMenu(menu);
}

// Alt and a button's accelerator presses the button, also where a menu-bar item shares
// the letter; Alt and a menu's letter opens the menu, and an item's letter chooses it.
TEST(MainMenuE2e, altAcceleratorsReachButtonsAndMenuItems)
{
    MenuProgram run(QSize(1024, 768));
    ASSERT_TRUE(run.x.Running()) << run.x.Error().toStdString();
    ASSERT_TRUE(run.Start(Probe(), 1, 2));
    const QString menu = run.x.WaitForWindow(t::MainMenuTitle, 20000);
    ASSERT_FALSE(menu.isEmpty());
    ASSERT_TRUE(t::Activate(run.x, menu));
    t::Keys(run.x, { "alt+s" }); // "&Sound is on" and the menu's "&Sound": the button
    t::Keys(run.x, { "alt+m" }); // "&Music is off": music on
    t::Keys(run.x, { "alt+c" }); // "&Colour"
    QThread::msleep(400);
    t::Keys(run.x, { "p" }); // "So&phisticated"
    QThread::msleep(300);
    run.CloseMainMenu(menu);
    EXPECT_TRUE(run.WaitForLine("end sound 0 music 1 language 1 scheme 2"));
}

// A click on the rapid selector's band of level 7 starts level 7, whatever the box holds.
TEST(MainMenuE2e, rapidSelectorBandSevenStartsLevelSeven)
{
    MenuProgram run(QSize(1024, 768));
    ASSERT_TRUE(run.x.Running()) << run.x.Error().toStdString();
    ASSERT_TRUE(run.Start(Probe(), 1, 2));
    const QString menu = run.x.WaitForWindow(t::MainMenuTitle, 20000);
    ASSERT_FALSE(menu.isEmpty());
    ASSERT_TRUE(t::Activate(run.x, menu));
    const QString chooser = t::ChooseFromGameMenu(run.x, "m"); // Multiplying
    ASSERT_FALSE(chooser.isEmpty()) << "no active level chooser";
    t::Keys(run.x, { "a", "b" });
    // On 768 partial the selector lies at 570,170; the band of level 7 at 69..88, 156..163.
    run.x.Tool("xdotool", { "mousemove", "--window", chooser, "649", "330" });
    QThread::msleep(200);
    run.x.Tool("xdotool", { "click", "1" });
    EXPECT_TRUE(run.WaitForLine("play operation 3 level 7"));
    const QString play = run.x.WaitForWindow(t::PlayTitle);
    ASSERT_FALSE(play.isEmpty());
    ASSERT_TRUE(t::WaitForActive(run.x, play));
    QThread::msleep(500);
    t::Keys(run.x, { "Escape" });
    run.LeaveHighScores();
    run.CloseMainMenu(run.x.WaitForWindow(t::MainMenuTitle));
}

} // namespace

// The real program under Xvfb with openbox on a 1024x768 screen in partial mode, read from
// the screen itself: Tab moves the focus mark in the start-up dialog and leaves it open,
// and the level chooser's warning stays on the screen after Enter refused a level.

#include "tests/support/menupath.h"
#include "tests/support/programfixture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace sumstack::testing;

// The navy dots of the focus mark inside a rectangle of the screen.
int NavyDots(const QImage& screen, const QRect& area)
{
    int dots = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (screen.valid(x, y) && (screen.pixel(x, y) & 0xFFFFFF) == 0x000080)
                ++dots;
    return dots;
}

// The rim of a button, two to four pixels inside its edge, where the mark is drawn and
// neither the caption nor the picture reaches.
QRect Rim(const QPoint& client, const QRect& button, int edge)
{
    const QRect inner = button.translated(client).adjusted(2, 2, -2, -2);
    switch (edge) {
    case 0:
        return QRect(inner.left(), inner.top(), inner.width(), 3); // top
    default:
        return QRect(inner.left(), inner.bottom() - 2, inner.width(), 3); // bottom
    }
}

bool MarkedOnScreen(const QImage& screen, const QPoint& client, const QRect& button)
{
    return NavyDots(screen, Rim(client, button, 0)) >= 10
        && NavyDots(screen, Rim(client, button, 1)) >= 10;
}

// Whether every one of a few screenshots in a row, a tenth of a second apart, satisfies
// the condition: a state that holds, not one that flashes by.
bool Holds(const XServer& x, const std::function<bool(const QImage&)>& condition)
{
    for (int reading = 0; reading < 8; ++reading) {
        if (!condition(x.Screenshot()))
            return false;
        QThread::msleep(100);
    }
    return true;
}

using FocusJourney = ProgramFixture;

// The dialog's buttons: "&Switch off sound" 32,296 145x29, "&Reduce screen" 192,296
// 153x29 and "&Proceed" 360,296 113x29 in its client area; Proceed has the focus first.
TEST_F(FocusJourney, tabMovesTheFocusInTheStartUpDialog)
{
    WriteDataFile(DefaultDataFile());
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    const QString dialog = WaitForDialog();
    ASSERT_FALSE(dialog.isEmpty());
    const QPoint client = x.SettledClientOrigin(dialog);
    ASSERT_GE(client.x(), 0);
    const QRect sound(32, 296, 145, 29), screen(192, 296, 153, 29), proceed(360, 296, 113, 29);
    auto markedOn = [&](const QRect& button) {
        return WaitUntil([&] { return MarkedOnScreen(x.Screenshot(), client, button); }, 10000);
    };
    EXPECT_TRUE(markedOn(proceed)) << "Proceed shows the focus mark at the start";

    Keys(x, { "Tab" });
    EXPECT_TRUE(markedOn(sound)) << "Tab moves the focus to the sound button";
    EXPECT_FALSE(MarkedOnScreen(x.Screenshot(), client, proceed));
    Keys(x, { "Tab" });
    EXPECT_TRUE(markedOn(screen));
    Keys(x, { "shift+Tab" });
    EXPECT_TRUE(markedOn(sound)) << "Shift+Tab moves it back";
    EXPECT_EQ(x.ActiveWindow(), dialog) << "Tab must leave the dialog open and active";

    // A typed character still closes it.
    Keys(x, { "a" });
    const QString menu = WaitForShown(MainMenuTitle);
    EXPECT_TRUE(WaitForActive(menu)) << "the main menu is the window after the dialog";
    EXPECT_TRUE(WaitForShown(DialogTitle, 0).isEmpty());
}

// The chooser on 768 partial: the warning line Panel1 at 262,330, pale yellow. Enter on
// 0 refuses it; the warning is still there after the key is released, and after an
// arrow key, until a digit is typed.
TEST_F(FocusJourney, chooserWarningStaysAfterEnter)
{
    WriteDataFile(DefaultDataFile());
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    PassStartDialog();
    const QString menu = WaitForShown(MainMenuTitle);
    ASSERT_FALSE(menu.isEmpty());
    ASSERT_TRUE(Activate(x, menu));
    const QString chooser = ChooseFromGameMenu(x, "a");
    ASSERT_FALSE(chooser.isEmpty()) << "Game, Adding opened no active level chooser";
    const QPoint client = x.SettledClientOrigin(chooser);
    ASSERT_GE(client.x(), 0);
    const QPoint warning = client + QPoint(262 + 4, 330 + 4);
    auto warningShown
        = [&](const QImage& shot) { return (shot.pixel(warning) & 0xFFFFFF) == 0xFFFFDD; };
    ASSERT_TRUE(WaitUntil([&] { return !warningShown(x.Screenshot()); }, 10000))
        << "the warning starts hidden";

    Keys(x, { "0", "Return" });
    EXPECT_TRUE(WaitUntil([&] { return warningShown(x.Screenshot()); }, 10000))
        << "Enter on 0 shows the warning";
    EXPECT_TRUE(Holds(x, warningShown)) << "the warning must stay after Enter's release";
    Keys(x, { "Left" });
    EXPECT_TRUE(Holds(x, warningShown)) << "a key that edits nothing keeps it";
    Keys(x, { "5" });
    EXPECT_TRUE(WaitUntil([&] { return !warningShown(x.Screenshot()); }, 10000))
        << "typing a valid level hides it";
    EXPECT_EQ(x.ActiveWindow(), chooser);
}

} // namespace

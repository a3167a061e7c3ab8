// The waiting windows at rest: nothing on a timer while the player leaves them alone.

#include "app/caretrest.h"
#include "tests/ui/menufixture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

using namespace sumstack;
using namespace sumstack::testing;

namespace {

// Counts the timer events delivered, all of them or those to one widget and its parts.
struct TimerCounter : QObject {
    QObject* within = nullptr;
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer) {
            QObject* o = watched;
            while (within && o && o != within)
                o = o->parent();
            if (!within || o)
                ++count;
        }
        return false;
    }
    int Over(int ms, QObject* target = nullptr)
    {
        within = target;
        count = 0;
        qApp->installEventFilter(this);
        QTest::qWait(ms);
        qApp->removeEventFilter(this);
        return count;
    }
};

struct RestTest : MenuFixture {
    TimerCounter timers;
};

// The main menu, shown and left alone, receives no timer event at all in a second.
TEST_F(RestTest, theMainMenuLeftAloneRunsNoTimer)
{
    ShowMenu();
    QTest::qWait(300); // the showing settles
    EXPECT_EQ(timers.Over(1000), 0);
}

// The chooser's caret blinks while the player is at it, stands still (shown) once he has
// left the keys alone for the rest time, and blinks again from his next key.
TEST_F(RestTest, theChoosersCaretBlinksUntilThePlayerRestsAndAgainFromHisNextKey)
{
    const int desktopFlash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(400);
    auto restore = qScopeGuard([&] { QApplication::setCursorFlashTime(desktopFlash); });
    app::CaretRest rest(1500);
    ShowMenu();
    Click("BitBtn1");
    ASSERT_TRUE(chooser->isVisible());
    chooser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chooser.get()));
    QLineEdit* edit = ChooserChild<QLineEdit>("Edit1");
    edit->setFocus();
    EXPECT_GE(timers.Over(1000, edit), 3) << "the caret blinks every 200 ms";
    EXPECT_FALSE(rest.Resting());
    QElapsedTimer clock;
    clock.start();
    while (!rest.Resting() && clock.elapsed() < 5000)
        QTest::qWait(50);
    ASSERT_TRUE(rest.Resting());
    EXPECT_EQ(timers.Over(1000), 0) << "nothing wakes while the player rests";
    QTest::keyClick(edit, Qt::Key_2);
    EXPECT_FALSE(rest.Resting());
    EXPECT_GE(timers.Over(1000, edit), 3) << "a key starts the blinking again";
    EXPECT_EQ(edit->text(), "2");
}

} // namespace

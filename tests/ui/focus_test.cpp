// The keyboard focus in the main menu and the level chooser: the tab orders, the focus
// mark on every control that can take the focus, and Enter on a focused button.

#include "tests/support/focusmark.h"
#include "tests/ui/menufixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace sumstack;
using namespace sumstack::testing;

namespace {

struct FocusTest : MenuFixture {
    // Tab (or Shift+Tab) from the focused control, as many times as the order is long;
    // the names of the controls the focus reached.
    std::vector<std::string> Walk(size_t steps, bool back = false)
    {
        std::vector<std::string> reached;
        for (size_t i = 0; i < steps; ++i) {
            QWidget* focused = QApplication::focusWidget();
            if (!focused)
                break;
            QTest::keyClick(focused, back ? Qt::Key_Backtab : Qt::Key_Tab,
                back ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* now = QApplication::focusWidget();
            reached.push_back(now ? Utf8(now->objectName()) : "nothing");
        }
        return reached;
    }

    void StartChooser(const char* operationButton = "BitBtn1")
    {
        ShowMenu();
        Click(operationButton);
        ASSERT_TRUE(chooser->isVisible());
        ActivateWindowOf(chooser.get());
        navigator.calls.clear();
    }
};

using Names = std::vector<std::string>;

// The four operation buttons go round in the tab order; the command column is not in it.
TEST_F(FocusTest, mainMenuTabOrderIsTheOperationColumn)
{
    ShowMenu();
    ActivateWindowOf(menu.get());
    MenuChild("BitBtn1")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Walk(4), (Names { "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn1" }));
    EXPECT_EQ(Walk(4, true), (Names { "BitBtn4", "BitBtn3", "BitBtn2", "BitBtn1" }));
}

// The language panel's four buttons follow each other in the tab order while it is open.
TEST_F(FocusTest, languagePanelButtonsFollowEachOther)
{
    ShowMenu();
    ActivateWindowOf(menu.get());
    Click("BitBtn7");
    ASSERT_TRUE(menu->LanguagePanelShown());
    MenuChild("BitBtn10")->setFocus(Qt::TabFocusReason);
    const Names walked = Walk(3);
    EXPECT_EQ(walked, (Names { "BitBtn11", "BitBtn12", "BitBtn13" }));
}

// Every button of the main menu that can take the focus (the operation and language buttons
// by Tab, the command column by a click) shows the focus mark.
TEST_F(FocusTest, everyMainMenuButtonShowsTheFocusMark)
{
    ShowMenu();
    Click("BitBtn7"); // the language panel open
    const char* const buttons[]
        = { "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn17", "BitBtn7",
              "BitBtn9", "BitBtn8", "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn13" };
    for (const char* name : buttons) {
        QWidget* elsewhere = MenuChild(std::string(name) == "BitBtn1" ? "BitBtn2" : "BitBtn1");
        EXPECT_TRUE(ShowsFocusMark(MenuChild(name), elsewhere)) << name;
    }
}

// Enter on a focused operation button starts that operation, and on a focused language
// button chooses that language.
TEST_F(FocusTest, enterPressesTheFocusedMainMenuButton)
{
    struct Case {
        const char* button;
        const char* call; // the move asked for, or nothing
        Language language;
    };
    const Case cases[] = {
        { "BitBtn1", "chooser 1", Language::English },
        { "BitBtn3", "chooser 3", Language::English },
        { "BitBtn4", "chooser 4", Language::English },
        { "BitBtn12", nullptr, Language::Dutch },
        { "BitBtn13", nullptr, Language::Frisian },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        state.language = Language::English;
        chooser->hide();
        ShowMenu();
        ActivateWindowOf(menu.get());
        if (std::string(c.button).size() > 7)
            Click("BitBtn7"); // the language panel open
        QAbstractButton* button = MenuChild(c.button);
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        navigator.calls.clear();
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(navigator.calls, c.call ? Names { c.call } : Names {});
        EXPECT_EQ(state.language, c.language);
    }
}

// The chooser's tab order: the box, Ok, Cancel, How to play; "X" is not in it.
TEST_F(FocusTest, chooserTabOrder)
{
    StartChooser();
    ASSERT_EQ(QApplication::focusWidget(), ChooserChild<QWidget>("Edit1"));
    EXPECT_EQ(Walk(4), (Names { "BitBtn1", "BitBtn2", "BitBtn4", "Edit1" }));
    EXPECT_EQ(Walk(4, true), (Names { "BitBtn4", "BitBtn2", "BitBtn1", "Edit1" }));
}

TEST_F(FocusTest, everyChooserButtonShowsTheFocusMark)
{
    StartChooser();
    for (const char* name : { "BitBtn1", "BitBtn2", "BitBtn4" })
        EXPECT_TRUE(ShowsFocusMark(ChooserChild(name), ChooserChild("Edit1"))) << name;
}

// Enter presses the focused button: Cancel cancels, How to play shows the panel, Ok takes
// the box's level; in the box Enter is Ok.
TEST_F(FocusTest, enterPressesTheFocusedChooserButton)
{
    struct Case {
        const char* focused;
        const char* typed;
        Names calls;
        bool chooserShown;
        bool howToPlayShown;
        int16_t level;
    };
    const Case cases[] = {
        { "BitBtn2", "5", { "menu" }, false, false, 0 },
        { "BitBtn4", "5", {}, true, true, 0 },
        { "BitBtn1", "5", { "play 5" }, false, false, 5 },
        { "Edit1", "7", { "play 7" }, false, false, 7 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused);
        state.level = 0;
        StartChooser();
        QTest::keyClicks(ChooserChild("Edit1"), c.typed);
        ChooserChild(c.focused)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), ChooserChild(c.focused));
        QTest::keyClick(ChooserChild(c.focused), Qt::Key_Return);
        EXPECT_EQ(navigator.calls, c.calls);
        EXPECT_EQ(chooser->isVisible(), c.chooserShown);
        EXPECT_EQ(ChooserChild("Panel2")->isVisible(), c.howToPlayShown);
        EXPECT_EQ(state.level, c.level);
        chooser->hide();
    }
}

} // namespace

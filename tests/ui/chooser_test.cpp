// The level chooser: typing, the warning line, Ok and Cancel, the rapid selector, the
// example of each operation, its colours, layout and frame.

#include "tests/ui/menufixture.h"

#include "widgets/panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

using namespace sumstack;
using namespace sumstack::testing;

namespace {

using Strings = std::vector<std::string>;

// Drives the chooser the way a player reaches it, through the buttons of the main menu. The two
// pointers are borrowed from the chooser and stay null until Start() has run, so a test that opens
// the chooser with Click() alone must look its controls up itself and can't use Type().
struct ChooserTest : MenuFixture {
    QLineEdit* edit = nullptr;
    QWidget* warning = nullptr;

    // Opens the chooser for one operation, by default the one behind the menu's BitBtn1. A test
    // may call it again once the chooser has closed, as the loops below do.
    void Start(const char* operationButton = "BitBtn1")
    {
        ShowMenu();
        Click(operationButton);
        ASSERT_TRUE(chooser->isVisible());
        chooser->activateWindow();
        edit = ChooserChild<QLineEdit>("Edit1");
        warning = ChooserChild<QWidget>("Panel1");
        // Cleared last, so whatever opening the chooser recorded is gone and a test can compare
        // the whole list with the calls its own steps cause.
        navigator.calls.clear();
    }
    // Sends a press and a release straight to the box, wherever the focus is. A letter key arrives
    // in lower case: Key_A types "a".
    void Type(Qt::Key key) { QTest::keyClick(edit, key); }
    // Sends one mouse event to the band of a level; the band's name is the level times 100, so
    // level 7 is "Label700". The event goes directly to that widget, so neither the real pointer
    // nor the stacking of widgets matters here.
    void Band(int level, QEvent::Type type)
    {
        QWidget* band = ChooserChild<QWidget>(("Label" + std::to_string(level * 100)).c_str());
        const QPointF at(5, 3);
        // Qt's convention: a move has no causing button, while press and release name the left
        // one. The buttons held are those after the event, so a release reports none.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons
            = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, band->mapToGlobal(at), button, buttons, {});
        QApplication::sendEvent(band, &event);
    }
};

// Typing 2 shows nothing, a 1 after it (21) shows the warning, deleting back hides it.
TEST_F(ChooserTest, warningFollowsTheTextWhileTyping)
{
    Start();
    struct Step {
        Qt::Key key;
        std::string text;
        bool warning;
    };
    // The steps build on each other, each key editing the text the one before left. An empty box
    // counts as no error while typing, unlike on Ok, which refuses it.
    const std::array<Step, 6> steps { {
        { Qt::Key_2, "2", false },
        { Qt::Key_1, "21", true },
        { Qt::Key_Backspace, "2", false },
        { Qt::Key_Backspace, "", false },
        { Qt::Key_A, "a", true },
        { Qt::Key_Backspace, "", false },
    } };
    for (const Step& s : steps) {
        Type(s.key);
        EXPECT_EQ(Utf8(edit->text()), s.text);
        EXPECT_EQ(warning->isVisible(), s.warning) << s.text;
    }
}

TEST_F(ChooserTest, theBoxTakesAtMostTwoCharacters)
{
    Start();
    QTest::keyClicks(edit, "123");
    EXPECT_EQ(Utf8(edit->text()), "12");
}

TEST_F(ChooserTest, okAcceptsAValidLevelAndOpensThePlayWindow)
{
    Start();
    // The dollar sign makes the text hexadecimal: $F is level 15, and it just fits the box's two
    // characters.
    QTest::keyClicks(edit, "$F");
    Type(Qt::Key_Return);
    EXPECT_EQ(state.level, 15);
    EXPECT_EQ(chooser->ChooserState(), 2);
    EXPECT_EQ(navigator.calls, Strings { "play 15" }); // the main menu is not brought back
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST_F(ChooserTest, okRefusesEverythingElseWithTheWarningAndABeep)
{
    Start();
    // 0 and 21 lie just outside the levels 1 to 20, and "ab" shows that hexadecimal digits without
    // the dollar sign are not a number. Empty and blank texts are refused too.
    for (const char* text : { "0", "21", "-5", "ab", "", " " }) {
        // Emptied for each text, so the comparison below proves exactly one beep per refusal.
        sounds.events.clear();
        edit->setText(QString::fromLatin1(text));
        ChooserChild<QAbstractButton>("BitBtn1")->click();
        EXPECT_TRUE(chooser->isVisible()) << text;
        EXPECT_TRUE(warning->isVisible()) << text;
        EXPECT_TRUE(edit->text().isEmpty()) << text;
        EXPECT_EQ(sounds.events, Strings { "beep" }) << text;
    }
    // The last refusal left the box empty, so this click is refused as well, now without a sound.
    state.soundEffectsOn = 0;
    sounds.events.clear();
    ChooserChild<QAbstractButton>("BitBtn1")->click();
    EXPECT_TRUE(sounds.events.empty());
    // Covers all seven refusals above: none of them opened a play window or went back to the menu.
    EXPECT_TRUE(navigator.calls.empty());
    EXPECT_EQ(chooser->ChooserState(), 1);
}

// Enter on a refused text leaves the warning up after the key is released, and through
// keys that change nothing; the next edit decides again.
TEST_F(ChooserTest, warningAfterARefusalStaysUntilTheTextIsEdited)
{
    struct Case {
        const char* typed;
        Qt::Key edit; // the next edit
        bool warningAfterEdit;
    };
    // A refusal empties the box, so the next key is the whole new text: after "21" the A gives
    // "a", which warns, while after "0" the 5 gives the valid level 5.
    const Case cases[] = {
        { "0", Qt::Key_5, false },
        { "21", Qt::Key_A, true },
        { "-1", Qt::Key_7, false },
        { "", Qt::Key_2, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Start();
        QTest::keyClicks(edit, c.typed);
        Type(Qt::Key_Return); // pressed and released in the box
        EXPECT_TRUE(chooser->isVisible());
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_TRUE(warning->isVisible()) << "after Enter's release";
        for (const Qt::Key still : { Qt::Key_Left, Qt::Key_Shift, Qt::Key_Backspace })
            Type(still); // nothing to edit in an empty box
        EXPECT_TRUE(warning->isVisible()) << "after keys that edit nothing";
        Type(c.edit);
        EXPECT_EQ(warning->isVisible(), c.warningAfterEdit) << "after the next edit";
        // Closes the chooser, so that the next case opens it afresh through Start().
        Type(Qt::Key_Escape);
    }
}

TEST_F(ChooserTest, cancelEscapeAndXSetLevelZeroAndBringTheMainMenuBack)
{
    for (const char* how : { "BitBtn2", "BitBtn5", "Escape" }) {
        Start();
        // A level other than zero, set after opening, so the zero expected below can only come
        // from cancelling. The typed 7 is valid and must be dropped all the same.
        state.level = 5;
        QTest::keyClicks(edit, "7");
        if (std::string(how) == "Escape")
            Type(Qt::Key_Escape);
        else
            ChooserChild<QAbstractButton>(how)->click();
        EXPECT_EQ(state.level, 0) << how;
        EXPECT_FALSE(chooser->isVisible()) << how;
        EXPECT_EQ(navigator.calls, Strings { "menu" }) << how;
        EXPECT_TRUE(edit->text().isEmpty()) << how;
    }
}

TEST_F(ChooserTest, rapidSelectorPreviewsInBlueAndStartsTheClickedLevel)
{
    Start();
    QTest::keyClicks(edit, "ab"); // an invalid text does not stop a click on a band
    // Both ends of the column and one level between. Each move replaces the text in the box, the
    // first one the invalid "ab".
    for (int level : { 1, 7, 20 }) {
        Band(level, QEvent::MouseMove);
        EXPECT_EQ(edit->text().toInt(), level);
        EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 0, 255));
    }
    // Off the bands, in the area around the column, the box is cleared and black again.
    QWidget* area = ChooserChild<QWidget>("Shape1");
    // The selector gets no leave event here; a move over the surrounding shape is what ends the
    // preview.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), area->mapToGlobal(QPointF(2, 2)),
        Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(area, &move);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));

    // The box was just emptied, so the 7 checked below comes from the clicked band and not from a
    // previewed text.
    Band(7, QEvent::MouseButtonPress);
    Band(7, QEvent::MouseButtonRelease);
    EXPECT_EQ(state.level, 7);
    EXPECT_EQ(navigator.calls, Strings { "play 7" });
    EXPECT_FALSE(chooser->isVisible());
}

// Each band lies where the selector's table puts it, level 1 at the foot.
TEST_F(ChooserTest, bandsLieAtTheirPlacesInTheSelector)
{
    Start();
    QWidget* selector = ChooserChild<QWidget>("Panel4");
    struct Hit {
        QPoint at;
        const char* band;
    };
    // Points are relative to the selector, and y shrinks as the level grows. The last two are one
    // pixel apart, at y 60 and 61, and pin the border between levels 20 and 19.
    const std::array<Hit, 5> hits { { { { 70, 216 }, "Label100" }, { { 80, 203 }, "Label200" },
        { { 75, 160 }, "Label700" }, { { 88, 60 }, "Label2000" }, { { 88, 61 }, "Label1900" } } };
    for (const Hit& h : hits) {
        QWidget* child = selector->childAt(h.at);
        // Stops the test before the name of a missing child is read.
        ASSERT_NE(child, nullptr) << h.band;
        EXPECT_EQ(Utf8(child->objectName()), h.band);
    }
    EXPECT_EQ(Utf8(selector->childAt(QPoint(60, 100))->objectName()), "Shape1");
}

TEST_F(ChooserTest, eachShowStartsWithWarningAndHowToPlayHidden)
{
    Start();
    ChooserChild<QAbstractButton>("BitBtn4")->click();
    EXPECT_TRUE(ChooserChild<QWidget>("Panel2")->isVisible());
    ChooserChild<QAbstractButton>("BitBtn1")->click(); // empty: the warning shows
    EXPECT_TRUE(warning->isVisible());
    ChooserChild<QAbstractButton>("BitBtn2")->click();
    // Reopens the same chooser for another operation. Click() presses a button of the main menu,
    // while the lines above press the chooser's own buttons, which reuse the same names.
    Click("BitBtn3");
    EXPECT_FALSE(warning->isVisible());
    EXPECT_FALSE(ChooserChild<QWidget>("Panel2")->isVisible());
    EXPECT_EQ(chooser->ChooserState(), 1);
}

TEST_F(ChooserTest, exampleOfEachOperation)
{
    struct Example {
        const char* button;
        const char* picture;
        std::string equation;
        bool pairs, thousand;
    };
    // The equations are compared exactly, including the blank before a result of one digit.
    const std::array<Example, 4> examples { {
        { "BitBtn1", "Image3", "10 = 6 + 4", false, false },
        { "BitBtn2", "Image17", " 1 = 4 - 3", true, false },
        { "BitBtn3", "Image18", "12 = 4 x 3", false, true },
        { "BitBtn4", "Image19", " 4 = 12 : 3", true, false },
    } };
    ShowMenu();
    for (const Example& e : examples) {
        Click(e.button);
        ChooserChild<QAbstractButton>("BitBtn4")->click();
        // Checks all four pictures each time, so one left over from the operation before is
        // noticed.
        for (const char* picture : { "Image3", "Image17", "Image18", "Image19" })
            EXPECT_EQ(
                ChooserChild<QWidget>(picture)->isVisible(), std::string(picture) == e.picture)
                << e.button << " " << picture;
        EXPECT_EQ(Utf8(ChooserChild<QLabel>("Label8")->text()), e.equation);
        EXPECT_EQ(ChooserChild<QWidget>("Image20")->isVisible(), e.pairs) << e.button;
        EXPECT_EQ(ChooserChild<QWidget>("Image21")->isVisible(), e.thousand) << e.button;
        chooser->hide();
    }
}

// Adding gives the how-to-play panel a colour of its own, which it keeps afterwards.
TEST_F(ChooserTest, windowColourPerOperationAndTheHowToPlayMarginKeepsAddingsColour)
{
    state.colourScheme = ColourScheme::Sophisticated;
    ShowMenu();
    auto* howToPlay = ChooserChild<widgets::Panel>("Panel2");
    // The order of the three operations matters: this one must come before adding, while the panel
    // still follows the window's colour.
    Click("BitBtn2");
    EXPECT_EQ(chooser->palette().color(QPalette::Window), QColor(0, 64, 0));
    EXPECT_EQ(howToPlay->Colour(), QColor(0, 64, 0)); // no colour of its own yet
    chooser->hide();
    Click("BitBtn1");
    EXPECT_EQ(chooser->palette().color(QPalette::Window), QColor(0, 0, 119));
    chooser->hide();
    Click("BitBtn4");
    EXPECT_EQ(chooser->palette().color(QPalette::Window), QColor(104, 0, 48));
    // The window has changed to the third operation's colour, but the panel still has the one
    // adding gave it.
    EXPECT_EQ(howToPlay->Colour(), QColor(0, 0, 119));
}

TEST_F(ChooserTest, layoutPlacesTheControlsOfTheCase)
{
    // The height comes first, matching the 768 given to the menu below. The fixed height keeps the
    // real screen of the test machine out of the layout.
    state.screenClass = { 768, 1024 };
    state.screenMode = ScreenMode::Full;
    menu->SetScreenHeight([] { return 768; });
    Start();
    EXPECT_EQ(ChooserChild<QWidget>("Edit1")->pos(), QPoint(452, 333));
    EXPECT_EQ(ChooserChild<QWidget>("Panel4")->pos(), QPoint(660, 230));
    EXPECT_EQ(ChooserChild<QWidget>("BitBtn1")->pos(), QPoint(552, 514));
    EXPECT_EQ(ChooserChild<QWidget>("BitBtn5")->pos(), QPoint(991, 20));
    EXPECT_TRUE(ChooserChild<QWidget>("BitBtn5")->isVisible());
    EXPECT_TRUE(chooser->windowFlags() & Qt::FramelessWindowHint);
    QApplication::processEvents();
    // Passes when no widget has the focus at all, as when the window was not activated. The
    // message is built only on failure, and then a focus widget exists, so reading its name is
    // sound.
    EXPECT_TRUE(edit->hasFocus() || !QApplication::focusWidget())
        << Utf8(QApplication::focusWidget()->objectName()) << " in "
        << Utf8(QApplication::focusWidget()->window()->objectName());
}

// In full screen the frame is painted along the class's rectangle in the operation's
// light and dark shades; in partial screen none is painted.
TEST_F(ChooserTest, frameIsPaintedOnlyInFullScreen)
{
    state.screenClass = { 600, 800 };
    state.screenMode = ScreenMode::Full;
    state.colourScheme = ColourScheme::Simple;
    Start("BitBtn3");
    QImage picture = chooser->grab().toImage();
    // The rightmost pixel read below is at x 785, so a narrower picture must end the test here.
    ASSERT_GE(picture.width(), 787);
    EXPECT_EQ(QColor(picture.pixel(13, 300)), QColor(255, 0, 0)); // light face, left edge
    EXPECT_EQ(QColor(picture.pixel(400, 12)), QColor(255, 0, 0)); // light face, top edge
    EXPECT_EQ(QColor(picture.pixel(785, 300)), QColor(0, 0, 0)); // dark face, right edge
    EXPECT_EQ(QColor(picture.pixel(400, 587)), QColor(0, 0, 0)); // dark face, bottom edge
    EXPECT_EQ(QColor(picture.pixel(400, 20)), QColor(128, 0, 0)); // the window inside
    chooser->hide();

    state.screenMode = ScreenMode::Partial;
    // The menu is already showing, so it is laid out again for the changed mode before the chooser
    // is reopened.
    menu->LayOutMainMenu();
    Click("BitBtn3");
    picture = chooser->grab().toImage();
    // The same point that was red in full screen now has the window's own colour.
    EXPECT_EQ(QColor(picture.pixel(13, 300)), QColor(128, 0, 0));
}

} // namespace

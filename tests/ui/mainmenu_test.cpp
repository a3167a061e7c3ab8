// The main menu's handlers: what each button and item does to the state, the sounds it
// makes, the moves it asks for, and the language panel's rules.

#include "tests/ui/menufixture.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace sumstack;
using namespace sumstack::testing;

namespace {

using Strings = std::vector<std::string>;

// Neither sound nor language is set here, so the test leans on the fixture starting with sound
// effects on and English captions: the first click must switch off.
TEST_F(MenuFixture, soundButtonSwitchesAndBeepsOnlyWhenSwitchedOn)
{
    ShowMenu();
    Click("BitBtn6");
    EXPECT_EQ(state.soundEffectsOn, 0);
    EXPECT_EQ(Utf8(MenuChild("BitBtn6")->text()), "&Sound is off");
    EXPECT_TRUE(sounds.events.empty());
    Click("BitBtn6");
    EXPECT_EQ(state.soundEffectsOn, 1);
    EXPECT_EQ(Utf8(MenuChild("BitBtn6")->text()), "&Sound is on");
    // The events are not cleared between the clicks, so a single "beep" also proves that the click
    // to off added nothing.
    EXPECT_EQ(sounds.events, Strings { "beep" });
    // The menu's check marks follow only at the next show.
    EXPECT_TRUE(Item("Soundeffecton1")->isChecked());
    Click("BitBtn6");
    EXPECT_TRUE(Item("Soundeffecton1")->isChecked());
    // The hide comes first because show() on a visible widget sends no show event, and the check
    // marks are brought up to date on that event.
    menu->hide();
    menu->show();
    EXPECT_FALSE(Item("Soundeffecton1")->isChecked());
    EXPECT_TRUE(Item("Soundeffectsoff1")->isChecked());
}

// An item sets a fixed value where the button flips the current one, and it moves the check marks
// at once, without waiting for the next show.
TEST_F(MenuFixture, soundItemsSetCheckMarksAndTheirOwnFrisianCaptions)
{
    state.language = Language::Frisian;
    ShowMenu();
    Trigger("Soundeffectsoff1");
    EXPECT_EQ(state.soundEffectsOn, 0);
    EXPECT_TRUE(Item("Soundeffectsoff1")->isChecked());
    EXPECT_FALSE(Item("Soundeffecton1")->isChecked());
    // The item's caption has one leading and two trailing spaces, while the button's caption for
    // the same state, at the end of this test, has none. The comparison is exact, so trimming
    // either text or sharing one between the two handlers fails here.
    EXPECT_EQ(Utf8(MenuChild("BitBtn6")->text()), " &Lûd is ût  ");
    EXPECT_TRUE(sounds.events.empty());
    Trigger("Soundeffecton1");
    EXPECT_EQ(state.soundEffectsOn, 1);
    EXPECT_EQ(Utf8(MenuChild("BitBtn6")->text()), "&Lûd is oan");
    EXPECT_EQ(sounds.events, Strings { "beep" });
    Click("BitBtn6"); // off by the button
    EXPECT_EQ(Utf8(MenuChild("BitBtn6")->text()), "&Lûd is ût");
}

TEST_F(MenuFixture, musicButtonPlaysTheShortJingleAndShowsItsHintOnlyWhileOn)
{
    ShowMenu();
    EXPECT_FALSE(menu->MusicHintShown());
    Click("BitBtn17");
    EXPECT_EQ(state.musicOn, 1);
    EXPECT_TRUE(menu->MusicHintShown());
    EXPECT_EQ(Utf8(MenuChild("BitBtn17")->text()), "&Music is on");
    // Each note is recorded as three events: its number, its length and "off". The button plays
    // four notes, rising by 60 from 560 to 740, at 30ms each.
    EXPECT_EQ(sounds.events,
        (Strings { "560", "30ms", "off", "620", "30ms", "off", "680", "30ms", "off", "740", "30ms",
            "off" }));
    // Cleared so that the empty list below speaks for the switch to off alone.
    sounds.events.clear();
    Click("BitBtn17");
    EXPECT_EQ(state.musicOn, 0);
    EXPECT_FALSE(menu->MusicHintShown());
    EXPECT_EQ(Utf8(MenuChild("BitBtn17")->text()), "&Music is off");
    EXPECT_TRUE(sounds.events.empty());
    // With sound effects off the music is still switched, silently.
    state.soundEffectsOn = 0;
    // The state was changed behind the menu's back, so the click has to look at soundEffectsOn
    // when it runs and not at a value kept from the show.
    Click("BitBtn17");
    EXPECT_EQ(state.musicOn, 1);
    EXPECT_TRUE(sounds.events.empty());
}

TEST_F(MenuFixture, musicItemsPlayTheLongJingleAndLeaveTheHintAlone)
{
    state.language = Language::Frisian;
    ShowMenu();
    Trigger("Musicon1");
    EXPECT_EQ(state.musicOn, 1);
    EXPECT_TRUE(Item("Musicon1")->isChecked());
    EXPECT_FALSE(Item("Musicoff1")->isChecked());
    // The hint belongs to the button: the same change of musicOn made through the item leaves it
    // hidden.
    EXPECT_FALSE(menu->MusicHintShown());
    EXPECT_EQ(Utf8(MenuChild("BitBtn17")->text()), "&Muzyk is oan");
    // The item's jingle has a fifth note, 800, and holds each for 50ms, so the two handlers cannot
    // share one sequence.
    EXPECT_EQ(sounds.events,
        (Strings { "560", "50ms", "off", "620", "50ms", "off", "680", "50ms", "off", "740", "50ms",
            "off", "800", "50ms", "off" }));
    Trigger("Musicoff1");
    EXPECT_EQ(state.musicOn, 0);
    EXPECT_TRUE(Item("Musicoff1")->isChecked());
    EXPECT_EQ(Utf8(MenuChild("BitBtn17")->text()), "&Muzyk is ût");
}

TEST_F(MenuFixture, colourItemsSetTheSchemeAndTheirCheckMarks)
{
    ShowMenu();
    Trigger("Sophisticated1");
    EXPECT_EQ(state.colourScheme, ColourScheme::Sophisticated);
    EXPECT_TRUE(Item("Sophisticated1")->isChecked());
    EXPECT_FALSE(Item("Simple1")->isChecked());
    // Going back to the first scheme checks both directions: each item sets its own mark and takes
    // away the other's.
    Trigger("Simple1");
    EXPECT_EQ(state.colourScheme, ColourScheme::Simple);
    EXPECT_TRUE(Item("Simple1")->isChecked());
    EXPECT_FALSE(Item("Sophisticated1")->isChecked());
}

TEST_F(MenuFixture, highScoresBrowseFromTheButtonAndOneTableFromTheItems)
{
    ShowMenu();
    // Set after the show, so the button must pass on the level and score as they are at the click.
    // The items ignore both and ask for level 1 with score 0.
    state.level = 9;
    state.levelScore = 321;
    Click("BitBtn9");
    Trigger("Multiplicating1");
    Trigger("Adding2");
    Trigger("Subtracting2");
    Trigger("Dividing2");
    // The calls pile up in the order made, which is why op 3 comes second. The item decides the
    // op: adding 1, subtracting 2, multiplying 3, dividing 4.
    EXPECT_EQ(navigator.calls,
        (Strings { "scores op 1 single 0 level 9 score 321", "scores op 3 single 1 level 1 score 0",
            "scores op 1 single 1 level 1 score 0", "scores op 2 single 1 level 1 score 0",
            "scores op 4 single 1 level 1 score 0" }));
}

TEST_F(MenuFixture, infoButtonAndItemsOpenTheirPages)
{
    ShowMenu();
    Click("BitBtn5");
    // The order of this list matters: the button gives page 0 and the items pages 1 to 5 by their
    // place here.
    for (const char* item :
        { "About1", "GameInstructions1", "Order1", "GameInstructionsx1", "Disclaimer1" })
        Trigger(item);
    EXPECT_EQ(
        navigator.calls, (Strings { "info 0", "info 1", "info 2", "info 3", "info 4", "info 5" }));
}

TEST_F(MenuFixture, languagePanelOpensOnTheCurrentLanguageAndClosesAsTheRulesSay)
{
    state.language = Language::Dutch;
    ShowMenu();
    EXPECT_FALSE(menu->LanguagePanelShown());
    Click("BitBtn7");
    EXPECT_TRUE(menu->LanguagePanelShown());
    // Qt reports no focus widget while none of the program's windows is active, so the second half
    // lets the test pass where the window was not given the focus.
    EXPECT_TRUE(MenuChild("BitBtn12")->hasFocus() || QApplication::focusWidget() == nullptr);
    // A language choice, a colour item and Order1 leave it open.
    Click("BitBtn11");
    EXPECT_EQ(state.language, Language::Spanish);
    EXPECT_EQ(Utf8(menu->windowTitle()), "Sumstack 3.1 Menú Principal");
    Trigger("Frysk1");
    EXPECT_EQ(state.language, Language::Frisian);
    Trigger("Sophisticated1");
    Trigger("Order1");
    EXPECT_TRUE(menu->LanguagePanelShown());
    // Every other item closes it.
    for (const char* item : { "About1", "Soundeffectsoff1", "Musicon1", "Adding2" }) {
        // From the second pass on, the item before has closed the panel, so it has to be opened
        // anew for each one.
        Click("BitBtn7");
        Trigger(item);
        EXPECT_FALSE(menu->LanguagePanelShown()) << item;
    }
    for (const char* button : { "BitBtn5", "BitBtn6", "BitBtn17", "BitBtn9" }) {
        Click("BitBtn7");
        Click(button);
        EXPECT_FALSE(menu->LanguagePanelShown()) << button;
    }
}

TEST_F(MenuFixture, aTypedKeyOrABackgroundClickClosesTheLanguagePanel)
{
    ShowMenu();
    menu->activateWindow();
    Click("BitBtn7");
    ASSERT_TRUE(menu->LanguagePanelShown());
    QTest::keyClick(MenuChild("BitBtn10"), Qt::Key_Q);
    EXPECT_FALSE(menu->LanguagePanelShown());
    // The key went to a button inside the panel that closes, so the focus has to move to one that
    // stays: the button that opened the panel.
    EXPECT_TRUE(MenuChild("BitBtn7")->hasFocus());
    Click("BitBtn7");
    QTest::mouseClick(MenuChild<QWidget>("client"), Qt::LeftButton, {}, QPoint(5, 200));
    EXPECT_FALSE(menu->LanguagePanelShown());
}

TEST_F(MenuFixture, bannerHintGoesOffAfterFourMovesOverItsMarginUntilReset)
{
    ShowMenu();
    QWidget* banner = MenuChild<QWidget>("Panel2");
    QWidget* picture = MenuChild<QWidget>("Image5");
    // Sends a move with no button held straight to the widget, and the handler has run when this
    // returns. Qt delivers such a move only to a widget with mouse tracking on, so the count
    // depends on that too.
    auto move = [](QWidget* w, QPoint at) {
        QMouseEvent event(
            QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(w, &event);
    };
    for (int i = 0; i < 10; ++i)
        move(picture, QPoint(100, 40)); // moves over the picture do not count
    EXPECT_TRUE(menu->BannerHintShown());
    for (int i = 0; i < 3; ++i)
        move(banner, QPoint(2, 2));
    EXPECT_TRUE(menu->BannerHintShown());
    // Three moves at the same point have counted already; this fourth one, a pixel further,
    // reaches the limit and hides the hint.
    move(banner, QPoint(3, 2));
    EXPECT_FALSE(menu->BannerHintShown());
    menu->ResetBannerHint(); // the play window shows
    EXPECT_TRUE(menu->BannerHintShown());
}

TEST_F(MenuFixture, closingTheWindowEndsTheProgram)
{
    int closed = 0;
    menu->SetClosedHook([&] { ++closed; });
    ShowMenu();
    Trigger("Exit1");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(menu->isVisible());
    ShowMenu();
    // The item and the button must both run the hook, once per closing: the count goes from 1 to
    // 2. The menu is shown again in between because the first closing hid it.
    Click("BitBtn8");
    EXPECT_EQ(closed, 2);
}

// The panels of each layout case, as LayOutMainMenu places them on the window.
TEST_F(MenuFixture, layOutPlacesThePanelsOfTheCase)
{
    state.screenClass = { 480, 640 };
    state.screenMode = ScreenMode::Full;
    ShowMenu();
    EXPECT_EQ(MenuChild<QWidget>("Panel1")->pos(), QPoint(544, 188));
    EXPECT_EQ(MenuChild<QWidget>("Panel3")->pos(), QPoint(105, 100));
    EXPECT_EQ(MenuChild<QWidget>("Panel2")->geometry(), QRect(28, 10, 585, 89));
    EXPECT_EQ(MenuChild<QWidget>("Panel4")->pos(), QPoint(379, 130));
    // isVisible() is true for a child only while its window is shown too, so the menu must be up
    // before these checks.
    EXPECT_TRUE(MenuChild<QWidget>("Image6")->isVisible());
    EXPECT_FALSE(MenuChild<QWidget>("Image4")->isVisible());
    EXPECT_TRUE(MenuChild<QWidget>("Panel2")->font().bold());
    EXPECT_TRUE(menu->windowFlags() & Qt::FramelessWindowHint);

    state.screenMode = ScreenMode::Partial;
    // Changing the state moves nothing by itself; this call applies the new mode, for instance
    // taking Panel4 from (379, 130) to (320, 52).
    menu->LayOutMainMenu();
    EXPECT_FALSE(MenuChild<QWidget>("Panel2")->isVisible());
    EXPECT_EQ(MenuChild<QWidget>("Panel4")->pos(), QPoint(320, 52));
    EXPECT_FALSE(menu->windowFlags() & Qt::FramelessWindowHint);
}

// Switching a shown full-screen menu to the partial screen hides and shows it again (its
// frame comes back): it must show restored and at its partial-screen frame. A window that maps
// maximised depends on the window manager taking the later request to restore it, which one busy
// mapping it can miss.
TEST_F(MenuFixture, switchToThePartialScreenShowsTheMenuRestoredInItsFrame)
{
    struct ShowStates : QObject {
        std::vector<Qt::WindowStates> seen;
        std::vector<QRect> frames;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Notes the window's state and geometry at the moment the show event arrives, before
            // the window handles it. A menu restored or resized only after its show is therefore
            // caught.
            if (event->type() == QEvent::Show && watched->isWidgetType()) {
                seen.push_back(static_cast<QWidget*>(watched)->windowState());
                frames.push_back(static_cast<QWidget*>(watched)->geometry());
            }
            // False lets the event go on to the window, so watching does not change the behaviour
            // under test.
            return false;
        }
    } shows;
    state.screenMode = ScreenMode::Full;
    ShowMenu();
    ASSERT_TRUE(menu->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    // Installed after the first show, so the full-screen show is not recorded and the list holds
    // only what the switch causes.
    menu->installEventFilter(&shows);
    state.screenMode = ScreenMode::Partial;
    menu->LayOutMainMenu();
    QApplication::processEvents();
    // An assertion that ends the test, since the checks below read the first entry of both lists.
    ASSERT_EQ(shows.seen.size(), 1u) << "the frame's return shows the window once";
    EXPECT_FALSE(shows.seen[0] & (Qt::WindowMaximized | Qt::WindowFullScreen));
    // Already inside the partial frame of the 800x600 class, not at the full screen's size.
    EXPECT_TRUE(QRect(40, 20, 720, 540).contains(shows.frames[0]))
        << shows.frames[0].x() << "," << shows.frames[0].y() << " " << shows.frames[0].width()
        << "x" << shows.frames[0].height();
    // Looks again after the pending events have run, in case one of them maximised the window
    // after a correct show.
    EXPECT_FALSE(menu->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(MenuFixture, shrunkScreenWarnsOnEveryStartAndOnShowOnlyInEnglish)
{
    menu->SetScreenHeight([] { return 480; }); // below the 600 class
    int boxes = 0;
    QString lastText;
    // Each box is read and closed as soon as it is up.
    auto closeBoxes = [&] {
        // The list of top-level windows includes hidden ones, so only a visible box is counted and
        // closed.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                ++boxes;
                lastText = box->text();
                EXPECT_EQ(Utf8(box->windowTitle()), "Warning");
                // The box runs its own event loop inside the call that opened it. The timer fires
                // in that loop, and without this accept the click or show below would not return.
                box->accept();
            }
    };
    // Declared after the counter, the text and the lambda it uses by reference, so it is destroyed
    // before them.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, closeBoxes);
    timer.start(20);
    state.language = Language::Dutch;
    ShowMenu();
    EXPECT_EQ(boxes, 0);
    Click("BitBtn1");
    EXPECT_EQ(boxes, 1);
    // The warning is in English although the language is Dutch. This text has a space after
    // "changed!" and the one given on show has none; both are compared exactly.
    EXPECT_EQ(Utf8(lastText),
        "The size of the screen has been changed! You´d better stop the program and start it "
        "again! ");
    chooser->hide();
    // Hidden first so that the show below is a real one, now in English, and brings the second
    // box.
    menu->hide();
    state.language = Language::English;
    menu->show();
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(Utf8(lastText),
        "The size of the screen has been changed!You´d better stop the program and start it "
        "again! ");
}

} // namespace

#include "play/instructionspanel.h"
#include "play/playtexts.h"
#include "tests/play/windowfixture.h"

#include <QPlainTextEdit>
#include <QResizeEvent>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;
using namespace sumstack::widgets;
using sumstack::testing::PlayWindowFixture;

namespace {

// --- The idle start ---------------------------------------------------------------------

// The game starts from the idle moment after showing, once, although the game itself
// keeps handling events (as the engine does at every wait); then the window hides and
// the high-score window opens.
TEST_F(PlayWindowFixture, gameStartsOnceAndHidesWhenItReturns)
{
    int starts = 0;
    bool visibleDuringGame = false;
    window->SetGameRunner([&] {
        ++starts;
        visibleDuringGame = window->isVisible();
        Pump(100);
        window->update();
        Pump(50);
        window->StartGameWhenIdle(); // the idle handler must not run a second game
        if (starts == 1) {
            window->hide(); // shown again while the game still runs: still one game
            window->show();
            Pump(100);
        }
    });
    window->show();
    EXPECT_EQ(starts, 0) << "the game starts from the event loop, not from show";
    Pump(300);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(visibleDuringGame);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->GameRunning());
    EXPECT_EQ(highScoreShows, 2);
    EXPECT_EQ(state.highScoreSingleTable, 1);

    window->show(); // every showing plays one game
    Pump(300);
    EXPECT_EQ(starts, 2);
}

TEST_F(PlayWindowFixture, hiddenWindowStartsNoGame)
{
    int starts = 0;
    window->SetGameRunner([&] { ++starts; });
    window->StartGameWhenIdle();
    Pump(50);
    EXPECT_EQ(starts, 0);
}

// Before the first game of the run nothing is shown on hide.
TEST_F(PlayWindowFixture, hidingWithoutOperationOpensNothing)
{
    Make(Operation::None, Language::English, { 600, 800 }, ScreenMode::Partial);
    ASSERT_TRUE(PlayGame([] {}));
    EXPECT_EQ(highScoreShows, 0);
    EXPECT_EQ(state.highScoreSingleTable, 1);
}

// Closing the window during a game hides it (opening the high scores at once) and asks
// the engine to leave; the game's return then shows nothing more.
TEST_F(PlayWindowFixture, closeDuringTheGameHidesAndAborts)
{
    int showsDuringGame = -1;
    ASSERT_TRUE(PlayGame([&] {
        window->close();
        showsDuringGame = highScoreShows;
    }));
    EXPECT_EQ(showsDuringGame, 1);
    EXPECT_EQ(highScoreShows, 1);
    EXPECT_EQ(state.exitRequested, 1);
    EXPECT_EQ(state.abortGame, 1);
}

// Switching to another window ends the running game and stops the music.
TEST_F(PlayWindowFixture, deactivationEndsTheGame)
{
    state.musicOn = 1;
    QWidget other;
    other.resize(100, 100);
    bool aborted = false;
    ASSERT_TRUE(PlayGame([&] {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_EQ(state.abortGame, 0);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        aborted = state.abortGame == 1;
    }));
    EXPECT_TRUE(aborted);
    EXPECT_EQ(state.playWindowDeactivated, 1);
    EXPECT_EQ(state.highScoreSingleTable, 1);
    const std::vector<std::string> expected { "play", "stop", "rewind", "stop", "rewind" };
    EXPECT_EQ(music.calls, expected) << "started, stopped by the switch, stopped after the game";
}

// The game starts the music when it is on and stamps its start on the console's clock (at
// 10:58:07.400), the clock the engine compares it with.
TEST_F(PlayWindowFixture, musicStartsWithTheGameOnlyWhenOn)
{
    const auto plays = [&] { return std::count(music.calls.begin(), music.calls.end(), "play"); };
    ASSERT_TRUE(PlayGame([] {}));
    EXPECT_EQ(plays(), 0);
    state.musicOn = 1;
    ASSERT_TRUE(PlayGame([] {}));
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(state.musicStartTime.hour, 10);
    EXPECT_EQ(state.musicStartTime.minute, 58);
    EXPECT_EQ(state.musicStartTime.second, 7);
    EXPECT_EQ(state.musicStartTime.hundredth, 40);
}

// --- Showing --------------------------------------------------------------------------------

// Every show starts a clean game screen, whatever the last game left behind.
TEST_F(PlayWindowFixture, showResetsTheGameScreen)
{
    Make(Operation::Multiplying, Language::Dutch, { 600, 800 }, ScreenMode::Partial);
    window->EnginePanels().SetGameOverMark(3);
    window->EnginePanels().SetVisible(Control::GameOverLabel, true);
    window->EnginePanels().SetVisible(Control::PressKeyLabel, true);
    state.paused = 1;
    state.keys.left = state.keys.other = 1;
    state.playWindowDeactivated = 1;
    std::string title, panel3, pause, level, next, exit;
    ASSERT_TRUE(PlayGame([&] {
        EXPECT_EQ(window->EnginePanels().GameOverMark(), 0);
        EXPECT_EQ(state.paused, 0);
        EXPECT_FALSE(state.keys.Any());
        EXPECT_EQ(state.playWindowDeactivated, 0);
        EXPECT_TRUE(Find("label1009")->isHidden());
        EXPECT_TRUE(Find("label1008")->isHidden());
        EXPECT_TRUE(Find("Panel4")->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), Memo1());
        title = window->windowTitle().toStdString();
        panel3 = Find<Panel>("Panel3")->Caption().toStdString();
        pause = PauseCaption().toStdString();
        level = Find<Panel>("Panel5")->Caption().toStdString();
        next = Find<Panel>("Panel7")->Caption().toStdString();
        exit = Find<QPushButton>("BitBtn2")->text().toStdString();
    }));
    EXPECT_EQ(title, "Sumstack 3.1 Spelen       ");
    EXPECT_EQ(panel3, "Keergetal");
    EXPECT_EQ(pause, "&Pauze");
    EXPECT_EQ(level, "Niveau:  ");
    EXPECT_EQ(next, "Volgende:");
    EXPECT_EQ(exit, "&Stoppen");
}

struct FrameCase {
    ScreenClass screen;
    QRect frame; // left, top, width, height
};

class PartialPlaceTest : public PlayWindowFixture,
                         public ::testing::WithParamInterface<FrameCase> { };

// Without a window manager the frame is the client area, so the window lies where the
// formulas put its frame.
TEST_P(PartialPlaceTest, showPlacesThePartialWindow)
{
    Make(Operation::Adding, Language::English, GetParam().screen, ScreenMode::Partial);
    QWidget mainMenu;
    mainMenu.resize(768, 653);
    window->SetMainMenu(&mainMenu);
    QRect seen;
    ASSERT_TRUE(PlayGame([&] { seen = window->frameGeometry(); }));
    EXPECT_EQ(seen, GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Screens, PartialPlaceTest,
    ::testing::Values(FrameCase { { 480, 640 }, QRect(10, 0, 621, 453) },
        FrameCase { { 600, 800 }, QRect(32, 0, 736, 572) },
        FrameCase { { 768, 1024 }, QRect(128, 48, 768, 653) }));

TEST_F(PlayWindowFixture, maximisedMainMenuMaximisesThePartialWindow)
{
    Make(Operation::Adding, Language::English, { 600, 800 }, ScreenMode::Partial);
    QWidget mainMenu;
    mainMenu.setWindowState(Qt::WindowMaximized);
    window->SetMainMenu(&mainMenu);
    bool maximised = false;
    ASSERT_TRUE(PlayGame([&] { maximised = window->isMaximized(); }));
    EXPECT_TRUE(maximised);
}

TEST_F(PlayWindowFixture, fullScreenWindowIsFramelessAndMaximised)
{
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    Make(Operation::Adding, Language::English, { 600, 800 }, ScreenMode::Partial);
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(window->isMaximized());
}

// --- Layout applied to the controls -----------------------------------------------------

struct LayoutScreen {
    ScreenClass screen;
    ScreenMode mode;
};

class LayoutApplyTest : public PlayWindowFixture,
                        public ::testing::WithParamInterface<LayoutScreen> { };

// Every control of the layout table ends up at its place, with the size the table or the
// design gives it.
TEST_P(LayoutApplyTest, controlsStandWhereTheTablePutsThem)
{
    Make(Operation::Adding, Language::English, GetParam().screen, GetParam().mode);
    const LayoutCase layoutCase = LayoutCaseFor(GetParam().screen, GetParam().mode);
    for (int i = 0; i < PlayControlCount; ++i) {
        const PlayControl control = PlayControl(i);
        Place want = PlaceOf(control, layoutCase);
        const Place design = DesignPlaceOf(control);
        if (want.left == Place::Keep)
            want.left = design.left, want.top = design.top;
        const int width = want.width == Place::Keep ? design.width : want.width;
        const int height = want.height == Place::Keep ? design.height : want.height;
        EXPECT_EQ(
            window->ControlWidget(control)->geometry(), QRect(want.left, want.top, width, height))
            << "control " << i;
    }
    const Place memo = Memo1Place(layoutCase);
    EXPECT_EQ(Memo1()->pos(), QPoint(memo.left, memo.top));
    EXPECT_EQ(!Find("BitBtn4")->isHidden(), XButtonShown(layoutCase));
    EXPECT_EQ(Find<Panel>("Panel4")->OuterBevel(),
        InstructionsBevelRaised(layoutCase) ? Panel::Bevel::Raised : Panel::Bevel::Lowered);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutApplyTest,
    ::testing::Values(LayoutScreen { { 480, 640 }, ScreenMode::Partial },
        LayoutScreen { { 480, 640 }, ScreenMode::Full },
        LayoutScreen { { 600, 800 }, ScreenMode::Partial },
        LayoutScreen { { 600, 800 }, ScreenMode::Full },
        LayoutScreen { { 768, 1024 }, ScreenMode::Partial },
        LayoutScreen { { 768, 1024 }, ScreenMode::Full }));

TEST_F(PlayWindowFixture, smallLayoutShrinksTheMessageFonts)
{
    Make(Operation::Adding, Language::English, { 480, 640 }, ScreenMode::Full);
    EXPECT_EQ(Find("label1010")->font().pixelSize(), 9); // 7 pt
    EXPECT_EQ(Find("label1011")->font().pixelSize(), 11); // 8 pt
    EXPECT_EQ(Find("label1011")->height(), 13);
}

// --- Pause, instructions, resize, buttons -------------------------------------------------

TEST_F(PlayWindowFixture, pauseAndResumeChangeTheCaption)
{
    Make(Operation::Adding, Language::Spanish, { 600, 800 }, ScreenMode::Full);
    ASSERT_TRUE(PlayGame([&] {
        window->TogglePause();
        EXPECT_EQ(PauseCaption(), "Segui&r");
        EXPECT_EQ(state.paused, 1);
        EXPECT_EQ(state.timingDisturbed, 1);
        window->TogglePause();
        EXPECT_EQ(PauseCaption(), "&Pausa");
        EXPECT_EQ(state.paused, 0);
    }));
}

// After game over the Pause button, P and a resize end the game instead of pausing.
TEST_F(PlayWindowFixture, afterGameOverTogglePauseEndsTheGame)
{
    window->EnginePanels().SetCaption(Control::PauseButton, "&Proceed");
    window->EnginePanels().SetGameOverMark(3);
    window->TogglePause();
    EXPECT_EQ(state.paused, 0);
    EXPECT_EQ(PauseCaption(), "&Proceed");
    EXPECT_EQ(state.exitRequested, 1);
    EXPECT_EQ(state.abortGame, 1);
}

// The instructions pause the game while open and widen a partial 800x600 window for
// themselves.
TEST_F(PlayWindowFixture, instructionsPauseAndWidenThe600PartialWindow)
{
    Make(Operation::Adding, Language::English, { 600, 800 }, ScreenMode::Partial);
    int widthWithPanel = 0, panelLeft = 0;
    ASSERT_TRUE(PlayGame([&] {
        window->ToggleInstructions();
        EXPECT_TRUE(InstructionsOpen());
        EXPECT_EQ(state.paused, 1);
        EXPECT_EQ(PauseCaption(), "&Proceed");
        widthWithPanel = window->frameGeometry().width();
        panelLeft = Find("Panel4")->x();
        window->ToggleInstructions();
        EXPECT_FALSE(InstructionsOpen());
        EXPECT_EQ(state.paused, 0);
        EXPECT_EQ(PauseCaption(), "&Pause");
    }));
    EXPECT_EQ(widthWithPanel, 761);
    EXPECT_EQ(panelLeft, 546);
}

TEST_F(PlayWindowFixture, instructionsWidenThe768PartialWindow)
{
    Make(Operation::Adding, Language::English, { 768, 1024 }, ScreenMode::Partial);
    int widthWithPanel = 0;
    ASSERT_TRUE(PlayGame([&] {
        window->ToggleInstructions();
        widthWithPanel = window->frameGeometry().width();
    }));
    EXPECT_EQ(widthWithPanel, 808);
}

// A resize by the user leaves a running game running and a paused one paused.
TEST_F(PlayWindowFixture, resizeKeepsThePauseStateAndCostsTime)
{
    Make(Operation::Adding, Language::English, { 600, 800 }, ScreenMode::Partial);
    std::array<int, 2> pausedAfter {};
    ASSERT_TRUE(PlayGame([&] {
        state.timingDisturbed = 0;
        window->resize(700, 500);
        pausedAfter[0] = state.paused;
        EXPECT_EQ(PauseCaption(), "&Pause");
        EXPECT_EQ(state.timingDisturbed, 1);
        window->TogglePause();
        window->resize(720, 520);
        pausedAfter[1] = state.paused;
        EXPECT_EQ(PauseCaption(), "&Proceed");
    }));
    EXPECT_EQ(pausedAfter[0], 0);
    EXPECT_EQ(pausedAfter[1], 1);
}

// A button acts when pressed, once; its release adds nothing, and the focus stays on the
// holder so the arrows keep reaching the game.
TEST_F(PlayWindowFixture, buttonsActOnPressAndKeepTheFocusHolder)
{
    ASSERT_TRUE(PlayGame([&] {
        auto* pause = Find<QPushButton>("BitBtn1");
        QTest::mousePress(pause, Qt::LeftButton);
        EXPECT_EQ(state.paused, 1);
        QTest::mouseRelease(pause, Qt::LeftButton);
        EXPECT_EQ(state.paused, 1);
        EXPECT_EQ(QApplication::focusWidget(), Memo1());
        Key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Memo1());
        QTest::mouseClick(Find<QPushButton>("BitBtn3"), Qt::LeftButton);
        EXPECT_TRUE(InstructionsOpen());
        QTest::mouseClick(Find<QPushButton>("BitBtn5"), Qt::LeftButton);
        EXPECT_FALSE(InstructionsOpen());
        EXPECT_EQ(state.paused, 0);
        EXPECT_EQ(PauseCaption(), "&Pause");
        QTest::mouseClick(Find<QPushButton>("BitBtn4"), Qt::LeftButton);
        EXPECT_EQ(state.exitRequested, 1);
        EXPECT_EQ(state.abortGame, 1);
    }));
}

// Alt with the underlined letter presses the button, once.
TEST_F(PlayWindowFixture, acceleratorPressesTheButtonOnce)
{
    ASSERT_TRUE(PlayGame([&] {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Key(Qt::Key_P, Qt::AltModifier);
        Pump(150);
        EXPECT_EQ(state.paused, 1);
        EXPECT_EQ(PauseCaption(), "&Proceed");
        Key(Qt::Key_P, Qt::AltModifier);
        Pump(150);
        EXPECT_EQ(state.paused, 0);
        Key(Qt::Key_X, Qt::AltModifier);
        Pump(150);
        EXPECT_EQ(state.abortGame, 1);
        EXPECT_EQ(state.keys.other, 0) << "the accelerator is no other key";
    }));
}

// In the active window a key held with Alt acts as the key alone, unless Alt and the letter
// are the accelerator of a shown button: then the button acts, once, and the key nothing
// more. Dutch has no button on X; Spanish while paused shows "Segui&r", so P is no
// accelerator then; "&Stoppen" takes S.
TEST_F(PlayWindowFixture, altHeldKeysActAsTheKeyUnlessAButtonTakesThem)
{
    struct AltCase {
        const char* name;
        Language language;
        bool paused;
        Qt::Key key;
        int pausedAfter;
        int left, other, exit;
        bool instructionsOpen;
    };
    const AltCase cases[] = {
        { "dutchAltX", Language::Dutch, false, Qt::Key_X, 0, 0, 0, 1, false },
        { "dutchAltS", Language::Dutch, false, Qt::Key_S, 0, 0, 0, 1, false },
        { "dutchAltLeft", Language::Dutch, false, Qt::Key_Left, 0, 1, 0, 0, false },
        { "dutchAlt1", Language::Dutch, false, Qt::Key_1, 0, 0, 1, 0, false },
        { "spanishPausedAltP", Language::Spanish, true, Qt::Key_P, 0, 0, 0, 0, false },
        { "spanishPausedAltR", Language::Spanish, true, Qt::Key_R, 0, 0, 0, 0, false },
        { "englishAltP", Language::English, false, Qt::Key_P, 1, 0, 0, 0, false },
        // The accelerator opens the panel once: the letter's own toggle does not follow.
        { "englishAltI", Language::English, false, Qt::Key_I, 1, 0, 0, 0, true },
        { "frisianAltY", Language::Frisian, false, Qt::Key_Y, 1, 0, 0, 0, true },
    };
    for (const AltCase& c : cases) {
        SCOPED_TRACE(c.name);
        Make(Operation::Adding, c.language, { 600, 800 }, ScreenMode::Full);
        ASSERT_TRUE(PlayGame([&] {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            if (c.paused)
                window->TogglePause();
            ASSERT_EQ(state.paused, c.paused ? 1 : 0);
            Key(c.key, Qt::AltModifier);
            Pump(150); // an accelerator's button acts on a short timer
            EXPECT_EQ(state.paused, c.pausedAfter);
            EXPECT_EQ(InstructionsOpen(), c.instructionsOpen);
            EXPECT_EQ(state.keys.left, c.left);
            EXPECT_EQ(state.keys.other, c.other);
            EXPECT_EQ(state.exitRequested, c.exit);
            EXPECT_EQ(state.abortGame, c.exit);
            state.abortGame = 1; // ends the game of this case
        }));
    }
}

// The instructions panel's X acts on a click: pressed and released on it. A press that
// slides off before the release leaves the panel open.
TEST_F(PlayWindowFixture, instructionsCloseButtonActsOnClick)
{
    ASSERT_TRUE(PlayGame([&] {
        QTest::mouseClick(Find<QPushButton>("BitBtn3"), Qt::LeftButton);
        ASSERT_TRUE(InstructionsOpen());
        auto* close = Find<QPushButton>("BitBtn5");
        QTest::mousePress(close, Qt::LeftButton);
        EXPECT_TRUE(InstructionsOpen()) << "a press alone must not close the panel";
        EXPECT_EQ(state.paused, 1);
        QTest::mouseRelease(close, Qt::LeftButton, {}, QPoint(-20, -20));
        EXPECT_TRUE(InstructionsOpen()) << "released off the button";
        EXPECT_EQ(state.paused, 1);
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_FALSE(InstructionsOpen());
        EXPECT_EQ(state.paused, 0);
    }));
}

// --- The engine's side --------------------------------------------------------------------

TEST_F(PlayWindowFixture, engineCaptionsLooksAndVisibility)
{
    window->EnginePanels().SetCaption(Control::ScorePanel, "Score: 1200");
    EXPECT_EQ(window->EnginePanels().Caption(Control::ScorePanel), "Score: 1200");
    window->EnginePanels().SetFontSize(Control::ScorePanel, 7);
    EXPECT_EQ(Find("Panel6")->font().pixelSize(), 9);
    window->EnginePanels().SetCaption(Control::LevelUpLabel, "¡ Pasas al nivel 3 ! ");
    EXPECT_EQ(window->EnginePanels().Caption(Control::LevelUpLabel), "¡ Pasas al nivel 3 ! ");
    window->EnginePanels().SetColour(Control::BonusLabel, Rgb::Hex(0x004000));
    EXPECT_EQ(Find<Panel>("label1010")->Colour(), QColor(0x00, 0x40, 0x00));
    window->EnginePanels().SetFontColour(Control::GameOverLabel, Rgb::Hex(0xFF9C39));
    EXPECT_EQ(Find<Panel>("label1009")->FontColour(), QColor(0xFF, 0x9C, 0x39));
    window->EnginePanels().SetVisible(Control::BonusLabel, true);
    EXPECT_FALSE(Find("label1010")->isHidden());
    window->EnginePanels().SetCaption(Control::PauseButton, "&Proceed");
    EXPECT_EQ(window->EnginePanels().Caption(Control::PauseButton), "&Proceed");
}

TEST_F(PlayWindowFixture, enginePaintsOnTheWellAndNextCanvases)
{
    ASSERT_TRUE(PlayGame([&] {
        window->EngineCanvas().FillRect(Canvas::Well, 328, 0, 368, 28, Rgb::Hex(0x00FF00));
        window->EngineCanvas().FillRect(Canvas::Next, 15, 20, 56, 49, Rgb::Hex(0xFF00FF));
    }));
    const QImage& well = window->CanvasOf(Canvas::Well).Image();
    EXPECT_EQ(well.pixelColor(328, 0), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(well.pixelColor(327, 0), QColor(Qt::black));
    const QImage& next = window->CanvasOf(Canvas::Next).Image();
    EXPECT_EQ(next.pixelColor(15, 20), QColor(0xFF, 0x00, 0xFF));
    EXPECT_EQ(next.pixelColor(14, 20), QColor(Qt::black));
    EXPECT_EQ(window->CanvasOf(Canvas::Next).Width(), 73);
    EXPECT_EQ(window->CanvasOf(Canvas::Next).Height(), 65);
}

} // namespace

namespace {

// The captions of the Exit and Instructions buttons fit their 73 pixels in every language.
TEST_F(PlayWindowFixture, buttonCaptionsFitTheButtons)
{
    for (Language language :
        { Language::English, Language::Spanish, Language::Dutch, Language::Frisian }) {
        Make(Operation::Adding, language, { 600, 800 }, ScreenMode::Full);
        ASSERT_TRUE(PlayGame([] {}));
        for (const char* name : { "BitBtn1", "BitBtn2", "BitBtn3" }) {
            auto* button = Find<QPushButton>(name);
            const QString caption = button->text().remove(QLatin1Char('&'));
            EXPECT_LE(button->fontMetrics().horizontalAdvance(caption), button->width() - 6)
                << name << " " << caption.toStdString();
        }
    }
}

} // namespace

// The start-up dialog on the offscreen platform with a recording host: its texts in the
// four languages and states, the sound and screen switches, and the ways it closes.
#include "app/startdialog/startdialog.h"
#include "tests/app/recordinghost.h"
#include "tests/support/focusmark.h"
#include "widgets/globe.h"
#include "widgets/picture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace sumstack;
using sumstack::app::StartDialog;
using sumstack::testing::RecordingHost;

// toStdString() encodes as UTF-8, so the accented texts are compared byte for byte with the
// literals in the tables, and a failure prints both sides as text.
std::string Str(const QString& s) { return s.toStdString(); }

// The dialog is declared last and so destroyed first: the state and the host it was built on
// outlive it. Clicks write their results into state, and the dialog's requests to the rest of the
// program end up as strings in host.calls, in the order made.
struct DialogFixture : ::testing::Test {
    AppState state;
    RecordingHost host;
    std::unique_ptr<StartDialog> dialog;

    // Sets only these three fields of the state. The sound switches, like host.calls, keep what an
    // earlier Open in the same test left there, so a test that loops has to reset them itself.
    void Open(Language language, ScreenMode mode, ScreenClass screen = { 768, 1024 })
    {
        state.language = language;
        state.screenMode = mode;
        state.screenClass = screen;
        // On a second Open the new dialog is built while the previous one still exists; the
        // assignment then deletes the old one, before the new one is shown.
        dialog = std::make_unique<StartDialog>(state, host);
        dialog->show();
    }
};

// What showing the dialog writes, by language and screen mode.
struct ShowTexts {
    Language language;
    ScreenMode mode;
    const char* label1;
    const char* soundCaption;
    const char* soundHint;
    const char* proceedCaption;
    const char* proceedHint;
    // Names the mode a click leads to, not the current one: a row with ScreenMode::Full expects
    // "&Reduce screen", a row with ScreenMode::Partial "Enla&rge screen".
    const char* screenCaption;
    const char* screenHint;
};

// One row for each pair of language and mode; within a language only the last two texts differ.
// The comparison is exact, so the trailing spaces of the hints and the place of each "&", which
// marks the accelerator letter, count as well.
const ShowTexts ShowCases[] = {
    { Language::English, ScreenMode::Full, "Playing with falling numbers", "&Switch off sound",
        "Switch off sound and music ", "&Proceed", "To the main-menu ", "&Reduce screen",
        "The program will occupy a part of the screen" },
    { Language::English, ScreenMode::Partial, "Playing with falling numbers", "&Switch off sound",
        "Switch off sound and music ", "&Proceed", "To the main-menu ", "Enla&rge screen",
        "The program will occupy the whole screen" },
    { Language::Spanish, ScreenMode::Full, "Jugar con números que caen", "&Apagar sonido",
        "Apagar sonido y música ", "&Seguir", "Al menú principal ", "Disminuir &pantalla",
        "El programa ocupará un parte de la pantalla" },
    { Language::Spanish, ScreenMode::Partial, "Jugar con números que caen", "&Apagar sonido",
        "Apagar sonido y música ", "&Seguir", "Al menú principal ", "Agrandar &pantalla",
        "El programa ocupará toda la pantalla" },
    { Language::Dutch, ScreenMode::Full, "Spelen met vallende getallen", "&Geluid uitschakelen",
        "Geluid en de muziek uitschakelen ", "Ga &verder", "Naar het hoofdmenu ",
        "&Scherm verkleinen", "Het programma zal een gedeelte van het scherm beslaan" },
    { Language::Dutch, ScreenMode::Partial, "Spelen met vallende getallen", "&Geluid uitschakelen",
        "Geluid en de muziek uitschakelen ", "Ga &verder", "Naar het hoofdmenu ",
        "&Scherm vergroten", "Het programma zal het gehele scherm beslaan" },
    { Language::Frisian, ScreenMode::Full, "Boartsje mei fallende getallen", "&Lûd útdwaan",
        "It lûd en de muzyk útdwaan ", "&Fierder gean", "Nei it haadmenu ", "S&kerm lytser meitsje",
        "It programma sil it skerm foar in part besette" },
    { Language::Frisian, ScreenMode::Partial, "Boartsje mei fallende getallen", "&Lûd útdwaan",
        "It lûd en de muzyk útdwaan ", "&Fierder gean", "Nei it haadmenu ",
        "S&kerm grutter meitsje", "It programma sil it skerm hielendal besette" },
};

TEST_F(DialogFixture, showingWritesEveryTextInTheLanguageAndMode)
{
    for (const ShowTexts& c : ShowCases) {
        SCOPED_TRACE(std::string(c.label1) + " / " + c.screenCaption);
        // Cleared before Open, so that front() below is the first call made by this dialog and not
        // one left from the previous row.
        host.calls.clear();
        Open(c.language, c.mode);
        EXPECT_EQ(Str(dialog->windowTitle()), "    Sumstack v. 3.12");
        EXPECT_EQ(Str(dialog->Label1()->text()), c.label1);
        EXPECT_EQ(Str(dialog->BitBtn1()->text()), c.soundCaption);
        EXPECT_EQ(Str(dialog->BitBtn1()->toolTip()), c.soundHint);
        EXPECT_EQ(Str(dialog->BitBtn2()->text()), c.proceedCaption);
        EXPECT_EQ(Str(dialog->BitBtn2()->toolTip()), c.proceedHint);
        EXPECT_EQ(Str(dialog->BitBtn3()->text()), c.screenCaption);
        EXPECT_EQ(Str(dialog->BitBtn3()->toolTip()), c.screenHint);
        // isHidden() asks for the widget's own state, whatever its parent does. Both notices stay
        // hidden until a switch has been used.
        EXPECT_TRUE(dialog->Label111()->isHidden());
        EXPECT_TRUE(dialog->Label6()->isHidden());
        // Stops the test on an empty list, because front() on an empty vector is undefined. Only
        // the first call is checked here; others may follow it.
        ASSERT_FALSE(host.calls.empty());
        EXPECT_EQ(host.calls.front(), "HideSplash");
        // This is the focus within the dialog, which is set even when the window is not the active
        // one.
        EXPECT_EQ(dialog->focusWidget(), dialog->BitBtn2()) << "Proceed has the focus";
    }
}

// The value 7 belongs to none of the languages in the tables, so no text may be picked for it and
// the label keeps the one it was built with.
TEST_F(DialogFixture, aLanguageCodeOutOfRangeKeepsTheDesignTexts)
{
    Open(static_cast<Language>(7), ScreenMode::Partial);
    EXPECT_EQ(Str(dialog->Label1()->text()), "Playing with falling numbers");
}

// The switch texts by language: off (main menu button, own caption, notice), then on
// again (own caption and hint with "û" in Frisian, main menu's two buttons).
struct SoundTexts {
    Language language;
    // Goes to the main menu through the host; the dialog's own button gets onCaption at the same
    // click.
    const char* menuOff;
    const char* onCaption;
    const char* notice;
    const char* offCaption;
    const char* offHint;
    const char* menuOn;
    const char* menuMusicOff;
};

// These are kept apart from ShowCases because the texts after a switch are not always those of the
// first showing: in Spanish the accelerator moves from "&Apagar sonido" to "Apagar &sonido", and
// the Dutch hint is worded differently.
const SoundTexts SoundCases[] = {
    { Language::English, "&Sound is off", "&Switch on sound",
        " Sound and music are off; in the main-menu they cannot switched on again.  ",
        "&Switch off sound", "Switch off sound and music ", "&Sound is on", "&Music is off" },
    { Language::Spanish, "&Sonido apagado", "Encender &Sonido",
        " El sonido y la música están apagados; en el menú principal no se pueden encender de "
        "nuevo. ",
        "Apagar &sonido", "Apagar sonido y música ", "&Sonido encendido", "&Música apagada  " },
    { Language::Dutch, "&Geluid is uit", "&Geluid inschakelen",
        " Het geluid en de muziek zijn nu uit; in het hoofdmenu kunnen ze niet meer aan worden "
        "gedaan. ",
        "&Geluid uitschakelen", "Doe het geluid en de muziek uit ", "&Geluid is aan",
        "&Muziek is uit" },
    { Language::Frisian, "&Lûd is ût ", "&Lûd oan dwaan",
        " It lûd en de muzyk binne nou ût; kinst se net mear oan dwaan yn it haadmenu. ",
        "&Lûd ûtdwaan", "It lûd en de muzyk ûtdwaan ", "&Lûd is oan", "&Muzyk is ût" },
};

TEST_F(DialogFixture, soundSwitchesOffAndOnAgainWithItsTexts)
{
    for (const SoundTexts& c : SoundCases) {
        SCOPED_TRACE(c.menuOff);
        Open(c.language, ScreenMode::Partial);
        // The click toggles from this value, and Open does not set it, so each row starts from
        // sound on here. It comes before the calls are cleared, which drops what showing the
        // dialog recorded.
        state.soundEffectsOn = 1;
        host.calls.clear();
        host.beeps = 0;

        dialog->BitBtn1()->click();
        EXPECT_EQ(state.soundEffectsOn, 0);
        EXPECT_EQ(state.musicOn, 0);
        // The whole list is compared, so any further call to the host at switching off would fail
        // the test, not just a wrong text.
        EXPECT_EQ(
            host.calls, std::vector<std::string> { "MainMenuSoundOff " + std::string(c.menuOff) });
        EXPECT_EQ(Str(dialog->BitBtn1()->text()), c.onCaption);
        EXPECT_EQ(Str(dialog->BitBtn1()->toolTip()), "");
        EXPECT_EQ(Str(dialog->Label111()->text()), c.notice);
        EXPECT_FALSE(dialog->Label111()->isHidden());
        EXPECT_EQ(host.beeps, 0) << "switching off is silent";

        host.calls.clear();
        dialog->BitBtn1()->click();
        EXPECT_EQ(state.soundEffectsOn, 1);
        // Both menu texts travel in one call, joined by "|": in English "MainMenuSoundOn &Sound is
        // on|&Music is off". The music is thus announced as off although the sound is back. The
        // beep must come after the menu call.
        EXPECT_EQ(host.calls,
            (std::vector<std::string> {
                "MainMenuSoundOn " + std::string(c.menuOn) + "|" + c.menuMusicOff,
                "DefaultBeep" }));
        EXPECT_EQ(Str(dialog->BitBtn1()->text()), c.offCaption);
        EXPECT_EQ(Str(dialog->BitBtn1()->toolTip()), c.offHint);
        EXPECT_TRUE(dialog->Label111()->isHidden());
    }
}

// The notice tells the mode just reached, while the caption and hint beside it tell what the next
// click would do. After the switch to the whole screen, wholeNotice therefore goes with
// reduceCaption and reduceHint.
struct ScreenTexts {
    Language language;
    const char* wholeNotice;
    const char* reduceCaption;
    const char* reduceHint;
    const char* partNotice;
    const char* enlargeCaption;
    const char* enlargeHint;
};

// Some captions differ from ShowCases in a capital only: "&Reduce screen" when shown, "&Reduce
// Screen" after a switch.
const ScreenTexts ScreenCases[] = {
    { Language::English, "The program occupies the whole screen now.", "&Reduce Screen",
        "The program will occupy a part of the screen",
        "The program occupies only a part of the screen now.", "Enla&rge Screen",
        "The program will occupy the whole screen" },
    { Language::Spanish, "Ahora el programa ocupa toda la pantalla.", "Disminuir &Pantalla",
        "El programa ocupará un parte de la pantalla",
        "Ahora el programa ocupa una parte de la pantalla.", "Agrandar &Pantalla",
        "El programa ocupará toda la pantalla" },
    { Language::Dutch, "Het programma beslaat nu het gehele scherm.", "&Scherm verkleinen",
        "Het programma zal een gedeelte van het scherm beslaan",
        "Het programma beslaat nu een gedeelte van het scherm.", "&Scherm vergroten",
        "Het programma zal het gehele scherm beslaan" },
    { Language::Frisian, "It programma beset it skerm nou hielendal .", "S&kerm lytser meitsje",
        "It programma sil it skerm foar in part besette",
        "It programma beset it skerm nou foar in part.", "S&kerm grutter meitsje",
        "It programma sil it skerm hielendal besette" },
};

TEST_F(DialogFixture, screenSwitchNamesTheOtherModeAfterEachSwitch)
{
    for (const ScreenTexts& c : ScreenCases) {
        SCOPED_TRACE(c.wholeNotice);
        // Starting in the partial mode makes the first click the switch to full and the second the
        // switch back, so each row covers both directions with one dialog.
        Open(c.language, ScreenMode::Partial);
        host.calls.clear();
        dialog->BitBtn3()->click();
        EXPECT_EQ(state.screenMode, ScreenMode::Full);
        // Going to the whole screen needs a single call. The way back takes more steps, which
        // switchToPartialHidesSizesAndShowsTheMainMenu checks.
        EXPECT_EQ(host.calls, std::vector<std::string> { "LayOutMainMenu" });
        EXPECT_EQ(Str(dialog->Label6()->text()), c.wholeNotice);
        EXPECT_FALSE(dialog->Label6()->isHidden());
        EXPECT_EQ(Str(dialog->BitBtn3()->text()), c.reduceCaption);
        EXPECT_EQ(Str(dialog->BitBtn3()->toolTip()), c.reduceHint);
        EXPECT_TRUE(dialog->isVisible()) << "the dialog ends the switch in front";
        EXPECT_FALSE(dialog->Closed());

        dialog->BitBtn3()->click();
        EXPECT_EQ(state.screenMode, ScreenMode::Partial);
        EXPECT_EQ(Str(dialog->Label6()->text()), c.partNotice);
        EXPECT_EQ(Str(dialog->BitBtn3()->text()), c.enlargeCaption);
        EXPECT_EQ(Str(dialog->BitBtn3()->toolTip()), c.enlargeHint);
        EXPECT_TRUE(dialog->isVisible());
    }
}

struct PartialCase {
    ScreenClass screen;
    std::vector<std::string> calls;
};

// The order matters as much as the calls: the main menu is hidden first, laid out and placed while
// hidden, and shown last. Only the 600 x 800 class also sets a picture size, 342x513, before the
// menu is shown.
TEST_F(DialogFixture, switchToPartialHidesSizesAndShowsTheMainMenu)
{
    const PartialCase cases[] = {
        { { 480, 640 },
            { "HideMainMenu", "LayOutMainMenu", "PlaceMainMenuPartial", "ShowMainMenu" } },
        { { 600, 800 },
            { "HideMainMenu", "LayOutMainMenu", "PlaceMainMenuPartial",
                "SetPlayWellPicture 342x513", "ShowMainMenu" } },
        { { 768, 1024 },
            { "HideMainMenu", "LayOutMainMenu", "PlaceMainMenuPartial", "ShowMainMenu" } },
    };
    for (const PartialCase& c : cases) {
        SCOPED_TRACE(c.screen.height);
        // The dialog must open in full mode, since the button toggles: from partial, the same
        // click would lead to the whole screen.
        Open(Language::English, ScreenMode::Full, c.screen);
        host.calls.clear();
        dialog->BitBtn3()->click();
        EXPECT_EQ(host.calls, c.calls);
    }
}

// Any typed character closes the dialog and lays out the two windows once; keys that
// type nothing leave it open.
TEST_F(DialogFixture, typedCharactersCloseButArrowsAndShiftDoNot)
{
    const Qt::Key quiet[]
        = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Shift };
    // Space also presses a focused push button, so it could reach the closing by two ways; the
    // exact list of calls below demands that the windows are laid out only once.
    const Qt::Key closing[]
        = { Qt::Key_A, Qt::Key_7, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape };
    for (const Qt::Key key : closing) {
        Open(Language::English, ScreenMode::Partial);
        // The quiet keys go to the same dialog that the closing key then ends, and to the focused
        // button rather than the dialog itself, as real key presses would.
        for (const Qt::Key q : quiet)
            QTest::keyClick(dialog->BitBtn2(), q);
        EXPECT_FALSE(dialog->Closed());
        EXPECT_TRUE(dialog->isVisible());
        host.calls.clear();
        QTest::keyClick(dialog->BitBtn2(), key);
        EXPECT_TRUE(dialog->Closed()) << key;
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(
            host.calls, (std::vector<std::string> { "LayOutScoresWindow", "LayOutPlayWindow" }));
    }
}

// Tab and Shift+Tab move the focus round the three buttons, Proceed first; they are no
// typed characters, so the dialog stays open. Each button shows the focus mark.
TEST_F(DialogFixture, tabAndShiftTabMoveTheFocusAndLeaveTheDialogOpen)
{
    Open(Language::English, ScreenMode::Partial);
    // QApplication::focusWidget(), unlike dialog->focusWidget(), is null while no window of the
    // application is active, so the activation has to come before the first check.
    sumstack::testing::ActivateWindowOf(dialog.get());
    QPushButton* const proceed = dialog->BitBtn2();
    QPushButton* const sound = dialog->BitBtn1();
    QPushButton* const screen = dialog->BitBtn3();
    ASSERT_EQ(QApplication::focusWidget(), proceed) << "Proceed has the focus at the start";
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPushButton* focused;
    };
    // Each step starts where the one before ended. Forward the round is proceed, sound, screen,
    // proceed; backward it is screen, sound, proceed. The last step shows that Shift decides: from
    // sound, a plain Tab would go to screen.
    const Step steps[] = {
        { Qt::Key_Tab, Qt::NoModifier, sound }, { Qt::Key_Tab, Qt::NoModifier, screen },
        { Qt::Key_Tab, Qt::NoModifier, proceed }, { Qt::Key_Backtab, Qt::ShiftModifier, screen },
        { Qt::Key_Backtab, Qt::ShiftModifier, sound },
        { Qt::Key_Tab, Qt::ShiftModifier, proceed }, // Shift+Tab as some keyboards send it
    };
    for (const Step& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), step.focused) << Str(step.focused->objectName());
        EXPECT_FALSE(dialog->Closed());
        EXPECT_TRUE(dialog->isVisible());
    }
    // The second argument is a button other than the one examined: sound for proceed, and proceed
    // for the other two.
    for (QPushButton* button : { proceed, sound, screen })
        EXPECT_TRUE(sumstack::testing::ShowsFocusMark(button, button == proceed ? sound : proceed))
            << Str(button->objectName());
}

// Alt and a letter is a button's accelerator, not a typed character (the journey under
// Xvfb presses "Enla&rge screen" with it).
TEST_F(DialogFixture, anAcceleratorLeavesTheDialogOpen)
{
    Open(Language::English, ScreenMode::Partial);
    // R is the accelerator of "Enla&rge screen", the caption in English and partial mode. The key
    // goes to Proceed, which has the focus, so the dialog meets it as a key press on another
    // button.
    QTest::keyClick(dialog->BitBtn2(), Qt::Key_R, Qt::AltModifier);
    EXPECT_FALSE(dialog->Closed());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(DialogFixture, proceedClosesOnceAndDeactivationLaterChangesNothing)
{
    Open(Language::English, ScreenMode::Partial);
    host.calls.clear();
    dialog->BitBtn2()->click();
    // A window that closes also loses the active state, so this call can follow Proceed in a real
    // run. It must not lay out the two windows a second time.
    dialog->FormDeactivate();
    EXPECT_TRUE(dialog->Closed());
    EXPECT_EQ(host.calls, (std::vector<std::string> { "LayOutScoresWindow", "LayOutPlayWindow" }));
}

TEST_F(DialogFixture, losingTheActiveStateClosesTheDialog)
{
    Open(Language::English, ScreenMode::Partial);
    host.calls.clear();
    // Called directly, so the test does not depend on how the platform moves the active state
    // between windows. The result is the same two calls as after a typed character.
    dialog->FormDeactivate();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(host.calls, (std::vector<std::string> { "LayOutScoresWindow", "LayOutPlayWindow" }));
}

} // namespace

namespace {

// Drawn ahead, the globe is ready before the dialog's first paint, which only copies it:
// the same picture as the globe drawn at the paint.
TEST_F(DialogFixture, theGlobeIsDrawnAheadOfTheFirstPaint)
{
    // Open is not used here because it shows the dialog, and the globe must be examined before any
    // paint. The fixture's own dialog stays null.
    state.screenClass = { 768, 1024 };
    StartDialog ahead(state, host);
    // winId() creates the native window without showing it.
    ahead.winId(); // on its screen, as the start-up makes it
    widgets::PictureView* globe = ahead.Image2();
    ASSERT_NE(globe, nullptr);
    // Without this check, an image that was ready from the start would let the test pass even if
    // PaintPicturesAhead did nothing.
    EXPECT_FALSE(globe->KeptImageReady());
    ahead.PaintPicturesAhead();
    EXPECT_TRUE(globe->KeptImageReady()) << "the first paint would draw the globe";

    QWidget plain;
    // The reference has to be as large as the globe in the dialog, since images of different sizes
    // never compare equal. The view is a child of plain, which deletes it.
    plain.resize(153, 201);
    auto* drawnAtPaint
        = new widgets::PictureView(&plain, QStringLiteral("Image2"), widgets::PaintGlobe);
    drawnAtPaint->setGeometry(0, 0, 153, 201);
    // Both grabs are brought to one format, because QImage's comparison also fails on a difference
    // in format.
    const QImage expected = drawnAtPaint->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = globe->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, expected);
}

} // namespace

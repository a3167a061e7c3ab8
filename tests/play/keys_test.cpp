#include "play/playtexts.h"
#include "tests/play/windowfixture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;
using namespace sumstack::widgets;
using sumstack::testing::PlayWindowFixture;

namespace {

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// What a key does, as the key table of the window gives it.
enum class Kind {
    Pause, // P
    Exit, // X, and S outside English
    Left,
    Right,
    Drop,
    Escape,
    Other,
    Nothing, // S in English
    Instructions, // I, and Y in Frisian
    OtherAndInstructions, // Y outside Frisian: an other key, then the instructions
    Ignored, // Alt alone belongs to the accelerators
};

constexpr auto Alt = Qt::AltModifier;

struct KeyRow {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::array<Kind, 4> kinds; // English, Spanish, Dutch, Frisian
    const char* text = nullptr; // the character typed, when it is not the key's own
};

constexpr auto None = Qt::NoModifier;
constexpr std::array<Kind, 4> All(Kind k) { return { k, k, k, k }; }

const std::array<KeyRow, 31> KeyRows { {
    { "P", Qt::Key_P, None, All(Kind::Pause) },
    { "CapitalP", Qt::Key_P, None, All(Kind::Pause), "P" },
    { "X", Qt::Key_X, None, All(Kind::Exit) },
    { "S", Qt::Key_S, None, { Kind::Nothing, Kind::Exit, Kind::Exit, Kind::Exit } },
    { "I", Qt::Key_I, None, All(Kind::Instructions) },
    { "CapitalI", Qt::Key_I, None, All(Kind::Instructions), "I" },
    { "Y", Qt::Key_Y, None,
        { Kind::OtherAndInstructions, Kind::OtherAndInstructions, Kind::OtherAndInstructions,
            Kind::Instructions } },
    { "Left", Qt::Key_Left, None, All(Kind::Left) },
    { "Right", Qt::Key_Right, None, All(Kind::Right) },
    { "Down", Qt::Key_Down, None, All(Kind::Drop) },
    { "Escape", Qt::Key_Escape, None, All(Kind::Escape) },
    { "Up", Qt::Key_Up, None, All(Kind::Other) },
    { "F1", Qt::Key_F1, None, All(Kind::Other) },
    { "F4", Qt::Key_F4, None, All(Kind::Other) },
    { "F9", Qt::Key_F9, None, All(Kind::Other) },
    { "F10", Qt::Key_F10, None, All(Kind::Other) },
    { "Digit5", Qt::Key_5, None, All(Kind::Other) },
    { "Keypad4", Qt::Key_4, Qt::KeypadModifier, All(Kind::Other) },
    { "Space", Qt::Key_Space, None, All(Kind::Other) },
    { "Return", Qt::Key_Return, None, All(Kind::Other) },
    { "Shift", Qt::Key_Shift, Qt::ShiftModifier, All(Kind::Other) },
    { "Control", Qt::Key_Control, Qt::ControlModifier, All(Kind::Other) },
    { "Tab", Qt::Key_Tab, None, All(Kind::Other) },
    { "Alt", Qt::Key_Alt, Qt::AltModifier, All(Kind::Ignored) },
    // Held with Alt a key acts as it does alone (here no button takes the accelerator: the
    // window is not active).
    { "AltP", Qt::Key_P, Alt, All(Kind::Pause) },
    { "AltX", Qt::Key_X, Alt, All(Kind::Exit) },
    { "AltS", Qt::Key_S, Alt, { Kind::Nothing, Kind::Exit, Kind::Exit, Kind::Exit } },
    { "AltLeft", Qt::Key_Left, Alt, All(Kind::Left) },
    { "AltDown", Qt::Key_Down, Alt, All(Kind::Drop) },
    { "AltDigit1", Qt::Key_1, Alt, All(Kind::Other) },
    { "AltY", Qt::Key_Y, Alt,
        { Kind::OtherAndInstructions, Kind::OtherAndInstructions, Kind::OtherAndInstructions,
            Kind::Instructions } },
} };

struct KeyCase {
    size_t row;
    Language language;
    int mark;
};

std::string CaseName(const ::testing::TestParamInfo<KeyCase>& info)
{
    const std::array<const char*, 4> languages { "English", "Spanish", "Dutch", "Frisian" };
    return std::string(KeyRows[info.param.row].name) + languages[size_t(info.param.language) - 1]
        + "Mark" + std::to_string(info.param.mark);
}

std::vector<KeyCase> AllKeyCases()
{
    std::vector<KeyCase> cases;
    for (size_t row = 0; row < KeyRows.size(); ++row)
        for (Language language :
            { Language::English, Language::Spanish, Language::Dutch, Language::Frisian })
            for (int mark : { 0, 3 })
                cases.push_back({ row, language, mark });
    return cases;
}

class KeyTableTest : public PlayWindowFixture, public ::testing::WithParamInterface<KeyCase> { };

// One press of each key, in each language, while a game is paused (mark 0) and after the
// engine declared it over (mark 3): the flags, the pause state, the exit flags and the
// Pause button's caption. A wrong row loses a key, pauses on the wrong key or keeps a
// finished game on screen.
TEST_P(KeyTableTest, pressSetsTheFlagsOfItsKey)
{
    const KeyCase c = GetParam();
    const KeyRow& row = KeyRows[c.row];
    const Kind kind = row.kinds[size_t(c.language) - 1];
    Make(Operation::Adding, c.language, { 600, 800 }, ScreenMode::Full);
    const PlayTexts& texts = PlayTextsFor(c.language);
    window->EnginePanels().SetCaption(Control::PauseButton, texts.proceed);
    window->EnginePanels().SetGameOverMark(c.mark);
    state.paused = 1;

    if (row.text) {
        // A capital typed with caps lock on: the key alone, without a Shift press before it.
        QKeyEvent press(QEvent::KeyPress, row.key, row.modifiers, QString::fromLatin1(row.text));
        QCoreApplication::sendEvent(Memo1(), &press);
    } else {
        Key(row.key, row.modifiers);
    }

    const bool over = c.mark == 3 && kind != Kind::Ignored;
    const KeyFlags& keys = state.keys;
    EXPECT_EQ(keys.left, kind == Kind::Left);
    EXPECT_EQ(keys.right, kind == Kind::Right);
    EXPECT_EQ(keys.drop, kind == Kind::Drop);
    EXPECT_EQ(keys.escape, kind == Kind::Escape);
    EXPECT_EQ(keys.other, kind == Kind::Other || kind == Kind::OtherAndInstructions);

    const bool opensPanel = kind == Kind::Instructions || kind == Kind::OtherAndInstructions;
    const bool resumes = kind == Kind::Other || (kind == Kind::Pause && c.mark == 0);
    EXPECT_EQ(state.paused, resumes ? 0 : 1);
    EXPECT_EQ(InstructionsOpen(), opensPanel);
    EXPECT_EQ(state.timingDisturbed, opensPanel ? 1 : 0);

    const bool exits = kind == Kind::Exit || over;
    EXPECT_EQ(state.exitRequested, exits ? 1 : 0);
    EXPECT_EQ(state.abortGame, exits ? 1 : 0);

    const bool pauseCaption = !opensPanel && c.mark == 0 && resumes;
    EXPECT_EQ(PauseCaption(), Text(pauseCaption ? texts.pause : texts.proceed));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTableTest, ::testing::ValuesIn(AllKeyCases()), CaseName);

// Shift is a key of its own: held for a capital P it resumes the game before P pauses it
// again, as every other key does.
TEST_F(PlayWindowFixture, shiftBeforePIsAnOtherKey)
{
    window->TogglePause();
    ASSERT_EQ(state.paused, 1);
    Key(Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(state.keys.other, 1);
    EXPECT_EQ(state.paused, 1);
    EXPECT_EQ(PauseCaption(), "&Proceed");
}

// A key press goes no further than the window: the focus holder never changes its text.
TEST_F(PlayWindowFixture, keysDoNotReachTheFocusHolder)
{
    const QString before = Find<QPlainTextEdit>("Memo1")->toPlainText();
    for (Qt::Key key : { Qt::Key_A, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Tab })
        Key(key);
    EXPECT_EQ(Find<QPlainTextEdit>("Memo1")->toPlainText(), before);
}

// P three times pauses, resumes and pauses again, each press changing the caption once.
TEST_F(PlayWindowFixture, pressingPThreeTimesPausesResumesPauses)
{
    std::vector<std::pair<int, QString>> seen;
    ASSERT_TRUE(PlayGame([&] {
        for (int i = 0; i < 3; ++i) {
            Key(Qt::Key_P);
            seen.emplace_back(state.paused, PauseCaption());
            Pump(5);
        }
    }));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(1, QStringLiteral("&Proceed")));
    EXPECT_EQ(seen[1], std::make_pair(0, QStringLiteral("&Pause")));
    EXPECT_EQ(seen[2], std::make_pair(1, QStringLiteral("&Proceed")));
    EXPECT_EQ(state.timingDisturbed, 1) << "a pause costs time";
}

struct ExitKeyCase {
    Language language;
    bool sExits;
};

class ExitKeyTest : public PlayWindowFixture, public ::testing::WithParamInterface<ExitKeyCase> { };

// S leaves the game in Spanish, Dutch and Frisian (their Exit words start with S) and does
// nothing in English; X leaves in every language.
TEST_P(ExitKeyTest, sExitsOutsideEnglishAndXEverywhere)
{
    Make(Operation::Subtracting, GetParam().language, { 600, 800 }, ScreenMode::Partial);
    bool abortedByS = false;
    bool abortedByX = false;
    ASSERT_TRUE(PlayGame([&] {
        Key(Qt::Key_S);
        Pump(5);
        abortedByS = state.abortGame == 1 && state.exitRequested == 1;
        state.abortGame = state.exitRequested = 0;
        Key(Qt::Key_X);
        abortedByX = state.abortGame == 1 && state.exitRequested == 1;
    }));
    EXPECT_EQ(abortedByS, GetParam().sExits);
    EXPECT_TRUE(abortedByX);
    EXPECT_EQ(state.keys.other, 0) << "S is never an other key";
}

INSTANTIATE_TEST_SUITE_P(Languages, ExitKeyTest,
    ::testing::Values(ExitKeyCase { Language::English, false },
        ExitKeyCase { Language::Spanish, true }, ExitKeyCase { Language::Dutch, true },
        ExitKeyCase { Language::Frisian, true }));

// On the 480 class every key closes the instructions panel, except I, which closes it in
// its key-down phase and opens it again in its character phase.
TEST_F(PlayWindowFixture, on480EveryKeyButIClosesTheInstructions)
{
    Make(Operation::Adding, Language::English, { 480, 640 }, ScreenMode::Partial);
    window->ToggleInstructions();
    ASSERT_TRUE(InstructionsOpen());
    Key(Qt::Key_I);
    EXPECT_TRUE(InstructionsOpen());
    EXPECT_EQ(state.paused, 1);
    Key(Qt::Key_Left);
    EXPECT_FALSE(InstructionsOpen());
}

TEST_F(PlayWindowFixture, on600KeysLeaveTheInstructionsOpen)
{
    window->ToggleInstructions();
    Key(Qt::Key_Left);
    EXPECT_TRUE(InstructionsOpen());
    Key(Qt::Key_I);
    EXPECT_FALSE(InstructionsOpen()) << "I closes an open panel";
    EXPECT_EQ(state.paused, 0);
}

// --- Mouse --------------------------------------------------------------------------------

struct MouseCase {
    const char* control;
    Qt::MouseButton button;
    bool setsFlag;
    bool clickResumes;
};

class MouseTest : public PlayWindowFixture, public ::testing::WithParamInterface<MouseCase> { };

// Left, right and middle buttons on the listed controls set left, right and drop; a left
// click on the form, the well, the next box or the instructions resumes a paused game.
TEST_P(MouseTest, buttonSetsItsFlagOnTheListedControls)
{
    const MouseCase c = GetParam();
    window->ToggleInstructions(); // pauses, and makes the instructions panel clickable
    ASSERT_EQ(state.paused, 1);
    state.keys.Clear();
    QWidget* target = std::string_view(c.control) == "form" ? window.get() : Find(c.control);
    ASSERT_NE(target, nullptr);
    QPoint where = target->rect().center();
    if (target == window.get())
        where = QPoint(5, 300); // a spot of the form that no control covers
    QTest::mouseClick(target, c.button, Qt::NoModifier, where);
    EXPECT_EQ(state.keys.left, c.setsFlag && c.button == Qt::LeftButton);
    EXPECT_EQ(state.keys.right, c.setsFlag && c.button == Qt::RightButton);
    EXPECT_EQ(state.keys.drop, c.setsFlag && c.button == Qt::MiddleButton);
    EXPECT_EQ(state.paused, c.clickResumes ? 0 : 1);
    EXPECT_EQ(PauseCaption(), c.clickResumes ? "&Pause" : "&Proceed");
}

INSTANTIATE_TEST_SUITE_P(Controls, MouseTest,
    ::testing::Values(MouseCase { "form", Qt::LeftButton, true, true },
        MouseCase { "form", Qt::RightButton, true, false },
        MouseCase { "Image3", Qt::LeftButton, true, true },
        MouseCase { "Image3", Qt::RightButton, true, false },
        MouseCase { "Image3", Qt::MiddleButton, true, false },
        MouseCase { "Image2", Qt::LeftButton, true, true },
        MouseCase { "Panel4", Qt::LeftButton, true, true },
        MouseCase { "Panel5", Qt::LeftButton, true, false },
        MouseCase { "Panel7", Qt::MiddleButton, true, false },
        MouseCase { "Image13", Qt::RightButton, true, false },
        MouseCase { "Image1", Qt::LeftButton, true, false },
        MouseCase { "Image12", Qt::LeftButton, false, false },
        MouseCase { "Image5", Qt::LeftButton, false, false },
        MouseCase { "label1009", Qt::LeftButton, false, false }));

// After game over a click on the well ends the game instead of resuming anything.
TEST_F(PlayWindowFixture, clickAfterGameOverEndsTheGame)
{
    window->EnginePanels().SetGameOverMark(3);
    window->EnginePanels().SetCaption(Control::PauseButton, "&Proceed");
    QTest::mouseClick(Find("Image3"), Qt::LeftButton);
    EXPECT_EQ(state.exitRequested, 1);
    EXPECT_EQ(state.abortGame, 1);
    EXPECT_EQ(PauseCaption(), "&Proceed");
}

// A press that leaves the control before release is no click: the game stays paused.
TEST_F(PlayWindowFixture, pressReleasedElsewhereIsNoClick)
{
    window->TogglePause();
    QWidget* well = Find("Image3");
    QTest::mousePress(well, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(well, Qt::LeftButton, Qt::NoModifier, QPoint(-20, 5));
    EXPECT_EQ(state.keys.left, 1);
    EXPECT_EQ(state.paused, 1);
}

} // namespace

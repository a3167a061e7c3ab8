// The menus' letters and the level chooser's digits with the keyboard layouts pupils use:
// the key events are those the window system sends when a Russian, Greek or French group
// is active (key code, text and scan code), read against the keymap of that layout.

#include "tests/ui/menufixture.h"
#include "widgets/keyboardmap.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

using namespace sumstack;
using namespace sumstack::testing;

namespace {

struct LayoutFixture : MenuFixture {
    void TearDown() override
    {
        widgets::SetKeyboardMap(nullptr);
        MenuFixture::TearDown();
    }
    void UseLayouts(const char* layouts)
    {
        auto map = widgets::KeyboardMapFromNames(layouts);
        ASSERT_NE(map, nullptr) << layouts;
        widgets::SetKeyboardMap(std::move(map));
    }
    static void Press(QWidget* target, quint32 scanCode, int key, const QString& text,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, text);
        QCoreApplication::sendEvent(target, &release);
    }
};

struct MenuLetter {
    const char* name;
    const char* layouts;
    const char* menu; // the open menu
    quint32 scanCode;
    int key;
    const char16_t* text;
    const char* call; // what the item chosen asks for; empty when none is chosen
};

// Keys of a US board by place: A is 38, S 39, D 40, M 58, Q 24.
const MenuLetter MenuLetters[] = {
    { "RussianAAdding", "ru,us", "Game1", 38, 0x0424, u"ф", "chooser 1" },
    { "RussianSSubtracting", "ru,us", "Game1", 39, 0x042B, u"ы", "chooser 2" },
    { "RussianCapitalMMultiplying", "ru,us", "Game1", 58, 0x042C, u"Ь", "chooser 3" },
    { "GreekDDividing", "gr,us", "Game1", 40, 0x0394, u"δ", "chooser 4" },
    { "GreekMMultiplying", "gr,us", "Game1", 58, 0x039C, u"μ", "chooser 3" },
    { "GreekAHighScores", "gr,us", "HighScores1", 38, 0x0391, u"α",
        "scores op 1 single 1 level 1 score 0" },
    // The Latin group is French: its A is on the key the US Q is on.
    { "RussianFrenchA", "ru,fr", "Game1", 24, 0x0419, u"й", "chooser 1" },
    { "RussianFrenchQ", "ru,fr", "Game1", 38, 0x0424, u"ф", "" },
    // Without a Latin group the Cyrillic letter chooses nothing.
    { "RussianOnly", "ru", "Game1", 38, 0x0424, u"ф", "" },
};

class MenuLetterTest : public LayoutFixture, public ::testing::WithParamInterface<MenuLetter> { };

// In an open menu the key that carries an item's underlined letter chooses the item.
TEST_P(MenuLetterTest, keyChoosesTheItemOfItsLatinLetter)
{
    const MenuLetter& c = GetParam();
    UseLayouts(c.layouts);
    ShowMenu();
    QMenu* open = Menu(c.menu);
    open->popup(menu->mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    ASSERT_TRUE(open->isVisible());
    navigator.calls.clear();
    Press(open, c.scanCode, c.key, QString::fromUtf16(c.text));
    QApplication::processEvents();
    const std::vector<std::string> expected
        = *c.call ? std::vector<std::string> { c.call } : std::vector<std::string> {};
    EXPECT_EQ(navigator.calls, expected);
    open->close();
}

INSTANTIATE_TEST_SUITE_P(Layouts, MenuLetterTest, ::testing::ValuesIn(MenuLetters),
    [](const ::testing::TestParamInfo<MenuLetter>& info) { return info.param.name; });

struct BarLetter {
    const char* name;
    const char* layouts;
    quint32 scanCode;
    int key;
    const char16_t* text;
    const char* opens; // the menu the letter opens
};

// G is 42, L 46, C 54 on a US board.
const BarLetter BarLetters[] = {
    { "RussianGGame", "ru,us", 42, 0x041F, u"п", "Game1" },
    { "RussianLLanguage", "ru,us", 46, 0x0414, u"д", "Language1" },
    { "GreekCColour", "gr,us", 54, 0x03A8, u"ψ", "Color1" },
};

class BarLetterTest : public LayoutFixture, public ::testing::WithParamInterface<BarLetter> { };

// The menu bar reached from the keyboard opens the menu whose letter the key carries.
TEST_P(BarLetterTest, keyOpensTheMenuOfItsLatinLetter)
{
    const BarLetter& c = GetParam();
    UseLayouts(c.layouts);
    ShowMenu();
    menu->activateWindow();
    Press(menu->menuBar(), c.scanCode, c.key, QString::fromUtf16(c.text));
    QApplication::processEvents();
    EXPECT_TRUE(Menu(c.opens)->isVisible());
    for (const char* name : { "Game1", "Sound1", "Color1", "Language1", "HighScores1", "Info1" }) {
        if (std::string_view(name) != c.opens) {
            EXPECT_FALSE(Menu(name)->isVisible()) << name;
        }
    }
    Menu(c.opens)->close();
}

INSTANTIATE_TEST_SUITE_P(Layouts, BarLetterTest, ::testing::ValuesIn(BarLetters),
    [](const ::testing::TestParamInfo<BarLetter>& info) { return info.param.name; });

struct TopRowKey {
    const char* name;
    const char* layouts;
    quint32 scanCode;
    int key;
    const char16_t* text;
    Qt::KeyboardModifiers modifiers;
    const char* typed; // what the edit box then holds
};

// The top row of a French board, unshifted, types & é " ' ( - è _ ç à on the keys
// labelled 1 to 0 (keycodes 10 to 19); the chooser takes their digits. Typed text that is
// not on such a key stays as it is.
const TopRowKey TopRowKeys[] = {
    { "French1", "fr", 10, Qt::Key_Ampersand, u"&", Qt::NoModifier, "1" },
    { "French2", "fr", 11, Qt::Key_Eacute, u"é", Qt::NoModifier, "2" },
    { "French3", "fr", 12, Qt::Key_QuoteDbl, u"\"", Qt::NoModifier, "3" },
    { "French4", "fr", 13, Qt::Key_Apostrophe, u"'", Qt::NoModifier, "4" },
    { "French5", "fr", 14, Qt::Key_ParenLeft, u"(", Qt::NoModifier, "5" },
    { "French6", "fr", 15, Qt::Key_Minus, u"-", Qt::NoModifier, "6" },
    { "French7", "fr", 16, Qt::Key_Egrave, u"è", Qt::NoModifier, "7" },
    { "French8", "fr", 17, Qt::Key_Underscore, u"_", Qt::NoModifier, "8" },
    { "French9", "fr", 18, Qt::Key_Ccedilla, u"ç", Qt::NoModifier, "9" },
    { "French0", "fr", 19, Qt::Key_Agrave, u"à", Qt::NoModifier, "0" },
    { "FrenchShift1", "fr", 10, Qt::Key_1, u"1", Qt::ShiftModifier, "1" },
    { "FrenchLetterA", "fr", 24, Qt::Key_A, u"a", Qt::NoModifier, "a" },
    // On a US board the top row types digits unshifted: Shift+4 stays the "$" of a
    // hexadecimal level.
    { "UsDollar", "us", 13, Qt::Key_Dollar, u"$", Qt::ShiftModifier, "$" },
    { "UsMinus", "us", 20, Qt::Key_Minus, u"-", Qt::NoModifier, "-" },
    { "RussianDigit7", "ru,us", 16, Qt::Key_7, u"7", Qt::NoModifier, "7" },
};

class TopRowTest : public LayoutFixture, public ::testing::WithParamInterface<TopRowKey> { };

TEST_P(TopRowTest, chooserTakesTheDigitOnTheKey)
{
    const TopRowKey& c = GetParam();
    UseLayouts(c.layouts);
    ShowMenu();
    Click("BitBtn1");
    ASSERT_TRUE(chooser->isVisible());
    auto* edit = ChooserChild<QLineEdit>("Edit1");
    Press(edit, c.scanCode, c.key, QString::fromUtf16(c.text), c.modifiers);
    EXPECT_EQ(Utf8(edit->text()), c.typed);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TopRowTest, ::testing::ValuesIn(TopRowKeys),
    [](const ::testing::TestParamInfo<TopRowKey>& info) { return info.param.name; });

// The keys labelled 1 and 0 typed unshifted on a French board start a game at level 10.
TEST_F(LayoutFixture, frenchTopRowStartsLevelTen)
{
    UseLayouts("fr");
    ShowMenu();
    Click("BitBtn1");
    auto* edit = ChooserChild<QLineEdit>("Edit1");
    Press(edit, 10, Qt::Key_Ampersand, "&");
    Press(edit, 19, Qt::Key_Agrave, QStringLiteral(u"à"));
    navigator.calls.clear();
    Press(edit, 36, Qt::Key_Return, "\r");
    EXPECT_EQ(navigator.calls, std::vector<std::string> { "play 10" });
}

} // namespace

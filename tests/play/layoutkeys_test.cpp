// The play window's letters with the keyboard layouts pupils use: the keys are those the
// window system sends when a Russian or Greek group is active (key code, text and scan
// code as a Latin group would never give them), read against the keymap of that layout.

#include "play/playtexts.h"
#include "tests/play/windowfixture.h"
#include "widgets/keyboardmap.h"

#include <QKeyEvent>

using namespace sumstack;
using namespace sumstack::play;
using sumstack::testing::PlayWindowFixture;

namespace {

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

enum class Does { Pause, Exit, Instructions, OtherAndInstructions, Other, Nothing };

struct LayoutKey {
    const char* name;
    const char* layouts; // the keymap, first group first
    Language language;
    quint32 scanCode; // X keycode of the key (the place of the Latin letter on a US board)
    int key; // the Qt key code the active group gives
    const char16_t* text; // what it types
    Does does;
};

// The key labelled P is AD10 (keycode 33), I is AD08 (31), X is AB02 (53), S is AC02 (39),
// Y is AD06 (29), A is AC01 (38); "[" is AD11 (34).
const LayoutKey LayoutKeys[] = {
    { "RussianP", "ru,us", Language::English, 33, 0x0417, u"з", Does::Pause },
    { "RussianCapitalP", "ru,us", Language::English, 33, 0x0417, u"З", Does::Pause },
    { "RussianX", "ru,us", Language::English, 53, 0x0427, u"ч", Does::Exit },
    { "RussianI", "ru,us", Language::English, 31, 0x0428, u"ш", Does::Instructions },
    { "RussianSEnglish", "ru,us", Language::English, 39, 0x042B, u"ы", Does::Nothing },
    { "RussianSSpanish", "ru,us", Language::Spanish, 39, 0x042B, u"ы", Does::Exit },
    { "RussianYDutch", "ru,us", Language::Dutch, 29, 0x041D, u"н", Does::OtherAndInstructions },
    { "RussianYFrisian", "ru,us", Language::Frisian, 29, 0x041D, u"н", Does::Instructions },
    { "RussianA", "ru,us", Language::English, 38, 0x0424, u"ф", Does::Other },
    // The key of "[" carries no Latin letter in the Latin group: an other key.
    { "RussianBracket", "ru,us", Language::English, 34, 0x0425, u"х", Does::Other },
    // Without a Latin group there is no letter to read: P's key is an other key.
    { "RussianOnlyP", "ru", Language::English, 33, 0x0417, u"з", Does::Other },
    { "GreekP", "gr,us", Language::English, 33, 0x03A0, u"π", Does::Pause },
    { "GreekX", "gr,us", Language::Dutch, 53, 0x03A7, u"χ", Does::Exit },
    { "GreekI", "gr,us", Language::English, 31, 0x0399, u"ι", Does::Instructions },
    { "GreekCapitalI", "gr,us", Language::English, 31, 0x0399, u"Ι", Does::Instructions },
    { "GreekSFrisian", "gr,us", Language::Frisian, 39, 0x03A3, u"σ", Does::Exit },
    { "GreekYSpanish", "gr,us", Language::Spanish, 29, 0x03A5, u"υ", Does::OtherAndInstructions },
    // Whatever the Latin group is, here a French one, the key labelled P carries its P.
    { "GreekFrenchP", "gr,fr", Language::English, 33, 0x03A0, u"π", Does::Pause },
    // A Latin letter of the active group is read as it is, whatever the other groups.
    { "FrenchActiveP", "fr,ru", Language::English, 33, Qt::Key_P, u"p", Does::Pause },
};

class LayoutKeyTest : public PlayWindowFixture, public ::testing::WithParamInterface<LayoutKey> {
protected:
    void TearDown() override { widgets::SetKeyboardMap(nullptr); }
};

// One press while the game is paused: the flags, the pause state, the exit flags and the
// instructions panel, as the key labelled with the Latin letter does in that language.
TEST_P(LayoutKeyTest, keyActsAsTheLatinLetterItCarries)
{
    const LayoutKey& c = GetParam();
    auto map = widgets::KeyboardMapFromNames(c.layouts);
    ASSERT_NE(map, nullptr) << c.layouts;
    widgets::SetKeyboardMap(std::move(map));
    Make(Operation::Adding, c.language, { 600, 800 }, ScreenMode::Full);
    window->EnginePanels().SetCaption(
        engine::Control::PauseButton, PlayTextsFor(c.language).proceed);
    state.paused = 1;

    const QString text = QString::fromUtf16(c.text);
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.scanCode, 0, 0, text);
    QCoreApplication::sendEvent(Memo1(), &press);
    QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, c.scanCode, 0, 0, text);
    QCoreApplication::sendEvent(Memo1(), &release);

    const bool other = c.does == Does::Other || c.does == Does::OtherAndInstructions;
    const bool panel = c.does == Does::Instructions || c.does == Does::OtherAndInstructions;
    const bool exits = c.does == Does::Exit;
    EXPECT_EQ(state.keys.other, other ? 1 : 0);
    EXPECT_EQ(InstructionsOpen(), panel);
    EXPECT_EQ(state.exitRequested, exits ? 1 : 0);
    EXPECT_EQ(state.abortGame, exits ? 1 : 0);
    // P resumes the paused game; an other key resumes it too; the panel pauses it again.
    const bool resumes = (c.does == Does::Pause || c.does == Does::Other);
    EXPECT_EQ(state.paused, resumes ? 0 : 1);
    const PlayTexts& texts = PlayTextsFor(c.language);
    EXPECT_EQ(PauseCaption(), Text(resumes ? texts.pause : texts.proceed));
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutKeyTest, ::testing::ValuesIn(LayoutKeys),
    [](const ::testing::TestParamInfo<LayoutKey>& info) { return info.param.name; });

} // namespace

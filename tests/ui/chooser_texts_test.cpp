// The level chooser's texts as the window shows them, one table per language, with the
// rows that change with the operation given for all four operations.

#include "tests/ui/menufixture.h"

#include "widgets/panel.h"

#include <QLabel>
#include <QLineEdit>

#include <array>

using namespace sumstack;
using namespace sumstack::testing;

namespace {

// The tables below fill this struct by position. The texts are one long run of std::string
// members, so two swapped entries still compile and show up only as failed comparisons; a new
// member must go into all four tables at the same place.
struct ChooserTexts {
    Language language;
    std::string title, prompt, warning, howToPlay, ok, cancel, rapid, rapidHint, editHint, example,
        left, right, down;
    // Index 0 to 3 is the loop's op, which also picks the start button: op 2 clicks BitBtn3 and,
    // in English, expects MULTIPLYING and "Make multiplications."
    std::array<std::string, 4> names; // Adding, Subtracting, Multiplying, Dividing
    std::array<std::string, 4> headings;
};

const ChooserTexts English { Language::English, "Sumstack 3.1 Choose Level",
    "Choose the level (1..20)", "Take care to choose a level between 1 and 20! ", "How to play?",
    "Ok", "Cancel", "choose rapidly", "Choose with the mouse rapidly a level",
    "Choose a level, and press Enter or click on Ok", "For example:", "to the left", "to the right",
    "quickly down", { "ADDING", "SUBTRACTING", "MULTIPLYING", "DIVIDING" },
    { "Make additions.", "Make subtractions.", "Make multiplications.", "Make divisions." } };
const ChooserTexts Spanish { Language::Spanish, "Sumstack 3.1 Elige Nivel",
    "Elige el nivel (1..20)", "¡Ojo! ¡Tienes que elegir el nivel entre 1 y 20! ", "¿Cómo jugar?",
    "Aceptar", "Cancelar", "elegir rápido", "Elige con el ratón rápidamente un nivel",
    "Elige el nivel, y pulsa Intro o haz clic en Aceptar", "Por ejemplo:", "izquierda", "derecha",
    "rápido hacia abajo", { "SUMAR", "RESTAR", "MULTIPLICAR", "DIVIDIR" },
    { "Suma los números.", "Resta los números.", "Multiplica los números.",
        "Divide los números." } };
const ChooserTexts Dutch { Language::Dutch, "Sumstack 3.1 Kies Niveau", "Kies het niveau (1..20)",
    "Denk erom dat je een niveau tussen 1 en 20 moet kiezen! ", "Spelregels?", "Ok", "Annuleren",
    "snel kiezen", "Kies met de muis snel een niveau",
    "Kies een niveau, en druk op Enter of klik op Ok", "Bijvoorbeeld:", "naar links", "naar rechts",
    "snel naar beneden", { "PLUSGETAL", "MINGETAL", "KEERGETAL", "DEELGETAL" },
    { "Tel de getallen op.", "Trek de getallen af.", "Vermenigvuldig.", "Deel de getallen." } };
// Texts are compared to the character: the warning here has no space at its end, while the other
// three tables have one. The first two names equal the Dutch ones, and the last two differ from
// them by one letter each.
const ChooserTexts Frisian { Language::Frisian, "Sumstack 3.1 Kies Nivo", "Kies it nivo (1..20)",
    "Net sa nuver dwaan! Moatst in nivo kieze tusken 1 en 20!", "Spulregels?", "Akkoart", "Ofsizze",
    "avensearje", "Kies mei de mûs snel in nivo",
    "Kies in nivo, en druk op Enter of klik mei de mûs op Akkoart", "Bygelyks:", "nei lofts",
    "nei rjochts", "hurd nei ûnderen", { "PLUSGETAL", "MINGETAL", "KEARGETAL", "DIELGETAL" },
    { "Tel de getallen op.", "Lûk de getallen ôf.", "Fermannichfâldig.", "Diel de getallen." } };

// MenuFixture already brings gtest's Test base, so the parameter comes from WithParamInterface
// alone; TestWithParam would add a second Test base.
struct ChooserTextsTest : MenuFixture, ::testing::WithParamInterface<ChooserTexts> {
    std::string Text(const char* name) const { return Utf8(ChooserChild<QLabel>(name)->text()); }
    std::string Caption(const char* name) const
    {
        return Utf8(ChooserChild<QAbstractButton>(name)->text());
    }
};

TEST_P(ChooserTextsTest, everyTextForEveryOperation)
{
    const ChooserTexts& t = GetParam();
    // Set before the menu and the chooser are shown, so both open in the language under test
    // without a language button being pressed.
    state.language = t.language;
    ShowMenu();
    const std::array<const char*, 4> starts { "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4" };
    for (int op = 0; op < 4; ++op) {
        SCOPED_TRACE(op + 1);
        Click(starts[size_t(op)]);
        // ASSERT ends the run for this language: with the chooser closed, the text checks below
        // would say nothing about this operation.
        ASSERT_TRUE(chooser->isVisible());
        EXPECT_EQ(Utf8(chooser->windowTitle()), t.title);
        EXPECT_EQ(Text("Panel3"), t.names[size_t(op)]);
        EXPECT_EQ(Text("Label4"), t.headings[size_t(op)]);
        EXPECT_EQ(Text("Label1"), t.prompt);
        EXPECT_EQ(Utf8(ChooserChild<widgets::Panel>("Panel1")->Caption()), t.warning);
        EXPECT_EQ(Caption("BitBtn4"), t.howToPlay);
        EXPECT_EQ(Caption("BitBtn1"), t.ok);
        EXPECT_EQ(Caption("BitBtn2"), t.cancel);
        EXPECT_EQ(Caption("BitBtn5"), "X");
        EXPECT_EQ(Text("Label2"), t.rapid);
        EXPECT_EQ(Utf8(ChooserChild<QLabel>("Label2")->toolTip()), t.rapidHint);
        EXPECT_EQ(Utf8(ChooserChild<QLineEdit>("Edit1")->toolTip()), t.editHint);
        EXPECT_EQ(Text("Label5"), t.example);
        EXPECT_EQ(Text("Label3"), t.left);
        EXPECT_EQ(Text("Label6"), t.right);
        EXPECT_EQ(Text("Label7"), t.down);
        for (const char* button : { "BitBtn1", "BitBtn2", "BitBtn4" })
            EXPECT_TRUE(ChooserChild<QAbstractButton>(button)->isEnabled()) << button;
        EXPECT_TRUE(ChooserChild<QLineEdit>("Edit1")->isEnabled());
        // Hidden again so that the next round's visibility check depends on its own click and not
        // on the window left open by this one.
        chooser->hide();
    }
}

// The suffix of each test name is the language's number, since gtest takes only letters, digits
// and underscores there and needs the names to be unique.
INSTANTIATE_TEST_SUITE_P(Languages, ChooserTextsTest,
    ::testing::Values(English, Spanish, Dutch, Frisian),
    [](const auto& info) { return std::to_string(int(info.param.language)); });

} // namespace

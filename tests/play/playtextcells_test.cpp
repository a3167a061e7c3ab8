// Every text of the play window and of its instructions panel, in the four languages,
// as the window shows them.

#include "play/instructionspanel.h"
#include "tests/play/windowfixture.h"

#include <QLabel>

#include <array>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;
using namespace sumstack::widgets;
using sumstack::testing::PlayWindowFixture;

namespace {

using Texts = std::array<const char*, 4>; // English, Spanish, Dutch, Frisian

// Compares the texts the play window shows with two tables, for the sixteen pairs of operation and
// language. Inside the PlayGame callback the test first reads the captions of the running game,
// then opens the instructions to read the changed button, the title and the fourteen labels, and
// closes them again. The comparisons follow after the game has returned. Both tables hold their
// languages in the order English, Spanish, Dutch, Frisian, and the enum values less one serve as
// indexes into them.
struct WindowText {
    // The key that Text() searches for. The test repeats these strings literally, so renaming one
    // here means renaming it there too.
    const char* item;
    // Spaces at either end and the "&" of a shortcut are part of the expected text and must not be
    // tidied away.
    Texts texts;
};

// clang-format off
const WindowText WindowTexts[] = {
    { "window title", { "Sumstack 3.1 Play         ", "Sumstack 3.1 Jugar        ", "Sumstack 3.1 Spelen       ", "Sumstack 3.1 Spylje       " } },
    { "Panel5 (Level)", { " Level:  ", " Nivel:  ", "Niveau:  ", " Nivo:  " } },
    { "Panel6 (Score)", { " Score:", " Score:", " Score:", " Score:" } },
    { "Panel8 (Still)", { "Still:   ", "Faltan:  ", "  Nog:   ", " Noch:   " } },
    { "Panel7", { "Next:", "Siguiente:", "Volgende:", "Folgjende:" } },
    { "BitBtn2 (Exit)", { "E&xit", "&Salir", "&Stoppen", "&Stopje" } },
    { "BitBtn3 (Instructions)", { "&Instructions", "&Instrucciones", "&Instructies", "&Ynstruksjes" } },
    { "Pause text of BitBtn1", { "&Pause", "&Pausa", "&Pauze", "&Pauze" } },
    { "Proceed text of BitBtn1", { "&Proceed", "Segui&r", "&Doorgaan", "&Trochgean" } },
    { "Panel3, Operation 1", { "Adding", "Sumar", "Plusgetal", "Plusgetal" } },
    { "Panel3, Operation 2", { "Subtracting", "Restar", "Mingetal", "Mingetal" } },
    { "Panel3, Operation 3", { "Multiplying", "Multiplicar", "Keergetal", "Keargetal" } },
    { "Panel3, Operation 4", { "Dividing", "Dividir", "Deelgetal", "Dielgetal" } },
};

// Label1 .. Label14 of the instructions, fourteen rows per operation.
const Texts InstructionTexts[4][14] = {
    {
    // Operation 1, Adding:
    { { "Instructions", "Instrucciones", "Instructies", "Ynstruksjes" } },
    { { "Manoeuvre the falling numbers with the ", "Mueve los números que caen con ", "Beweeg de vallende getallen met de", "Stjoer de fallende getallen mei de" } },
    { { "mouse or the arrow-keys:", "el ratón o las flechas:", "muis of de pijltjestoetsen:", "mûs of de pylkjetoetsen: " } },
    { { "to the left", "a la izquierda", "naar links", "nei lofts" } },
    { { "to the right", "a la derecha", "naar rechts ", "nei rjochts" } },
    { { "drop quickly", "caer rápido ", "snel naar beneden", "hurd nei ûnderen" } },
    { { "Make sums by placing three numbers", "Suma, haciendo columnas de tres   ", "Maak optelsommen door drie getallen", "Meitsje sommen troch trije getallen" } },
    { { "above each other.", "números. ", "boven elkaar te plaatsen.", "boppen inoar te pleatsen." } },
    { { "For example:", "Por ejemplo:", "Bijvoorbeeld:", "Bygelyks:" } },
    { { "10 = 6 + 4", "10 = 6 + 4", "10 = 6 + 4", "10 = 6 + 4" } },
    { { "Try to play as quick as you can, and ", "Juega tan rápido como puedas, e ", "Probeer zo snel als mogelijk te", "Besykje sa fluch as mûglik te spyljen" } },
    { { "not to make any errors.", "intenta no hacer ningún error.", "spelen en geen fouten te maken.", "en gjin flaters te meitsje." } },
    { { "After completing 15 sums you can  ", "Después de realizar 15 cálculos, ", "Nadat je 15 sommen hebt gemaakt, ga", "Ast 15 sommen hast makke, dan giest" } },
    { { "proceed to the next level.", "pasarás al siguiente nivel.", "je door naar het volgende niveau.", "nei in dreecher nivo." } },
    }, {
    // Operation 2, Subtracting:
    { { "Instructions", "Instrucciones      ", "Instructies", "Ynstruksjes" } },
    { { "Manoeuvre the falling numbers with the ", "Mueve los números que caen con ", "Beweeg de vallende getallen met de", "Stjoer de fallende getallen mei de" } },
    { { "the mouse or the arrow-keys:", "el ratón o las flechas:", "muis of pijltjestoetsen:", "mûs of de pylkjetoetsen: " } },
    { { "to the left", "a la izquierda", "naar links", "nei lofts" } },
    { { "to the right", "a la derecha", "naar rechts ", "nei rjochts" } },
    { { "drop quickly", "caer rápido ", "snel naar beneden", "hurd nei ûnderen" } },
    { { "Make subtractions by placing three ", "Resta, haciendo columnas de tres   ", "Maak aftreksommen door drie getallen", "Meitsje ôftreksommen troch trije" } },
    { { "numbers above each other.", "números. ", "boven elkaar te plaatsen.", "getallen boppen inoar te pleatsen." } },
    { { "For example:", "Por ejemplo:", "Bijvoorbeeld:", "Bygelyks:" } },
    { { "1 = 4 - 3", " 1 = 4 - 3", " 1 = 4 - 3", " 1 = 4 - 3 " } },
    { { "Extra rule: every second number must ", "Regla extra: cada segundo número", "Extra regel: elk tweede getal moet ", "Ekstra regel: ast in kolom makkest fan" } },
    { { "be larger then the number underneath ", "tiene que ser más grande que el ", "groter zijn dan het getal eronder", "twa getallen, dan moat it boppeste getal" } },
    { { "and may not be equal.", "de abajo y no puede ser igual.  ", "en mag er niet gelijk aan zijn.", "grutter wêze as it getal der ûnder en it" } },
    { { "In the example: 4 > 3", "En el ejemplo: 4 > 3 .", "In het voorbeeld: 4 >3", "mei net gelyk wêze. In ús foarbyld: 4 > 3" } },
    }, {
    // Operation 3, Multiplying:
    { { "Instructions", "Instrucciones", "Instructies", "Ynstruksjes" } },
    { { "Manoeuvre the falling numbers with the ", "Mueve los números que caen con ", "Beweeg de vallende getallen met de", "Stjoer de fallende getallen mei de" } },
    { { "mouse or the arrow-keys:", "el ratón o las flechas:", "muis of de pijltjestoetsen:", "mûs of de pylkjetoetsen: " } },
    { { "to the left", "a la izquierda", "naar links", "nei lofts" } },
    { { "to the right", "a la derecha", "naar rechts ", "nei rjochts" } },
    { { "drop quickly", "caer rápido ", "snel naar beneden", "hurd nei ûnderen" } },
    { { "Make multiplications by placing three", "Multiplica, haciendo columnas de tres   ", "Maak vermenigvuldigsommen door drie ", "Meitsje fêrmannichfâldigsommen troch " } },
    { { "numbers above each other.", "números. ", "getallen boven elkaar te plaatsen.", "trije getallen boppen inoar te pleatsen." } },
    { { "For example:", "Por ejemplo:", "Bijvoorbeeld:", "Bygelyks:" } },
    { { " 12 = 4 x 3", "12 = 4 x 3", "12 = 4 x 3", "12 = 4 X 3" } },
    { { "Extra rule: it is not allowed to     ", "Regla extra: no se pueden hacer  ", "Extra regel: het is niet toegestaan   ", "Ekstra regel: meist net rekkensommen " } },
    { { "make multiplications larger then", "multiplicaciones mayores de ", "rekensommen te maken die groter zijn", "meitsje dy´t grutter binne as 999  ." } },
    { { "999 . ", "999 .", "dan 999.", "" } },
    { { "", "", "", "" } },
    }, {
    // Operation 4, Dividing:
    { { "Game Instructions", "Instrucciones", "Instructies", "Ynstruksjes" } },
    { { "Manoeuvre the falling numbers with the ", "Mueve los números que caen con ", "Beweeg de vallende getallen met de", "Stjoer de fallende getallen mei de" } },
    { { "mouse or the arrow-keys:", "el ratón o las flechas:", "muis of de pijltjestoetsen:", "mûs of de pylkjetoetsen: " } },
    { { "to the left", "a la izquierda", "naar links", "nei lofts" } },
    { { "to the right", "a la derecha", "naar rechts ", "nei rjochts" } },
    { { "drop quickly", "caer rápido ", "snel naar beneden", "hurd nei ûnderen" } },
    { { "Make divisions by placing three ", "Divide, haciendo columnas de tres   ", "Maak deelsommen door drie getallen", "Meitsje dielsommen troch trije getallen" } },
    { { "numbers above each other.", "números. ", "boven elkaar te plaatsen.", "boppen inoar te pleatsen." } },
    { { "For example:", "Por ejemplo:", "Bijvoorbeeld:", "Bygelyks:" } },
    { { " 4 = 12 : 3", " 4 = 12 : 3", " 4 = 12 : 3", " 4 = 12 : 3" } },
    { { "Extra rule: every second number must ", "Regla extra: cada segundo número", "Extra regel: elk tweede getal moet ", "Ekstra regel: ast in kolom makkest fan" } },
    { { "be divisible by the number underneath ", "tiene que ser divisible por él de abajo", "deelbaar zijn door het getal eronder en", "twa getallen, dan moat it boppeste getal" } },
    { { "and may not be equal. In the example:", "y no puede ser igual. En el ejemplo:", "mag er niet gelijk aan zijn. In het voor-", "dielber wêze troch it getal der ûnder en" } },
    { { "12 is divisible by 3 , and 12<>3 .", "12 es divisible por 3  y   12 <> 3.", "beeld: 12 is deelbaar door 3 en 12 <> 3 .", "mei net gelyk wêze; 12<>3 en dielber." } },
    },
};
// clang-format on

const char* Text(const char* item, size_t language)
{
    // Comparing through string_view compares the characters, where two plain char pointers would
    // compare addresses. If two rows had the same item, the first would win.
    for (const WindowText& row : WindowTexts) {
        if (std::string_view(row.item) == item)
            return row.texts[language];
    }
    // ADD_FAILURE marks the test as failed without leaving the function. The fatal macros cannot
    // be used here, as they need a function that returns void.
    ADD_FAILURE() << "no text " << item;
    // An empty string rather than null, so that the caller can still make its comparison after a
    // mistyped item.
    return "";
}

// One pair of operation and language; the screen is the same for all pairs.
struct TextCase {
    Operation operation;
    Language language;
};

// Parameterised by the pair itself, from which the test derives its table indexes.
class PlayTextCellsTest : public PlayWindowFixture,
                          public ::testing::WithParamInterface<TextCase> { };

// toStdString() gives UTF-8, so the accented letters in the tables match only if their literals
// are compiled as UTF-8 too.
std::string Std(const QString& text) { return text.toStdString(); }

// The window's captions while a game runs, and the instructions panel once opened, each
// character for character.
TEST_P(PlayTextCellsTest, everyTextOfTheLanguage)
{
    const TextCase& c = GetParam();
    // The enum counts from 1 and the columns from 0: Dutch is 3 and reads column 2.
    const size_t l = size_t(c.language) - 1;
    // The same shift for the operation: Subtracting is 2 and selects block 1 of InstructionTexts.
    const size_t op = size_t(c.operation) - 1;
    Make(c.operation, c.language, { 600, 800 }, ScreenMode::Full);
    // Declared outside the callback because the values are compared after it has ended.
    std::string title, level, score, still, next, exit, instructions, pause, proceed, operation;
    std::string titleWithInstructions;
    std::array<std::string, 14> lines;
    // The reading has to happen while the game runs, as the pause button changes its caption with
    // the state of the game. The order of the steps inside matters for the same reason.
    ASSERT_TRUE(PlayGame([&] {
        // Read before the instructions open, because opening them can change the title.
        title = Std(window->windowTitle());
        level = Std(Find<Panel>("Panel5")->Caption());
        score = Std(Find<Panel>("Panel6")->Caption());
        still = Std(Find<Panel>("Panel8")->Caption());
        next = Std(Find<Panel>("Panel7")->Caption());
        operation = Std(Find<Panel>("Panel3")->Caption());
        // text() returns the shortcut marker as well, so English gives "E&xit" and not "Exit".
        exit = Std(Find<QPushButton>("BitBtn2")->text());
        instructions = Std(Find<QPushButton>("BitBtn3")->text());
        // Must come before the toggle below, after which the same button shows the proceed text.
        pause = Std(PauseCaption());
        // Opens the instructions, which also pauses the game. The next lines depend on both
        // effects.
        window->ToggleInstructions();
        proceed = Std(PauseCaption());
        titleWithInstructions = Std(window->windowTitle());
        // Labels are numbered from 1 and the array from 0, so Label1 goes to lines[0] and Label14
        // to lines[13]. The temporary string behind c_str() lives until the end of the statement,
        // long enough for Find.
        for (int i = 1; i <= 14; ++i)
            lines[size_t(i - 1)] = Std(Find<QLabel>(("Label" + std::to_string(i)).c_str())->text());
        // The second toggle closes the panel, so the callback leaves the instructions as it found
        // them.
        window->ToggleInstructions();
    }));
    // The left side is a std::string, so this and the checks below compare contents, trailing
    // spaces included.
    EXPECT_EQ(title, Text("window title", l));
    EXPECT_EQ(level, Text("Panel5 (Level)", l));
    EXPECT_EQ(score, Text("Panel6 (Score)", l));
    EXPECT_EQ(still, Text("Panel8 (Still)", l));
    EXPECT_EQ(next, Text("Panel7", l));
    EXPECT_EQ(exit, Text("BitBtn2 (Exit)", l));
    EXPECT_EQ(instructions, Text("BitBtn3 (Instructions)", l));
    EXPECT_EQ(pause, Text("Pause text of BitBtn1", l));
    EXPECT_EQ(proceed, Text("Proceed text of BitBtn1", l));
    // Panel3 shows the name of the operation, which has a row of its own for each operation.
    // Multiplying gives op 2, hence "Panel3, Operation 3", and in Dutch the text "Keergetal".
    const std::array<const char*, 4> names { "Panel3, Operation 1", "Panel3, Operation 2",
        "Panel3, Operation 3", "Panel3, Operation 4" };
    EXPECT_EQ(operation, Text(names[op], l));
    // Empty entries are checked like the others: in Multiplying, Label14 must exist and show
    // nothing in all four languages. The message adds 1 to i to give the label's own number.
    for (size_t i = 0; i < 14; ++i)
        EXPECT_EQ(lines[i], InstructionTexts[op][i][l]) << "Label" << i + 1;
    // Only Subtracting retitles the window when the instructions open, and not in Frisian.
    std::string retitled = title;
    // The Frisian test also guards the index below: Frisian is column 3, and titles has only the
    // entries 0 to 2.
    if (c.operation == Operation::Subtracting && c.language != Language::Frisian) {
        // The English title ends in forty spaces. The Spanish and Dutch ones have none, unlike the
        // padded titles in WindowTexts.
        const std::array<std::string, 3> titles { "Sumstack 3.1 Playing" + std::string(40, ' '),
            "Sumstack 3.1 Jugar", "Sumstack 3.1 Spelen" };
        retitled = titles[l];
    }
    // Outside those three cases retitled is still the title read earlier, so this proves that
    // opening the instructions left it alone.
    EXPECT_EQ(titleWithInstructions, retitled);
}

// Builds the full product of four operations and four languages, sixteen cases, with the language
// changing fastest: Adding in English comes first, then Adding in Spanish.
std::vector<TextCase> AllTextCases()
{
    std::vector<TextCase> cases;
    for (Operation op :
        { Operation::Adding, Operation::Subtracting, Operation::Multiplying, Operation::Dividing })
        for (Language language :
            { Language::English, Language::Spanish, Language::Dutch, Language::Frisian })
            cases.push_back({ op, language });
    return cases;
}

// ValuesIn copies the cases, so the temporary vector may go once they are registered.
INSTANTIATE_TEST_SUITE_P(
    Languages, PlayTextCellsTest, ::testing::ValuesIn(AllTextCases()), [](const auto& info) {
        // Subtracting in Frisian becomes operation2language4. Test names may hold only letters,
        // digits and underscores and must differ, which the two numbers ensure.
        return "operation" + std::to_string(int(info.param.operation)) + "language"
            + std::to_string(int(info.param.language));
    });

} // namespace

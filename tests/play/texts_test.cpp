/*
 * Compares the texts, colours and titles that the lookup functions return for a language,
 * operation or colour scheme with literal values, without making a window. In the parameterised
 * tests a case struct holds one row of keys with its expected results, the instantiation lists the
 * rows, and the test body does the lookup for a single row. Plain tests cover rules that span
 * several rows, such as the padding of titles and which instruction cells are empty. The
 * comparisons are exact, so a changed word, blank or accent in a checked text needs the same
 * change here. No test leaves anything behind for another, so their order is free.
 */
#include "layout/shades.h"
#include "play/instructiontexts.h"
#include "play/playtexts.h"

#include <gtest/gtest.h>

#include <string>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;

namespace {

// The order counts: the title test pairs each entry with the name at the same index.
constexpr std::array<Language, 4> Languages { Language::English, Language::Spanish, Language::Dutch,
    Language::Frisian };
// None is left out because its instruction table is null, and the loop over this array
// dereferences each table.
constexpr std::array<Operation, 4> Operations { Operation::Adding, Operation::Subtracting,
    Operation::Multiplying, Operation::Dividing };

// The window is found by its exact title, trailing blanks included.
TEST(PlayTextsTest, titlesArePaddedTo26Characters)
{
    const std::array<std::string_view, 4> names { "Play", "Jugar", "Spelen", "Spylje" };
    for (size_t i = 0; i < Languages.size(); ++i) {
        const std::string_view title = PlayTextsFor(Languages[i]).title;
        EXPECT_EQ(title.size(), 26u);
        // rfind from position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(std::string(title).rfind("Sumstack 3.1 ", 0), 0u);
        EXPECT_EQ(title.substr(13, names[i].size()), names[i]);
        // The prefix takes 13 characters, so the name starts at index 13 and ends at 12 plus its
        // length. "Play" ends at 16, which leaves nine blanks up to 26; "Spelen" ends at 18 and
        // leaves seven.
        EXPECT_EQ(title.find_last_not_of(' '), 12 + names[i].size());
    }
}

// There is no score field because that caption is the same in all four languages; the test body
// holds it as a literal.
struct CaptionCase {
    Language language;
    std::string_view level, still, next, exit, instructions, pause, proceed;
};

// The empty subclass gives the suite its own name and parameter type; the rows come from the
// instantiation below.
class PlayCaptionTest : public ::testing::TestWithParam<CaptionCase> { };

// Captions keep their blanks and accelerator markers; a lost "&" loses Alt+letter.
TEST_P(PlayCaptionTest, captionsOfTheLanguage)
{
    const CaptionCase c = GetParam();
    const PlayTexts& t = PlayTextsFor(c.language);
    EXPECT_EQ(t.level, c.level);
    EXPECT_EQ(t.score, " Score:");
    EXPECT_EQ(t.still, c.still);
    EXPECT_EQ(t.next, c.next);
    EXPECT_EQ(t.exit, c.exit);
    EXPECT_EQ(t.instructions, c.instructions);
    EXPECT_EQ(t.pause, c.pause);
    EXPECT_EQ(t.proceed, c.proceed);
}

// The first argument is just a prefix for the test names, not the array above. The blanks follow
// no common width: " Level:  " has nine characters, " Nivo:  " eight. Pause and proceed are
// captions of one button, so both may mark P in English, but a marked letter must differ from
// those of Exit and Instructions: Spanish marks the r of "Segui&r" while "&Salir" has the S.
INSTANTIATE_TEST_SUITE_P(Languages, PlayCaptionTest,
    ::testing::Values(CaptionCase { Language::English, " Level:  ", "Still:   ", "Next:", "E&xit",
                          "&Instructions", "&Pause", "&Proceed" },
        CaptionCase { Language::Spanish, " Nivel:  ", "Faltan:  ", "Siguiente:", "&Salir",
            "&Instrucciones", "&Pausa", "Segui&r" },
        CaptionCase { Language::Dutch, "Niveau:  ", "  Nog:   ", "Volgende:", "&Stoppen",
            "&Instructies", "&Pauze", "&Doorgaan" },
        CaptionCase { Language::Frisian, " Nivo:  ", " Noch:   ", "Folgjende:", "&Stopje",
            "&Ynstruksjes", "&Pauze", "&Trochgean" }));

TEST(PlayTextsTest, operationNamesPerLanguage)
{
    EXPECT_EQ(OperationName(Operation::Adding, Language::Spanish), "Sumar");
    EXPECT_EQ(OperationName(Operation::Subtracting, Language::English), "Subtracting");
    EXPECT_EQ(OperationName(Operation::Multiplying, Language::Dutch), "Keergetal");
    EXPECT_EQ(OperationName(Operation::Multiplying, Language::Frisian), "Keargetal");
    EXPECT_EQ(OperationName(Operation::Dividing, Language::Frisian), "Dielgetal");
    EXPECT_EQ(OperationName(Operation::Dividing, Language::Spanish), "Dividir");
    // Without an operation the name is an empty text, not an error.
    EXPECT_EQ(OperationName(Operation::None, Language::English), "");
}

struct ShadeCase {
    Operation operation;
    ColourScheme scheme;
    // Written as 0xRRGGBB: 0x8A0000 is a pure red of strength 138.
    uint32_t mid, light, dark;
};

class WindowShadesTest : public ::testing::TestWithParam<ShadeCase> { };

// The window background and the decoration of each operation and scheme.
TEST_P(WindowShadesTest, shadesOfTheOperation)
{
    const ShadeCase c = GetParam();
    const WindowShades s = WindowShadesFor(c.operation, c.scheme);
    EXPECT_EQ(s.mid, Rgb::Hex(c.mid));
    EXPECT_EQ(s.light, Rgb::Hex(c.light));
    EXPECT_EQ(s.dark, Rgb::Hex(c.dark));
}

constexpr auto Simple = ColourScheme::Simple;
constexpr auto Fancy = ColourScheme::Sophisticated;
// Simple has just two sets of shades, one shared by Adding and Subtracting and one by Multiplying
// and Dividing. Fancy has a separate set for each operation.
INSTANTIATE_TEST_SUITE_P(Table, WindowShadesTest,
    ::testing::Values(ShadeCase { Operation::Adding, Fancy, 0x000077, 0x303088, 0x101038 },
        ShadeCase { Operation::Adding, Simple, 0x000080, 0x0000C1, 0x000000 },
        ShadeCase { Operation::Subtracting, Fancy, 0x004000, 0x006000, 0x003000 },
        ShadeCase { Operation::Subtracting, Simple, 0x000080, 0x0000C1, 0x000000 },
        ShadeCase { Operation::Multiplying, Fancy, 0x8A0000, 0x9E0000, 0x6E0000 },
        ShadeCase { Operation::Multiplying, Simple, 0x800000, 0xFF0000, 0x000000 },
        ShadeCase { Operation::Dividing, Fancy, 0x680030, 0x880050, 0x580020 },
        ShadeCase { Operation::Dividing, Simple, 0x800000, 0xFF0000, 0x000000 }));

// --- Instructions ------------------------------------------------------------------------

struct LineCase {
    Operation operation;
    // Counts from 1, while the table counts from 0: label 14 reads table[13]. A label of 0 would
    // turn into a huge index in the cast to size_t.
    int label;
    Language language;
    std::string_view text;
};

class InstructionLineTest : public ::testing::TestWithParam<LineCase> { };

// Spot checks of every table and language, blanks and accents included.
TEST_P(InstructionLineTest, lineReadsExactly)
{
    const LineCase c = GetParam();
    const InstructionTable* table = InstructionTableFor(c.operation);
    // Stops this case before the null table is dereferenced in the next line.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(TextFor((*table)[size_t(c.label - 1)], c.language).value(), c.text);
}

// Near-equal rows are meant to differ: the multiplying example has a leading blank and a small x
// in English, but a capital X and no leading blank in Frisian.
INSTANTIATE_TEST_SUITE_P(Tables, InstructionLineTest,
    ::testing::Values(LineCase { Operation::Adding, 2, Language::English,
                          "Manoeuvre the falling numbers with the " },
        LineCase { Operation::Adding, 3, Language::Frisian, "mûs of de pylkjetoetsen: " },
        LineCase { Operation::Adding, 6, Language::Spanish, "caer rápido " },
        LineCase { Operation::Adding, 7, Language::Spanish, "Suma, haciendo columnas de tres   " },
        LineCase { Operation::Adding, 13, Language::English, "After completing 15 sums you can  " },
        LineCase { Operation::Adding, 14, Language::Dutch, "je door naar het volgende niveau." },
        LineCase { Operation::Subtracting, 1, Language::Spanish, "Instrucciones      " },
        LineCase { Operation::Subtracting, 3, Language::English, "the mouse or the arrow-keys:" },
        LineCase { Operation::Subtracting, 3, Language::Dutch, "muis of pijltjestoetsen:" },
        LineCase { Operation::Subtracting, 10, Language::English, "1 = 4 - 3" },
        LineCase { Operation::Subtracting, 10, Language::Frisian, " 1 = 4 - 3 " },
        LineCase { Operation::Subtracting, 14, Language::Frisian,
            "mei net gelyk wêze. In ús foarbyld: 4 > 3" },
        LineCase {
            Operation::Multiplying, 7, Language::Frisian, "Meitsje fêrmannichfâldigsommen troch " },
        LineCase { Operation::Multiplying, 10, Language::English, " 12 = 4 x 3" },
        LineCase { Operation::Multiplying, 10, Language::Frisian, "12 = 4 X 3" },
        LineCase { Operation::Multiplying, 12, Language::Frisian,
            "meitsje dy\u00b4t grutter binne as 999  ." },
        LineCase { Operation::Multiplying, 13, Language::English, "999 . " },
        LineCase { Operation::Dividing, 1, Language::English, "Game Instructions" },
        LineCase { Operation::Dividing, 5, Language::Dutch, "naar rechts " },
        LineCase {
            Operation::Dividing, 12, Language::Spanish, "tiene que ser divisible por él de abajo" },
        LineCase {
            Operation::Dividing, 13, Language::Dutch, "mag er niet gelijk aan zijn. In het voor-" },
        LineCase {
            Operation::Dividing, 14, Language::Spanish, "12 es divisible por 3  y   12 <> 3." }));

TEST(InstructionTablesTest, multiplyingLeavesItsLastLinesEmpty)
{
    const InstructionTable& table = *InstructionTableFor(Operation::Multiplying);
    for (Language language : Languages)
        EXPECT_EQ(TextFor(table[13], language).value(), "") << int(language);
    // Index 12 is label 13. The Frisian sentence already ends with "999  ." on label 12, whereas
    // the Dutch one still needs label 13 for "dan 999.".
    EXPECT_EQ(TextFor(table[12], Language::Frisian).value(), "");
    EXPECT_EQ(TextFor(table[12], Language::Dutch).value(), "dan 999.");
}

// Every other line has a text: an empty cell would show a hole in the panel.
TEST(InstructionTablesTest, onlyTheMultiplyingEndsAreEmpty)
{
    for (Operation op : Operations) {
        const InstructionTable& table = *InstructionTableFor(op);
        for (int line = 0; line < InstructionLabelCount; ++line)
            for (Language language : Languages) {
                // The exceptions are index 13 in every language and index 12 in Frisian, both for
                // Multiplying alone. The test above checks that these cells really are empty, so a
                // change to one of them concerns both tests.
                const bool mayBeEmpty = op == Operation::Multiplying
                    && (line == 13 || (line == 12 && language == Language::Frisian));
                if (!mayBeEmpty) {
                    // The message prints the label counted from 1, so a hole at index 12 is
                    // reported as Label13.
                    EXPECT_FALSE(TextFor(table[size_t(line)], language).value().empty())
                        << int(op) << " Label" << line + 1 << " " << int(language);
                }
            }
    }
    EXPECT_EQ(InstructionTableFor(Operation::None), nullptr);
}

struct TitleCase {
    Operation operation;
    Language language;
    // nullopt means no new title, which is not equal to an empty one.
    std::optional<std::string_view> title;
};

class InstructionsTitleTest : public ::testing::TestWithParam<TitleCase> { };

// Only Subtracting retitles the window, and not in Frisian.
TEST_P(InstructionsTitleTest, titleRule)
{
    const TitleCase c = GetParam();
    EXPECT_EQ(InstructionsTitle(c.operation, c.language), c.title);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstructionsTitleTest,
    ::testing::Values(TitleCase { Operation::Subtracting, Language::Spanish, "Sumstack 3.1 Jugar" },
        TitleCase { Operation::Subtracting, Language::Dutch, "Sumstack 3.1 Spelen" },
        TitleCase { Operation::Subtracting, Language::Frisian, std::nullopt },
        TitleCase { Operation::Adding, Language::English, std::nullopt },
        TitleCase { Operation::Dividing, Language::Dutch, std::nullopt }));

TEST(InstructionTablesTest, englishSubtractingTitleIs60Characters)
{
    const auto title = InstructionsTitle(Operation::Subtracting, Language::English);
    // Must come before the uses of title-> below, which need a value.
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->size(), 60u);
    EXPECT_EQ(title->substr(0, 20), "Sumstack 3.1 Playing");
    // The visible text fills indexes 0 to 19, so npos from index 20 on proves that the other 40
    // characters are all blanks.
    EXPECT_EQ(title->find_first_not_of(' ', 20), std::string_view::npos);
}

} // namespace

#include "scores/scorebook.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace sumstack;
using namespace sumstack::scores;

namespace {

// A table from its scores, row 1 first; row r is named "r<r>" and has level 100 + r,
// so each row can be recognised wherever it moves.
HighScoreTable TableOf(const std::array<uint16_t, 12>& scores)
{
    HighScoreTable table;
    for (int row = 1; row <= 12; ++row) {
        table.at(row).score = scores[static_cast<std::size_t>(row - 1)];
        table.at(row).level = static_cast<int16_t>(100 + row);
        SetEntryName(table.at(row), "r" + std::to_string(row));
    }
    return table;
}

const std::array<uint16_t, 12> DefaultScores { 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };

// Where each displayed row came from: the source row's number, or "N" for the new row
// (which must carry the score, the level and the 18-blank placeholder).
std::string Origins(
    const HighScoreTable& shown, const HighScoreTable& source, int16_t level, int16_t score)
{
    std::ostringstream out;
    for (int row = 1; row <= 12; ++row) {
        if (row > 1)
            out << ' ';
        const HighScoreEntry& entry = shown.at(row);
        int from = 0;
        for (int s = 1; s <= 12 && !from; ++s)
            from = entry == source.at(s) ? s : 0;
        if (from)
            out << from;
        else if (entry.score == static_cast<uint16_t>(score) && entry.level == level
            && EntryName(entry) == std::string(18, ' '))
            out << 'N';
        else
            out << '?';
    }
    return out.str();
}

struct InsertCase {
    const char* name;
    std::array<uint16_t, 12> scores;
    int16_t level;
    int16_t score;
    const char* origins; // display rows by origin, row 1 first
    int16_t row; // 0: nothing inserted
};

void PrintTo(const InsertCase& c, std::ostream* out) { *out << c.name; }

class InsertScoreTest : public ::testing::TestWithParam<InsertCase> { };

// Each case pins one rule of placing a result; a slip loses or misplaces a player's row.
TEST_P(InsertScoreTest, placesTheNewRow)
{
    const InsertCase& c = GetParam();
    ScoreBook book;
    book.scoreTables[0] = TableOf(c.scores);
    book.nameEntryPending = 1; // from an earlier, uncommitted insert
    const ScoreBook before = book;

    InsertScore(book, Operation::Adding, c.level, c.score);

    EXPECT_EQ(Origins(book.displayTable, book.scoreTables[0], c.level, c.score), c.origins);
    EXPECT_EQ(book.nameEntryPending, c.row ? 1 : 0);
    if (c.row) {
        EXPECT_EQ(book.nameEntryRow, c.row);
    }
    EXPECT_EQ(book.scoreTables, before.scoreTables) << "only the display table changes";
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertScoreTest,
    ::testing::Values(InsertCase { "middleScoreGoesBelowItsTie", DefaultScores, 3, 5,
                          "1 2 3 4 5 6 7 8 N 9 10 11", 9 },
        InsertCase {
            "tieWithTheBestGoesSecond", DefaultScores, 4, 12, "1 N 2 3 4 5 6 7 8 9 10 11", 2 },
        InsertCase { "newBestGoesFirst", DefaultScores, 9, 13, "N 1 2 3 4 5 6 7 8 9 10 11", 1 },
        InsertCase {
            "aboveTheLastRowOnlyReplacesIt", DefaultScores, 2, 2, "1 2 3 4 5 6 7 8 9 10 11 N", 12 },
        InsertCase {
            "tieWithTheLastRowStaysOut", DefaultScores, 2, 1, "1 2 3 4 5 6 7 8 9 10 11 12", 0 },
        InsertCase { "zeroNeverEnters", { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, 1, 0,
            "1 2 3 4 5 6 7 8 9 10 11 12", 0 },
        InsertCase { "negativeNeverEnters", { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, 1, -5,
            "1 2 3 4 5 6 7 8 9 10 11 12", 0 },
        InsertCase {
            "mostNegativeNeverEnters", DefaultScores, 1, -32768, "1 2 3 4 5 6 7 8 9 10 11 12", 0 },
        InsertCase { "positiveEntersAnEmptyTable", { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, 1, 1,
            "N 1 2 3 4 5 6 7 8 9 10 11", 1 },
        InsertCase { "storedScoresCompareUnsigned",
            { 40000, 33000, 32767, 10, 9, 8, 7, 6, 5, 4, 3, 2 }, 7, 32767,
            "1 2 3 N 4 5 6 7 8 9 10 11", 4 },
        InsertCase { "unorderedTableTakesFirstSmallerRowUnsorted",
            { 5, 9, 3, 20, 1, 8, 2, 7, 6, 4, 11, 10 }, 5, 4, "1 2 N 3 4 5 6 7 8 9 10 11", 3 }),
    [](const auto& info) { return info.param.name; });

struct TableChoiceCase {
    const char* name;
    Operation operation;
    std::size_t table;
};

void PrintTo(const TableChoiceCase& c, std::ostream* out) { *out << c.name; }

class InsertTableChoiceTest : public ::testing::TestWithParam<TableChoiceCase> { };

// Showing another operation's table after a game would put the result in the wrong list.
TEST_P(InsertTableChoiceTest, operationChoosesTheTable)
{
    ScoreBook book;
    for (std::size_t t = 0; t < 4; ++t) {
        book.scoreTables[t] = TableOf(DefaultScores);
        book.scoreTables[t].at(1).level = static_cast<int16_t>(t + 1);
    }
    InsertScore(book, GetParam().operation, 1, 0);
    EXPECT_EQ(book.displayTable, book.scoreTables[GetParam().table]);
}

INSTANTIATE_TEST_SUITE_P(Operations, InsertTableChoiceTest,
    ::testing::Values(TableChoiceCase { "adding", Operation::Adding, 0 },
        TableChoiceCase { "subtracting", Operation::Subtracting, 1 },
        TableChoiceCase { "multiplying", Operation::Multiplying, 2 },
        TableChoiceCase { "dividing", Operation::Dividing, 3 },
        TableChoiceCase { "noneUsesDividing", Operation::None, 3 },
        TableChoiceCase { "unknownCodeUsesDividing", static_cast<Operation>(9), 3 },
        TableChoiceCase { "negativeCodeUsesDividing", static_cast<Operation>(-1), 3 }),
    [](const auto& info) { return info.param.name; });

struct CommitCase {
    const char* name;
    std::string text; // UTF-8, as the editor holds it
    std::string stored; // Windows-1252 bytes of the name
};

void PrintTo(const CommitCase& c, std::ostream* out) { *out << c.name; }

class CommitNameEntryTest : public ::testing::TestWithParam<CommitCase> { };

// The stored name is what the table shows for good; any slip here garbles it.
TEST_P(CommitNameEntryTest, storesTheNameInTheNewRow)
{
    ScoreBook book = DefaultScoreBook();
    InsertScore(book, Operation::Subtracting, 6, 10);
    ASSERT_EQ(book.nameEntryRow, 4);

    CommitNameEntry(book, Operation::Subtracting, GetParam().text);

    const HighScoreEntry& entry = book.scoreTables[1].at(4);
    EXPECT_EQ(std::string(entry.NameBytes().begin(), entry.NameBytes().end()), GetParam().stored);
    EXPECT_EQ(entry.nameLength, GetParam().stored.size());
    EXPECT_EQ(entry.score, 10);
    EXPECT_EQ(entry.level, 6);
    EXPECT_EQ(book.scoreTables[1], book.displayTable);
    EXPECT_EQ(book.scoreTables[1].at(5).score, 9) << "the old row 4 moved down";
    EXPECT_EQ(book.nameEntryPending, 1) << "the window clears the flag";
}

INSTANTIATE_TEST_SUITE_P(Names, CommitNameEntryTest,
    ::testing::Values(CommitCase { "plainName", "Pieter", "Pieter" },
        CommitCase { "emptyBecomesJanKlaasen", "", "Jan Klaasen" },
        CommitCase { "blanksAroundAreKept", "  Anna ", "  Anna " },
        CommitCase { "onlyBlanksIsNotEmpty", "   ", "   " },
        CommitCase {
            "codePageLettersAreKept", "J\xC3\xBCrgen \xE2\x82\xAC\xC3\xBF", "J\xFCrgen \x80\xFF" },
        CommitCase { "foreignScriptBecomesQuestionMarks", "\xE6\x9D\x8E\xE9\x9B\xB7 Li", "?? Li" },
        CommitCase { "emojiTakesOneByte", "Sam\xF0\x9F\x98\x80", "Sam?" },
        CommitCase { "brokenUtf8TakesOneBytePerFault",
            "A\xFF"
            "B\xC3",
            "A?B?" },
        CommitCase {
            "cutToTwentyCharacters", "Abcdefghijklmnopqrstuvwxy", "Abcdefghijklmnopqrst" }),
    [](const auto& info) { return info.param.name; });

// Committing without a pending row would overwrite some other player's name.
TEST(CommitNameEntry, doesNothingWhenNothingIsPending)
{
    ScoreBook book = DefaultScoreBook();
    InsertScore(book, Operation::Adding, 1, 0);
    const ScoreBook before = book;
    CommitNameEntry(book, Operation::Adding, "Intruder");
    EXPECT_EQ(book, before);
}

// A browse after an uncommitted insert must drop the new row, not save it later.
TEST(CommitNameEntry, newInsertDropsAnUncommittedRow)
{
    ScoreBook book = DefaultScoreBook();
    InsertScore(book, Operation::Adding, 5, 50);
    InsertScore(book, Operation::Adding, 1, 0);
    CommitNameEntry(book, Operation::Adding, "Late");
    EXPECT_EQ(book.scoreTables[0], DefaultTable(Operation::Adding));
}

// With no operation the row lives only in the display table; no table may change.
TEST(CommitNameEntry, operationOutsideTheTablesCopiesNothing)
{
    ScoreBook book = DefaultScoreBook();
    InsertScore(book, Operation::None, 2, 20);
    ASSERT_EQ(book.nameEntryPending, 1);
    CommitNameEntry(book, Operation::None, "Nobody");
    EXPECT_EQ(EntryName(book.displayTable.at(1)), "Nobody");
    EXPECT_EQ(book.scoreTables, DefaultScoreBook().scoreTables);
}

struct DefaultCase {
    Operation operation;
    const char* lastName;
};

class DefaultTableTest : public ::testing::TestWithParam<DefaultCase> { };

// The shipped tables are what every new player sees first.
TEST_P(DefaultTableTest, holdsTheShippedRows)
{
    const char* names[11] = { "Relmo", "Fizzwig", "Gridley", "Tickholm", "Trianko", "Stelbrin",
        "Bathurin", "Orbivald", "Ellipsor", "Voltrane", "Presswick" };
    const HighScoreTable table = DefaultTable(GetParam().operation);
    for (int row = 1; row <= 12; ++row) {
        EXPECT_EQ(table.at(row).score, 13 - row);
        EXPECT_EQ(table.at(row).level, 1);
        EXPECT_EQ(EntryName(table.at(row)), row < 12 ? names[row - 1] : GetParam().lastName);
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, DefaultTableTest,
    ::testing::Values(DefaultCase { Operation::Adding, "Menhiro" },
        DefaultCase { Operation::Subtracting, "Jan Klaasen" },
        DefaultCase { Operation::Multiplying, "Tobodapple" },
        DefaultCase { Operation::Dividing, "Bromhaskel" }));

} // namespace

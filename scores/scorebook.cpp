/*
 * Keeps the score tables during a run and carries a new score from insertion to its final name.
 * InsertScore works on a copy, displayTable, and leaves scoreTables alone; CommitNameEntry names
 * the new row and copies the whole displayTable back. The two calls share nameEntryPending and
 * nameEntryRow, and must be given the same operation, or one operation's table would overwrite
 * another's.
 */
#include "scores/scorebook.h"

#include <cassert>
#include <cstddef>
#include <string>

namespace sumstack::scores {

namespace {

    constexpr std::size_t PlaceholderLength = 18;

    // Index into the four tables for InsertScore: anything not 1..3 is the last table.
    std::size_t InsertTableIndex(Operation operation)
    {
        switch (operation) {
        case Operation::Adding:
        case Operation::Subtracting:
        case Operation::Multiplying:
            return static_cast<std::size_t>(operation) - 1;
        default:
            return 3;
        }
    }

    // Unlike InsertTableIndex this has no fallback: a score inserted under None is shown in
    // displayTable but is not stored by the commit.
    bool IsTableOperation(Operation operation)
    {
        const auto code = static_cast<int>(operation);
        return code >= 1 && code <= TableCount;
    }

    HighScoreEntry NewRow(int16_t score, int16_t level)
    {
        HighScoreEntry entry;
        // The cast loses nothing for an inserted row: InsertionRow accepts only a score above an
        // unsigned one, so it is at least 1.
        entry.score = static_cast<uint16_t>(score);
        entry.level = level;
        SetEntryName(entry, std::string(PlaceholderLength, ' '));
        return entry;
    }

} // namespace

void InsertScore(ScoreBook& book, Operation operation, int16_t level, int16_t score)
{
    // Reset first, so a score that makes no row leaves 0 here; nameEntryRow then keeps its earlier
    // value.
    book.nameEntryPending = 0;
    HighScoreTable result = book.scoreTables[InsertTableIndex(operation)];
    // int holds both the signed score and the unsigned stored score.
    if (const int row = InsertionRow(result, score)) {
        InsertAt(result, row, NewRow(score, level));
        book.nameEntryRow = static_cast<int16_t>(row);
        book.nameEntryPending = 1;
    }
    // Also set when nothing was inserted, so the window shows the right operation's table.
    book.displayTable = result;
}

void CommitNameEntry(ScoreBook& book, Operation operation, std::string_view text)
{
    // The flag stays 1 after a commit, so another call before it is cleared renames the same row.
    if (book.nameEntryPending != 1)
        return;
    if (book.nameEntryRow < 1 || book.nameEntryRow > HighScoreRows)
        return; // never set by InsertScore; nothing sensible to store into
    SetEntryName(book.displayTable.at(book.nameEntryRow), text.empty() ? AnonymousName : text);
    if (IsTableOperation(operation))
        book.scoreTables[static_cast<std::size_t>(operation) - 1] = book.displayTable;
}

HighScoreTable DefaultTable(Operation operation)
{
    static constexpr std::array<std::string_view, HighScoreRows - 1> SharedNames { "Relmo",
        "Fizzwig", "Gridley", "Tickholm", "Trianko", "Stelbrin", "Bathurin", "Orbivald", "Ellipsor",
        "Voltrane", "Presswick" };
    static constexpr std::array<std::string_view, TableCount> LastNames { "Menhiro", "Jan Klaasen",
        "Tobodapple", "Bromhaskel" };
    assert(IsTableOperation(operation));
    HighScoreTable table;
    for (int row = 1; row <= HighScoreRows; ++row) {
        HighScoreEntry& entry = table.at(row);
        // Row 1 gets 13 - 1 = 12 and row 12 gets 1, which keeps the best score on top as
        // InsertionRow expects.
        entry.score = static_cast<uint16_t>(HighScoreRows + 1 - row);
        entry.level = 1;
        SetEntryName(entry,
            row < HighScoreRows ? SharedNames[static_cast<std::size_t>(row - 1)]
                                : LastNames[static_cast<std::size_t>(operation) - 1]);
    }
    return table;
}

ScoreBook DefaultScoreBook()
{
    ScoreBook book;
    // Operation codes run from 1 and array indexes from 0, hence op - 1.
    for (int op = 1; op <= TableCount; ++op)
        book.scoreTables[static_cast<std::size_t>(op - 1)]
            = DefaultTable(static_cast<Operation>(op));
    return book;
}

} // namespace sumstack::scores

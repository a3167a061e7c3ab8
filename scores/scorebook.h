#pragma once

#include "engine/core/appstate.h"
#include "scores/datarecord.h"
#include "scores/highscoretable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace sumstack::scores {

// What the program remembers between runs besides the three settings, and the working
// state of the name entry. The application owns one ScoreBook next to AppState.
struct ScoreBook {
    // The tables of Operations 1..4 ([0] is Adding); saved at the end of the run.
    std::array<HighScoreTable, TableCount> scoreTables {};
    // The copy the high-score window shows; rebuilt by every InsertScore.
    HighScoreTable displayTable {};
    // 1 while displayTable holds a new row whose name has not been committed.
    uint8_t nameEntryPending = 0;
    // Row 1..12 of that new row; meaningful only while nameEntryPending is 1.
    int16_t nameEntryRow = 0;
    // The data file's opaque bytes 5..1030, carried from load to save unchanged.
    ReservedBlock reservedBlock {};

    bool operator==(const ScoreBook&) const = default;
};

// The name a committed row gets when the editor is empty.
inline constexpr std::string_view AnonymousName = "Jan Klaasen";

// Rebuilds displayTable from the table of the operation (Adding, Subtracting and
// Multiplying their own; any other value, None included, the Dividing table) and, when
// score is above a stored score, inserts the row {score, 18 blanks, level} above the
// first such row; the rows below move down and row 12 drops off. The stored scores are
// compared as unsigned numbers against the signed score, so a score of 0 or less never
// enters and a tie goes below the older entry. The table is not sorted first: an
// edited table gets the new row above its first smaller score. Sets nameEntryPending
// (and nameEntryRow when it is 1).
void InsertScore(ScoreBook& book, Operation operation, int16_t level, int16_t score);

// Does nothing unless nameEntryPending is 1. Stores the UTF-8 text as the name of row
// nameEntryRow of displayTable ("Jan Klaasen" when the text is empty; blanks are kept;
// cut to 20 characters, a character Windows-1252 cannot hold stored as '?'), then copies
// displayTable over the table of the operation when it is Adding..Dividing. Leaves
// nameEntryPending as it is: the window clears it.
void CommitNameEntry(ScoreBook& book, Operation operation, std::string_view text);

// The table of an operation as the program ships it: scores 12 down to 1, level 1, the
// eleven shared names and the operation's own name in row 12. Operation must be
// Adding..Dividing.
HighScoreTable DefaultTable(Operation operation);

// The four default tables and a zero ReservedBlock; nothing pending.
ScoreBook DefaultScoreBook();

} // namespace sumstack::scores

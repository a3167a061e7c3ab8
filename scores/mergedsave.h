#pragma once

#include "engine/core/appstate.h"
#include "scores/datafileerror.h"
#include "scores/datarecord.h"
#include "scores/scorebook.h"

#include <array>
#include <filesystem>
#include <optional>

namespace sumstack::scores {

using ScoreTables = std::array<HighScoreTable, TableCount>;

// The table a save writes when another run may have saved since this one loaded: the
// table as it is on disk now, with the rows this run added (the rows of mine that loaded,
// the table as this run read it at start-up, does not hold) put in best first, each where
// InsertScore would put it (above the first row with a smaller score; a tie goes below
// the older row; nothing enters at or below row 12's score; row 12 drops off). A row the
// disk table holds already is not put in twice. Rows match by score, level and the
// meaningful name bytes.
HighScoreTable MergeTable(
    const HighScoreTable& loaded, const HighScoreTable& mine, const HighScoreTable& onDisk);

// The end-of-run save for a data file that other runs share. Holding the file's lock
// (DataFileLock), it reads the record as it is now, merges each of the four tables
// (MergeTable, with loaded the tables this run read at start-up), takes this run's
// settings and ReservedBlock, and writes the record as SaveDataFile does, then lets the
// next save go on. A file that is gone by now is written anew from this run's tables. A
// file that is there but cannot be read whole (short, unreadable, not a regular file) is
// not overwritten: its error is returned and the file is left as it is.
std::optional<DataFileError> SaveMergedDataFile(const AppState& state, const ScoreBook& book,
    const ScoreTables& loaded, const std::filesystem::path& path);

} // namespace sumstack::scores

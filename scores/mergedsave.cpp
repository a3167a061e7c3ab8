/*
 * Saves this run's scores without losing those other runs have saved since it loaded.
 * SaveMergedDataFile takes the lock, reads the record, merges table by table and writes the
 * result. MergeTable is a three-way merge: RowsNotIn finds what this run added, and those rows go
 * into a copy of the disk table.
 */
#include "scores/mergedsave.h"

#include "scores/datafile.h"
#include "scores/datafilelock.h"
#include "scores/safereplace.h"

#include <algorithm>
#include <vector>

namespace sumstack::scores {

namespace {

    bool SameRow(const HighScoreEntry& a, const HighScoreEntry& b)
    {
        // Comparing whole entries would also compare the unused name bytes, so rows that look
        // alike could count as different.
        return a.score == b.score && a.level == b.level
            && std::ranges::equal(a.NameBytes(), b.NameBytes());
    }

    // The rows of mine, best first, that are not among the rows of base (each row of base
    // stands for one row of mine).
    std::vector<HighScoreEntry> RowsNotIn(const HighScoreTable& base, const HighScoreTable& mine)
    {
        // Marks base rows already matched: if base holds a row once and mine holds it twice, the
        // second one counts as added.
        std::array<bool, HighScoreRows> used {};
        std::vector<HighScoreEntry> rows;
        for (const HighScoreEntry& row : mine.rows) {
            bool found = false;
            for (std::size_t i = 0; i < base.rows.size() && !found; ++i)
                if (!used[i] && SameRow(base.rows[i], row))
                    used[i] = found = true;
            if (!found)
                rows.push_back(row);
        }
        return rows;
    }

} // namespace

HighScoreTable MergeTable(
    const HighScoreTable& loaded, const HighScoreTable& mine, const HighScoreTable& onDisk)
{
    // Matching below uses onDisk, not this copy, because insertions shift the copy's rows away
    // from the indexes in present.
    HighScoreTable merged = onDisk;
    // Rows that are on disk already, each standing for one added row.
    std::array<bool, HighScoreRows> present {};
    for (const HighScoreEntry& row : RowsNotIn(loaded, mine)) {
        bool there = false;
        for (std::size_t i = 0; i < onDisk.rows.size() && !there; ++i)
            if (!present[i] && SameRow(onDisk.rows[i], row))
                present[i] = there = true;
        if (there)
            continue;
        // The place is looked up anew for each row, as earlier insertions may have raised the
        // score needed. A result of 0 drops the row.
        if (const int at = InsertionRow(merged, row.score))
            InsertAt(merged, at, row);
    }
    return merged;
}

std::optional<DataFileError> SaveMergedDataFile(const AppState& state, const ScoreBook& book,
    const ScoreTables& loaded, const std::filesystem::path& path)
{
    // Lives until the function returns, so reading, merging and writing are one turn.
    DataFileLock lock;
    if (auto error = lock.Acquire(path)) {
        if (error->kind == DataFileError::Kind::FileNotFound)
            return SaveDataFile(state, book, path);
        return error;
    }
    DataRecordBytes now {};
    // Reads through the locked descriptor, so the bytes come from the very file being held.
    if (auto error = ReadAllAt0(lock.fd(), now))
        return error;
    const DataRecord onDisk = ReadDataRecord(now);
    ScoreBook merged = book;
    for (std::size_t i = 0; i < merged.scoreTables.size(); ++i)
        merged.scoreTables[i] = MergeTable(loaded[i], book.scoreTables[i], onDisk.tables[i]);
    return SaveDataFile(state, merged, path);
}

} // namespace sumstack::scores

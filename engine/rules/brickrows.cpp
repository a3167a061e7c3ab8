/*
 * Finds the rows that brick pairs have earned, pays for them and removes the full ones.
 * ScanBrickRows works on its own copy of the well and reports each removal in order; the caller's
 * well changes only when RemoveBrickRow is called on it. Since each removal was found in a well
 * already changed by the earlier ones, they must be replayed in list order.
 */
#include "engine/rules/brickrows.h"

#include <array>
#include <cstddef>

namespace sumstack::engine {

namespace {

    bool RowIsAll(const Well& well, int row, CellKind kind)
    {
        for (int c = 1; c <= WellColumns; ++c) {
            if (well.at(c, row).kind != kind)
                return false;
        }
        return true;
    }

} // namespace

BrickRowsVerdict ScanBrickRows(int level, int raisedRows, int levelScore, const Well& well)
{
    BrickRowsVerdict verdict;
    verdict.score = levelScore;
    const int rows = (level >= 18 ? 19 : 18) - raisedRows;
    if (rows < 1)
        return verdict;
    verdict.scanned = true;

    Well scanned = well;
    // Marks are not cleared after a paying row or a removal. With 15 rows to scan and the ninth
    // column first marked at row 12, rows 12 to 15 each pay 8, 32 in all.
    std::array<bool, WellColumns> marks {};
    for (int j = 1; j <= rows; ++j) {
        bool allMarked = true;
        for (int c = 1; c <= WellColumns; ++c) {
            if (scanned.at(c, j).kind == CellKind::Brick
                && scanned.at(c, j + 1).kind == CellKind::Brick)
                marks[size_t(c - 1)] = true;
            allMarked = allMarked && marks[size_t(c - 1)];
        }
        if (!allMarked)
            continue;
        // Built before the 8 points are added, so scoreBefore holds the total without this row.
        const BrickRowRemoval removal { j, RowIsAll(scanned, j, CellKind::Floor), verdict.score };
        verdict.score += 8;
        if (removal.floorRow || RowIsAll(scanned, j, CellKind::Brick)) {
            RemoveBrickRow(scanned, removal);
            verdict.removals.push_back(removal);
        }
    }
    return verdict;
}

int RemoveBrickRow(Well& well, const BrickRowRemoval& removal)
{
    // For a Brick row 10, start is 11 and shift 2: row 11 takes row 9, row 10 takes row 8, down to
    // row 3 taking row 1.
    const int start = removal.floorRow ? removal.row : removal.row + 1;
    const int shift = removal.floorRow ? 1 : 2;
    // Runs from the bottom up so that each source row is read before it is overwritten.
    for (int r = start; r >= 3; --r) {
        for (int c = 1; c <= WellColumns; ++c)
            well.at(c, r) = well.at(c, r - shift);
    }
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= WellColumns; ++c)
            well.at(c, r) = Cell {};
    }
    return start;
}

} // namespace sumstack::engine

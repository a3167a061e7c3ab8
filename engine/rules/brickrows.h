#pragma once

#include "engine/core/well.h"

#include <vector>

namespace sumstack::engine {

// A row removed by the brick-row rule: a full Brick row goes with the row under it, a
// full Floor row alone.
struct BrickRowRemoval {
    int row = 0; // the row scanned when it was found full
    bool floorRow = false;
    int scoreBefore = 0; // the level's points just before this row paid its 8
};

struct BrickRowsVerdict {
    bool scanned = false; // false when the raised floor left no row to scan
    int score = 0; // the level's points after the scan
    std::vector<BrickRowRemoval> removals; // in the order they happen
};

// The brick-row rule, run before every new cube: rewards brick pairs standing in all nine
// columns with 8 points a row and removes full brick rows.
//
// Rows 1 .. 18 - raisedRows are scanned (19 - raisedRows from level 18 on). A column is
// marked once a Brick stands on a Brick at or above the row scanned, and marks carry over
// from row to row. Every row scanned while all nine columns are marked gives 8 points;
// when that row is also all Brick (or all Floor) it is removed as RemoveBrickRow does, and
// the scan goes on in the changed well.
BrickRowsVerdict ScanBrickRows(int level, int raisedRows, int levelScore, const Well& well);

// Removes the row as the removal says: everything above the removed rows moves down (two
// rows for a Brick row, one for a Floor row) and rows 1 and 2 are left empty. Returns the
// lowest row that moved (below 3 nothing moved; rows 1 and 2 are emptied in any case).
int RemoveBrickRow(Well& well, const BrickRowRemoval& removal);

} // namespace sumstack::engine

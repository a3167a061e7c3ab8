/*
 * Holds the well's grid and the rules on its cells: classing numbers by divisor, telling solid
 * cells from number cubes, and filling rows. Columns and rows count from 1, with row 1 at the top.
 * InitWell must run before RaiseFloor or PlaceObstacles, since it resets every cell.
 */
#include "engine/core/well.h"

#include <cassert>
#include <cmath>

namespace sumstack::engine {

Cell& Well::at(int column, int row)
{
    assert(Inside(column, row));
    return m_cells[column - 1][row - 1];
}

const Cell& Well::at(int column, int row) const
{
    assert(Inside(column, row));
    return m_cells[column - 1][row - 1];
}

Cell Well::get(int column, int row) const
{
    // Anything outside the grid reads as floor, so a probe past an edge meets something solid.
    if (!Inside(column, row))
        return Cell { 0, CellKind::Floor };
    return m_cells[column - 1][row - 1];
}

void InitWell(Well& well)
{
    for (int c = 1; c <= WellColumns; ++c) {
        for (int r = 1; r < WellRows; ++r)
            well.at(c, r) = Cell {};
        well.at(c, WellRows) = Cell { 0, CellKind::Floor };
    }
}

namespace {

    // The divisibility test the game has always used: the fractional part of n / d,
    // times 100 and truncated, is below 1. For negative n the fraction is negative, so
    // every test passes and a negative number counts as a multiple of 5.
    bool Divisible(int n, int d)
    {
        const double q = static_cast<double>(n) / d;
        const double fraction = q - std::trunc(q);
        // 7 / 5 leaves 0.4, which becomes 40 and fails; 10 / 5 leaves 0 and passes.
        return std::trunc(fraction * 100.0) < 1.0;
    }

} // namespace

CellKind ColourClass(int n)
{
    // The first match wins: 20 is MultipleOf5, 12 is MultipleOf4, and 0 stops here.
    if (Divisible(n, 5))
        return CellKind::MultipleOf5;
    if (Divisible(n, 4))
        return CellKind::MultipleOf4;
    if (Divisible(n, 3))
        return CellKind::MultipleOf3;
    if (Divisible(n, 2))
        return CellKind::MultipleOf2;
    return CellKind::OtherNumber;
}

bool IsSolid(CellKind kind)
{
    return kind == CellKind::Floor || kind == CellKind::Obstacle || kind == CellKind::Brick;
}

bool IsNumberCube(CellKind kind) { return kind != CellKind::Empty && !IsSolid(kind); }

bool TopRowOccupied(const Well& well)
{
    for (int c = 1; c <= WellColumns; ++c) {
        if (well.at(c, 1).kind != CellKind::Empty)
            return true;
    }
    return false;
}

void RaiseFloor(Well& well, int raisedRows)
{
    // Going down from row 1 reads each row before it is overwritten; the old row 1 is lost.
    for (int c = 1; c <= WellColumns; ++c) {
        for (int r = 1; r <= 18; ++r)
            well.at(c, r) = well.at(c, r + 1);
    }
    // A raisedRows of 1 makes row 19 floor, 2 makes row 18.
    const int floorRow = 20 - raisedRows;
    if (floorRow < 1)
        return;
    for (int c = 1; c <= WellColumns; ++c)
        well.at(c, floorRow) = Cell { 0, CellKind::Floor };
}

int ObstacleTopRow(int level, const std::array<int16_t, 5>& relief)
{
    if (level <= 17)
        return 20;
    // Level 18 gives row 19, level 20 gives row 17.
    if (level <= 20)
        return 37 - level;
    if (level <= 24)
        return 15;
    if (level <= 29)
        return relief[0] + 13;
    if (level <= 34)
        return relief[1] + 13;
    if (level <= 39)
        return relief[2] + 13;
    if (level <= 44)
        return relief[3] + 12;
    return relief[4] + 12;
}

int PlaceObstacles(Well& well, int level, const std::array<int16_t, 5>& relief)
{
    const int top = ObstacleTopRow(level, relief);
    int lowest = 20;
    // Fills upward from row 19. A top of 20 skips the loop, so 20 is returned for no obstacles.
    for (int r = 19; r >= top && r >= 1; --r) {
        for (int c = 1; c <= WellColumns; ++c)
            well.at(c, r) = Cell { 0, CellKind::Obstacle };
        lowest = r;
    }
    return lowest;
}

} // namespace sumstack::engine

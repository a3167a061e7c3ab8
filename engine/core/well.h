#pragma once

#include <array>
#include <cstdint>

namespace sumstack::engine {

enum class CellKind : int16_t {
    Empty = 0,
    MultipleOf3 = 2,
    MultipleOf2 = 3,
    Floor = 4,
    MultipleOf5 = 5,
    MultipleOf4 = 6,
    OtherNumber = 7,
    Obstacle = 8,
    Brick = 9,
};

struct Cell {
    int16_t value = 0;
    CellKind kind = CellKind::Empty;

    bool operator==(const Cell&) const = default;
};

inline constexpr int WellColumns = 9;
inline constexpr int WellRows = 20; // row 20 is the base floor

// The play field of one level. Columns run 1..9 from the left, rows 1..20 from the top;
// every accessor takes these one-based numbers. Row 20 always holds Floor cells.
class Well {
public:
    Well() = default;

    bool operator==(const Well&) const = default;

    Cell& at(int column, int row);
    const Cell& at(int column, int row) const;

    // Out-of-range cells read as Floor, so "the cell below" the base row is solid.
    Cell get(int column, int row) const;

    static bool Inside(int column, int row)
    {
        return column >= 1 && column <= WellColumns && row >= 1 && row <= WellRows;
    }

private:
    std::array<std::array<Cell, WellRows>, WellColumns> m_cells {};
};

// Rows 1..19 become (0, Empty) and row 20 becomes (0, Floor).
void InitWell(Well& well);

// The kind of a number cube showing n: divisible by 5 gives MultipleOf5, else by 4,
// else by 3, else by 2, else OtherNumber. A negative n gives MultipleOf5.
CellKind ColourClass(int n);

bool IsSolid(CellKind kind); // Floor, Obstacle or Brick
bool IsNumberCube(CellKind kind); // any kind but Empty, Floor, Obstacle and Brick

// True when any cell of row 1 is occupied.
bool TopRowOccupied(const Well& well);

// Moves rows 2..19 up by one (row 1's content is lost) and makes row 20 - raisedRows a
// Floor row. Call after RaisedRows has been increased. Writes nothing when
// 20 - raisedRows is below 1. The caller redraws.
void RaiseFloor(Well& well, int raisedRows);

// Turns whole rows into Obstacle cells for the given level, from row 19 upwards.
// obstacleRelief holds the five relief counters ([0] is the first). Returns the rows
// filled as the lowest-numbered row written (20 when none), so the caller can draw them.
int PlaceObstacles(Well& well, int level, const std::array<int16_t, 5>& obstacleRelief);

// The row above which PlaceObstacles fills: the topmost obstacle row for the level.
int ObstacleTopRow(int level, const std::array<int16_t, 5>& obstacleRelief);

} // namespace sumstack::engine

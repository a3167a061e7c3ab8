/*
 * Runs a single level on the rig without the surrounding game loop, and draws or measures wells
 * for the tests.
 */
#include "tests/game/gamerig.h"
#include "engine/game/game.h"

#include <cassert>
#include <cstdlib>

namespace sumstack::testing {

void GameRig::PlayOneLevel(int level)
{
    state.levelsPlayed = 1;
    state.levelClockStart = console.GetTime();
    // Without an outcome, levelScore and gameOver keep their earlier values.
    if (const auto outcome = PlayLevel(engine, level, state.totalScore)) {
        state.levelScore = outcome->score;
        state.gameOver = outcome->gameOver ? 1 : 0;
    }
}

void Paint(Well& well, std::initializer_list<std::string_view> rows)
{
    // The picture rests on the bottom: two lines fill rows WellRows - 2 and WellRows - 1, and rows
    // above stay untouched.
    int r = WellRows - int(rows.size());
    for (std::string_view line : rows) {
        assert(line.size() == WellColumns);
        for (int c = 1; c <= WellColumns; ++c) {
            const char ch = line[c - 1];
            // Any character not matched below writes this default cell over the old one.
            Cell cell;
            if (ch == '#')
                cell = { 0, CellKind::Brick };
            else if (ch == 'o')
                cell = { 0, CellKind::Obstacle };
            else if (ch == 'F')
                cell = { 0, CellKind::Floor };
            else if (ch >= '0' && ch <= '9')
                cell = { int16_t(ch - '0'), ColourClass(ch - '0') };
            well.at(c, r) = cell;
        }
        ++r;
    }
}

int CountEmptyRows(const Well& well)
{
    int rows = 0;
    // Row 0 is not counted.
    for (int r = 1; r < WellRows; ++r) {
        bool empty = true;
        for (int c = 1; c <= WellColumns; ++c)
            empty = empty && well.at(c, r).kind == CellKind::Empty;
        rows += empty;
    }
    return rows;
}

} // namespace sumstack::testing

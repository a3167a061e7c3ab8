/*
 * Plays a level through the engine, or paints and samples a well that a test has set up itself.
 * PlayOneLevel leaves its results in the shared state, whereas PaintWell draws the rig's own
 * level, whose cells CellFace and ExpectedFace then let a test compare. The divisor functions
 * bring expected and recorded tones into the same form.
 */
#include "tests/support/gamerig.h"

#include "engine/game/game.h"

namespace sumstack::testing {

void GameRig::PlayOneLevel(int levelNumber)
{
    state.levelsPlayed = 1;
    state.levelClockStart = console.GetTime();
    // Without an outcome, levelScore and gameOver keep their earlier values.
    if (const auto outcome = PlayLevel(engine, levelNumber, state.totalScore)) {
        state.levelScore = outcome->score;
        state.gameOver = outcome->gameOver ? 1 : 0;
    }
}

void GameRig::PaintWell()
{
    for (int c = 1; c <= WellColumns; ++c) {
        for (int r = 1; r <= 19; ++r) {
            const Cell& cell = level.well.at(c, r);
            if (cell.kind == CellKind::Empty)
                render.EraseCell(c, r);
            else if (cell.kind == CellKind::Brick)
                render.DrawBrick(c, r);
            else if (cell.kind == CellKind::Obstacle)
                render.DrawObstacle(c, r);
            else
                render.DrawCube(cell.value, cell.kind, c, r);
        }
    }
}

Rgb GameRig::CellFace(int column, int row) const
{
    const CellGeometry g = render.Geometry();
    return surface.Pixel(Canvas::Well, g.ColumnX(column) + g.width / 2, g.RowY(row) + g.height / 2);
}

Rgb GameRig::ExpectedFace(const Cell& cell) const
{
    if (cell.kind == CellKind::Empty)
        return {};
    return PlateFor(cell.kind, state.colourScheme).face;
}

int CountEmptyRows(const Well& well)
{
    int rows = 0;
    // Row WellRows is left out of the count, though column WellColumns is included.
    for (int r = 1; r < WellRows; ++r) {
        bool empty = true;
        for (int c = 1; c <= WellColumns; ++c)
            empty = empty && well.at(c, r).kind == CellKind::Empty;
        rows += empty;
    }
    return rows;
}

// The division drops the remainder, so 440 Hz gives 2711; below 19 Hz the quotient no longer fits
// 16 bits.
uint16_t Divisor(int hz) { return uint16_t(1193181 / hz); }

std::vector<uint16_t> Divisors(const std::vector<int>& hz)
{
    std::vector<uint16_t> divisors;
    // Silence bypasses Divisor, which would divide by zero.
    for (int f : hz)
        divisors.push_back(f ? Divisor(f) : 0);
    return divisors;
}

std::vector<uint16_t> RecordedDivisors(const std::vector<ToneEvent>& events)
{
    std::vector<uint16_t> divisors;
    for (const ToneEvent& e : events)
        divisors.push_back(e.divisor);
    return divisors;
}

} // namespace sumstack::testing

#include "engine/rules/stackrules.h"

#include "engine/render/wellrenderer.h"

namespace sumstack {

namespace {

    bool RowIsAll(const Well& well, int row, CellKind kind)
    {
        for (int c = 1; c <= WellColumns; ++c) {
            if (well.at(c, row).kind != kind)
                return false;
        }
        return true;
    }

    // Counts the score panel up by the 8 points of a removed row, one tone a step.
    void CountUp(Engine& engine, int shownScore)
    {
        Console& console = engine.console;
        for (int k = 1; k <= 8; ++k) {
            engine.render.ShowScore(shownScore + k);
            console.Tone(static_cast<uint16_t>(400 + 50 * k));
            console.BusyDelay(engine.state.slowMachine ? 3 : 30);
            console.NoSound();
        }
        console.NoSound();
    }

    void RedrawCell(Engine& engine, const Cell& cell, int c, int r)
    {
        if (cell.kind == CellKind::Empty)
            engine.render.EraseCell(c, r);
        else if (cell.kind == CellKind::Brick)
            engine.render.DrawBrick(c, r);
        else
            engine.render.DrawCube(cell.value, cell.kind, c, r);
    }

    // Rows start down to 3 take the row shift places above them.
    void MoveRowsDown(Engine& engine, Well& well, int start, int shift)
    {
        for (int r = start; r >= 3; --r) {
            for (int c = 1; c <= WellColumns; ++c) {
                well.at(c, r) = well.at(c, r - shift);
                RedrawCell(engine, well.at(c, r), c, r);
            }
        }
    }

    void EmptyTopRows(Engine& engine, Well& well)
    {
        for (int r = 1; r <= 2; ++r) {
            for (int c = 1; c <= WellColumns; ++c) {
                well.at(c, r) = Cell {};
                engine.render.EraseCell(c, r);
            }
        }
    }

} // namespace

void ClearBrickRows(
    Engine& engine, int level, int totalScore, int raisedRows, int16_t& levelScore, Well& well)
{
    const int rows = (level >= 18 ? 19 : 18) - raisedRows;
    if (rows < 1) {
        engine.console.ProcessMessages();
        return;
    }

    std::array<bool, WellColumns> marks {};
    int points = levelScore;
    for (int j = 1; j <= rows; ++j) {
        bool allMarked = true;
        for (int c = 1; c <= WellColumns; ++c) {
            if (well.at(c, j).kind == CellKind::Brick && well.at(c, j + 1).kind == CellKind::Brick)
                marks[c - 1] = true;
            allMarked = allMarked && marks[c - 1];
        }
        if (allMarked) {
            points += 8;
            const bool floorRow = RowIsAll(well, j, CellKind::Floor);
            if (floorRow || RowIsAll(well, j, CellKind::Brick)) {
                CountUp(engine, levelScore + totalScore);
                // A floor row goes alone; a brick row goes with the row under it.
                const int start = floorRow ? j : j + 1;
                if (start >= 3)
                    MoveRowsDown(engine, well, start, floorRow ? 1 : 2);
                EmptyTopRows(engine, well);
            }
        }
        levelScore = static_cast<int16_t>(points);
    }
    engine.console.ProcessMessages();
}

} // namespace sumstack

/*
 * Plays the removal of brick rows before a new cube. The scan settles the list of removals first,
 * then each is shown in turn: the score panel counts up while the row is still on screen, the well
 * is changed, and the moved cells are painted from it. The points returned come from the scan, not
 * from the show.
 */
#include "engine/game/landing.h"

#include "engine/render/wellrenderer.h"
#include "engine/rules/brickrows.h"

namespace sumstack::engine {

namespace {

    // Counts the score panel up by the 8 points of a removed row, one tone a step.
    void CountUp(Engine& engine, int shownScore)
    {
        Console& console = engine.console;
        for (int k = 1; k <= 8; ++k) {
            engine.render.ShowScore(shownScore + k);
            // The pitch climbs from 450 Hz at the first point to 800 Hz at the eighth.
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

    // Repaints the rows that moved down, from the lowest up, then the two emptied rows.
    void RepaintAfterRemoval(Engine& engine, const Well& well, int start)
    {
        for (int r = start; r >= 3; --r) {
            for (int c = 1; c <= WellColumns; ++c)
                RedrawCell(engine, well.at(c, r), c, r);
        }
        for (int r = 1; r <= 2; ++r) {
            for (int c = 1; c <= WellColumns; ++c)
                engine.render.EraseCell(c, r);
        }
    }

} // namespace

int ClearBrickRows(
    Engine& engine, int level, int totalScore, int raisedRows, int levelScore, Well& well)
{
    const BrickRowsVerdict verdict = ScanBrickRows(level, raisedRows, levelScore, well);
    for (const BrickRowRemoval& removal : verdict.removals) {
        CountUp(engine, removal.scoreBefore + totalScore);
        // RemoveBrickRow runs first, as an argument, so the repaint reads the well after the move
        // and starts at the row it returned.
        RepaintAfterRemoval(engine, well, RemoveBrickRow(well, removal));
    }
    engine.console.ProcessMessages();
    return verdict.score;
}

} // namespace sumstack::engine

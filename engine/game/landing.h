#pragma once

#include "engine/core/engine.h"
#include "engine/core/levelstate.h"

namespace sumstack::engine {

// Judges the cube that has just landed at (column, row) and been written into the well
// (see JudgeStack) and plays what the verdict brings, painting every change: a correct
// stack's rising tones while its cubes turn to Bricks, the falling tones of a wrong or
// misplaced cube, the zap of a "*". Counts a correct stack in correctStacks and raises the
// floor for the others. A correct stack whose effect runs over 0.8 s sets
// TimingDisturbed. Returns the points the landing earns.
int JudgeLanding(Engine& engine, LevelState& level, int column, int row, int value, uint8_t lastKey,
    int dropStartRow);

// Removes a cube of value 1000 or more from (column, row) with its tone sequence. The
// floor rise that follows is the caller's.
void ZapCube(Engine& engine, Well& well, int column, int row);

// Runs the brick-row rule before a new cube (see ScanBrickRows) and shows it: every
// removed row counts the score panel up by its 8 points with a tone a step, then the well
// is repainted where it moved. Returns the level's points after the scan.
int ClearBrickRows(
    Engine& engine, int level, int totalScore, int raisedRows, int levelScore, Well& well);

// The i-th tone (i = 1 .. CorrectStackSteps) of the correct-stack effect, in Hz.
int CorrectStackTone(Operation operation, int i);
int CorrectStackSteps(Operation operation);

} // namespace sumstack::engine

#pragma once

#include "engine/core/engine.h"
#include "engine/core/levelstate.h"

namespace sumstack {

// Judges the cube that has just landed at (column, row) and been written into the well:
// zaps a value of 1000 or more, scores a correct stack, punishes a wrong one and, for
// Subtracting and Dividing, removes a cube wrongly placed on a single cube. Plays the
// effects with their tones and paints every change.
//
// A stack is the landed cube (top) over two number cubes (middle, bottom), with the top
// in row 17 or higher. A correct stack adds 1 to correctStacks and to LevelScore (1 more
// after a drop of the last key that began more than three rows above), turns middle and
// bottom into Bricks and clears the top; an effect that runs over 0.8 s sets
// TimingDisturbed. A wrong stack, a zapped cube and a cube removed by the two-stack rule
// each raise the floor one row. Reads the operation from the engine's state.
void JudgeLanding(Engine& engine, LevelState& level, int column, int row, int value,
    uint8_t lastKey, int dropStartRow);

// Removes a cube of value 1000 or more from (column, row) with its tone sequence. The
// floor rise that follows is the caller's.
void ZapCube(Engine& engine, Well& well, int column, int row);

// Run before every new cube: rewards brick pairs standing in all nine columns with 8
// points a row and removes full brick rows.
//
// Rows 1 .. 18 - raisedRows are scanned (19 - raisedRows from level 18 on). A column is
// marked once a Brick stands on a Brick at or above the row scanned, and marks carry over
// from row to row. Every row scanned while all nine columns are marked gives 8 points;
// when that row is also all Brick, it and the row under it are removed with a count-up
// of the score, everything above moves down two rows and rows 1 and 2 are left empty (an
// all-Floor row goes alone, moving the rows above down one). levelScore is updated row
// by row; the well is repainted where it changed.
void ClearBrickRows(
    Engine& engine, int level, int totalScore, int raisedRows, int16_t& levelScore, Well& well);

// Whether top over middle over bottom is a correct stack of the operation. Products are
// exact. In Dividing the top must be middle divided by bottom without remainder; a zero
// bottom divides nothing, so no top completes it (a zero never comes from the number
// generators; should one stand in the well, the cube landing on it is wrongly placed).
bool StackCorrect(Operation operation, int top, int middle, int bottom);

// The two-stack rule of Subtracting and Dividing: whether a cube landing on a single
// number cube must be removed. Subtracting: top <= middle. Dividing: top is not a proper
// multiple of middle; on a middle of zero the landing cube is always removed.
bool TwoStackRemoves(Operation operation, int top, int middle);

// The i-th tone (i = 1 .. CorrectStackSteps) of the correct-stack effect, in Hz.
int CorrectStackTone(Operation operation, int i);
int CorrectStackSteps(Operation operation);

} // namespace sumstack

#pragma once

#include "engine.h"
#include "levelstate.h"

namespace sumstack {

// Judges the cube that has just landed at (column, row) and been written into the well:
// zaps a value of 1000 or more, scores a correct stack, punishes a wrong one and, for
// Subtracting and Dividing, removes a cube wrongly placed on a single cube. Plays the
// effects with their tones and paints every change.
void JudgeLanding(Engine& engine, LevelState& level, int column, int row, int value,
    uint8_t lastKey, int dropStartRow);

// Removes a cube of value 1000 or more from (column, row) with its tone sequence.
void ZapCube(Engine& engine, Well& well, int column, int row);

// Run before every new cube: rewards brick pairs standing in all nine columns with 8
// points a row and removes full brick rows.
void ClearBrickRows(Engine& engine, int level, int totalScore, int raisedRows,
    int16_t& levelScore, Well& well);

// Whether top over middle over bottom is a correct stack of the operation.
bool StackCorrect(Operation operation, int top, int middle, int bottom);

} // namespace sumstack

#pragma once

#include "engine/core/appstate.h"
#include "engine/core/well.h"

#include <cstdint>

namespace sumstack::engine {

// What becomes of a cube that has just landed.
enum class Verdict {
    Stays, // no stack and no rule applies: the cube stays where it landed
    Zapped, // a value of 1000 or more ("*") is removed
    Correct, // the top of a correct stack: scored, the two cubes under it become Bricks
    Wrong, // the top of a wrong stack: removed
    Removed, // Subtracting and Dividing: removed from a single cube it may not stand on
};

struct LandingVerdict {
    Verdict verdict = Verdict::Stays;
    int points = 0; // the points the landing earns
    int risenRows = 0; // how many rows the floor rises for it
};

// Judges the cube of value that has landed at (column, row) and been written into the
// well. A stack is the landed cube (top) over two number cubes (middle, bottom), with the
// top in row 17 or higher. A correct stack earns 1 point, 2 when the last key was a drop
// that began more than three rows above. A wrong stack, a zapped cube and a cube removed
// by the two-stack rule each raise the floor one row.
LandingVerdict JudgeStack(Operation operation, const Well& well, int column, int row, int value,
    uint8_t lastKey, int dropStartRow);

// The stack's cells after the verdict: the landed cube is gone unless it stays, and a
// correct stack's middle and bottom become Bricks keeping their values. The floor rise
// is the caller's.
void SettleStack(Well& well, int column, int row, Verdict verdict);

// Whether top over middle over bottom is a correct stack of the operation. Products are
// exact. In Dividing the top must be middle divided by bottom without remainder; a zero
// bottom divides nothing, so no top completes it (a zero never comes from the number
// generators; should one stand in the well, the cube landing on it is wrongly placed).
bool StackCorrect(Operation operation, int top, int middle, int bottom);

// The two-stack rule of Subtracting and Dividing: whether a cube landing on a single
// number cube must be removed. Subtracting: top <= middle. Dividing: top is not a proper
// multiple of middle; on a middle of zero the landing cube is always removed.
bool TwoStackRemoves(Operation operation, int top, int middle);

} // namespace sumstack::engine

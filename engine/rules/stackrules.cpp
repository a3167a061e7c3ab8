/*
 * Judges a landed cube and applies the outcome to the well. JudgeStack tests in a fixed order: a
 * "*" value first, then a stack of three, then the two-stack rule, so a cube that tops three is
 * never judged by the two-stack rule. It only reads the well; SettleStack then makes the change,
 * and the points and floor rise are left to the caller.
 */
#include "engine/rules/stackrules.h"

#include "engine/core/console.h"

#include <cassert>

namespace sumstack::engine {

namespace {

    bool HasTwoStackRule(Operation operation)
    {
        return operation == Operation::Subtracting || operation == Operation::Dividing;
    }

} // namespace

bool StackCorrect(Operation operation, int top, int middle, int bottom)
{
    // Widened to 64 bits so that sums and products of large cubes cannot overflow.
    const int64_t m = middle;
    const int64_t b = bottom;
    switch (operation) {
    case Operation::Adding:
        return top == m + b;
    case Operation::Subtracting:
        return top == m - b;
    case Operation::Multiplying:
        return top == m * b;
    case Operation::Dividing:
        return b != 0 && m == int64_t(top) * b;
    default:
        return false;
    }
}

bool TwoStackRemoves(Operation operation, int top, int middle)
{
    switch (operation) {
    case Operation::Subtracting:
        return top <= middle;
    case Operation::Dividing:
        // The zero test must come first, as a remainder by zero is undefined. 24 on 6 may stay; 25
        // on 6 and 6 on 6 are removed.
        return middle == 0 || int64_t(top) % middle != 0 || top == middle;
    default:
        return false;
    }
}

LandingVerdict JudgeStack(Operation operation, const Well& well, int column, int row, int value,
    uint8_t lastKey, int dropStartRow)
{
    assert(column >= 1 && column <= WellColumns && row >= 1 && row < WellRows);
    if (value >= 1000)
        return { Verdict::Zapped, 0, 1 };

    const Cell middle = well.get(column, row + 1);
    const Cell bottom = well.get(column, row + 2);
    if (row <= 17 && IsNumberCube(middle.kind) && IsNumberCube(bottom.kind)) {
        if (!StackCorrect(operation, value, middle.value, bottom.value))
            return { Verdict::Wrong, 0, 1 };
        // A drop begun in row 5 earns 2 points when it lands in row 9, but 1 in row 8.
        const bool longDrop = row - dropStartRow > 3 && lastKey == key::Drop;
        return { Verdict::Correct, longDrop ? 2 : 1, 0 };
    }

    if (HasTwoStackRule(operation) && row <= 18 && IsNumberCube(middle.kind)
        && TwoStackRemoves(operation, value, middle.value))
        return { Verdict::Removed, 0, 1 };
    return {};
}

void SettleStack(Well& well, int column, int row, Verdict verdict)
{
    if (verdict == Verdict::Stays)
        return;
    well.at(column, row) = Cell {};
    if (verdict == Verdict::Correct) {
        // Only the kind changes, so the values stay in the cells.
        well.at(column, row + 1).kind = CellKind::Brick;
        well.at(column, row + 2).kind = CellKind::Brick;
    }
}

} // namespace sumstack::engine

/*
 * Steers the falling cube through the engine's key flags. Each Steer call rates the columns afresh
 * through TargetColumn and FitOf, then tries at most one key towards the best one, so a move
 * across several columns takes several calls. Press is the gate for these keys: it refuses while a
 * flag is still set or the interval has not run out, and a later call simply tries again.
 */
#include "tools/harness/autoplayer.h"

#include "engine/core/levelstate.h"
#include "engine/rules/stackrules.h"

#include <cstdlib>

namespace sumstack::harness {

namespace {

    // Ordered from best to worst, because TargetColumn compares the values with <.
    enum class Fit { Completes = 0, MakesPair = 1, FreeBase = 2, None = 3 };

    Fit FitOf(Operation operation, const Well& well, int column, int value)
    {
        const int top = TopRow(well, column);
        if (top <= 2)
            return Fit::None;
        const Cell upper = well.get(column, top);
        const Cell lower = well.get(column, top + 1);
        if (IsSolid(upper.kind))
            return Fit::FreeBase;
        if (IsSolid(lower.kind))
            return TwoStackRemoves(operation, value, upper.value) ? Fit::None : Fit::MakesPair;
        // The cube would land in row top - 1 on two number cubes; the limit of 17 leaves rows 18
        // and 19 for them above the floor in row 20.
        if (IsNumberCube(lower.kind) && top - 1 <= 17
            && StackCorrect(operation, value, upper.value, lower.value))
            return Fit::Completes;
        return Fit::None;
    }

} // namespace

int TopRow(const Well& well, int column)
{
    for (int r = 1; r < WellRows; ++r) {
        if (well.at(column, r).kind != CellKind::Empty)
            return r;
    }
    return WellRows;
}

int AutoPlayer::TargetColumn(Operation operation, const Well& well, int value, int fromColumn)
{
    int best = fromColumn;
    Fit bestFit = Fit::None;
    int bestDistance = WellColumns;
    for (int c = 1; c <= WellColumns; ++c) {
        const Fit fit = value >= 1000 ? Fit::FreeBase : FitOf(operation, well, c, value);
        const int distance = std::abs(c - fromColumn);
        // Strict comparisons keep the lower column on a tie: equal fits in columns 3 and 5 seen
        // from 4 give 3.
        if (fit < bestFit || (fit == bestFit && distance < bestDistance)) {
            best = c;
            bestFit = fit;
            bestDistance = distance;
        }
    }
    return best;
}

AutoPlayer::AutoPlayer(Engine& engine, std::function<uint64_t()> nowMs, uint64_t intervalMs)
    : m_engine(engine)
    , m_now(std::move(nowMs))
    , m_interval(intervalMs)
{
}

bool AutoPlayer::Press(uint8_t code)
{
    KeyFlags& keys = m_engine.state.keys;
    const uint64_t now = m_now();
    // m_pressed lets the first press through at any clock value; after one at 100 with an interval
    // of 20, the next waits for 120.
    if (keys.Any() || (m_pressed && now < m_last + m_interval))
        return false;
    switch (code) {
    case key::Left:
        keys.left = 1;
        break;
    case key::Right:
        keys.right = 1;
        break;
    case key::Drop:
        keys.drop = 1;
        break;
    case key::Escape:
        keys.escape = 1;
        break;
    default:
        keys.other = 1;
        break;
    }
    m_pressed = true;
    m_last = now;
    m_lastKey = code;
    ++m_presses;
    return true;
}

void AutoPlayer::Steer()
{
    const LevelState* level = m_engine.current;
    if (!level || level->landed)
        return;
    const FallingCube& cube = level->falling;
    const int target = TargetColumn(m_engine.state.operation, level->well, cube.value, cube.column);
    if (cube.column > target)
        Press(key::Left);
    else if (cube.column < target)
        Press(key::Right);
    else if (cube.row >= m_dropFromRow
        && level->well.get(cube.column, cube.row + 1).kind == CellKind::Empty)
        Press(key::Drop);
}

} // namespace sumstack::harness

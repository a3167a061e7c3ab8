#include "gamerig.h"
#include "game.h"

#include <cassert>
#include <cstdlib>

namespace sumstack::testing {

bool Keyboard::Press(uint8_t code)
{
    AppState& state = m_rig.state;
    const uint64_t now = m_rig.device.Now();
    if (state.keys.Any() || (m_pressed && now < m_last + m_interval))
        return false;
    switch (code) {
    case key::Left:
        state.keys.left = 1;
        break;
    case key::Right:
        state.keys.right = 1;
        break;
    case key::Drop:
        state.keys.drop = 1;
        break;
    case key::Escape:
        state.keys.escape = 1;
        break;
    default:
        state.keys.other = 1;
        break;
    }
    m_pressed = true;
    m_last = now;
    return true;
}

void GameRig::PlayOneLevel(int level)
{
    state.levelsPlayed = 1;
    state.levelClockStart = console.GetTime();
    PlayLevel(engine, level, state.totalScore, state.levelScore, state.gameOver);
}

namespace {

    enum class Fit { Completes = 0, MakesPair = 1, FreeBase = 2, None = 3 };

    Fit FitOf(const Well& well, int column, int value)
    {
        const int top = TopRow(well, column);
        const Cell upper = well.get(column, top);
        const Cell lower = well.get(column, top + 1);
        if (top == 1)
            return Fit::None;
        if (IsSolid(upper.kind))
            return Fit::FreeBase;
        if (IsSolid(lower.kind))
            return Fit::MakesPair;
        if (IsNumberCube(lower.kind) && upper.value + lower.value == value && top - 1 <= 17)
            return Fit::Completes;
        return Fit::None;
    }

} // namespace

int StackBuilder::TargetColumn(const Well& well, int value, int fromColumn)
{
    int best = fromColumn;
    Fit bestFit = Fit::None;
    int bestDistance = WellColumns;
    for (int c = 1; c <= WellColumns; ++c) {
        const Fit fit = FitOf(well, c, value);
        const int distance = std::abs(c - fromColumn);
        if (fit < bestFit || (fit == bestFit && distance < bestDistance)) {
            best = c;
            bestFit = fit;
            bestDistance = distance;
        }
    }
    return best;
}

void StackBuilder::Steer()
{
    const LevelState* level = m_rig.Level();
    if (!level || level->landed)
        return;
    const FallingCube& cube = level->falling;
    const int target = TargetColumn(level->well, cube.value, cube.column);
    if (cube.column > target)
        m_keys.Press(key::Left);
    else if (cube.column < target)
        m_keys.Press(key::Right);
    else if (level->well.get(cube.column, cube.row + 1).kind == CellKind::Empty)
        m_keys.Press(key::Drop);
}

void Paint(Well& well, std::initializer_list<std::string_view> rows)
{
    int r = WellRows - int(rows.size());
    for (std::string_view line : rows) {
        assert(line.size() == WellColumns);
        for (int c = 1; c <= WellColumns; ++c) {
            const char ch = line[c - 1];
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
    for (int r = 1; r < WellRows; ++r) {
        bool empty = true;
        for (int c = 1; c <= WellColumns; ++c)
            empty = empty && well.at(c, r).kind == CellKind::Empty;
        rows += empty;
    }
    return rows;
}

int TopRow(const Well& well, int column)
{
    int r = 1;
    while (r < WellRows && well.at(column, r).kind == CellKind::Empty)
        ++r;
    return r;
}

} // namespace sumstack::testing

#include "gamerig.h"

#include <cassert>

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

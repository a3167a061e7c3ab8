#pragma once

#include "console.h"
#include "engine.h"
#include "levelstate.h"
#include "recordingsurface.h"
#include "virtualconsole.h"
#include "wellrenderer.h"

#include <functional>
#include <initializer_list>
#include <string_view>

namespace sumstack::testing {

// Everything a game needs, on the virtual console and the recording surface.
struct GameRig {
    explicit GameRig(TimeOfDay start = { 10, 0, 0, 0 })
        : device(start)
    {
        state.operation = Operation::Adding;
    }

    // The level being played, or null between levels.
    LevelState* Level() const { return engine.current; }

    AppState state;
    VirtualConsole device;
    Console console { state, device };
    RecordingSurface surface;
    WellRenderer render { state, surface, console };
    Random random;
    Engine engine { state, console, render, random };
};

// Presses keys as a player would: one at a time, only once the last one has been read, and
// at most one per interval of virtual time (a hook that pressed at every message would
// keep the engine reading keys forever without time passing).
class Keyboard {
public:
    Keyboard(GameRig& rig, uint64_t intervalMs = 20)
        : m_rig(rig)
        , m_interval(intervalMs)
    {
    }

    // True when the key was pressed.
    bool Press(uint8_t code);

private:
    GameRig& m_rig;
    uint64_t m_interval;
    uint64_t m_last = 0;
    bool m_pressed = false;
};

// Writes rows of a well picture ending at row 19: '.' empty, '#' Brick, 'o' Obstacle,
// 'F' Floor, a digit a number cube of that value.
void Paint(Well& well, std::initializer_list<std::string_view> rows);

int CountEmptyRows(const Well& well);

// The first occupied row of a column (20 when only the base floor is left).
int TopRow(const Well& well, int column);

} // namespace sumstack::testing

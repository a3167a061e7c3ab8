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

    // Ends the game (and any wait for a key) at the given virtual time, so that a test
    // whose player fails ends instead of hanging.
    void Deadline(uint64_t ms)
    {
        device.At(ms, [this] {
            state.abortGame = 1;
            state.exitRequested = 1;
        });
    }

    // Plays one level as the driver would start it, in the first level of a game.
    void PlayOneLevel(int level);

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

// A player of Adding who builds correct stacks: each cube goes onto a pair it completes,
// else onto a lone cube to make a pair, else onto a free base, the nearest such column
// first; it is dropped once above its column.
class StackBuilder {
public:
    explicit StackBuilder(GameRig& rig)
        : m_rig(rig)
        , m_keys(rig)
    {
    }

    // Call from the message hook.
    void Steer();

    static int TargetColumn(const Well& well, int value, int fromColumn);

private:
    GameRig& m_rig;
    Keyboard m_keys;
};

// Writes rows of a well picture ending at row 19: '.' empty, '#' Brick, 'o' Obstacle,
// 'F' Floor, a digit a number cube of that value.
void Paint(Well& well, std::initializer_list<std::string_view> rows);

int CountEmptyRows(const Well& well);

// The first occupied row of a column (20 when only the base floor is left).
int TopRow(const Well& well, int column);

} // namespace sumstack::testing

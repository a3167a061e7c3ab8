#pragma once

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/levelstate.h"
#include "engine/render/wellrenderer.h"
#include "tests/game/recordingsurface.h"
#include "tests/support/virtualconsole.h"
#include "tools/harness/autoplayer.h"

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

// The player of the benchmarks on the rig's virtual clock: it presses one key at a time,
// and at most one per interval of virtual time (a hook that pressed at every message would
// keep the engine reading keys forever without time passing). Steer() builds correct
// stacks; Press() presses one key.
inline harness::AutoPlayer MakePlayer(GameRig& rig, uint64_t intervalMs = 20)
{
    return harness::AutoPlayer(
        rig.engine, [&rig] { return rig.device.Now(); }, intervalMs);
}

// Writes rows of a well picture ending at row 19: '.' empty, '#' Brick, 'o' Obstacle,
// 'F' Floor, a digit a number cube of that value.
void Paint(Well& well, std::initializer_list<std::string_view> rows);

int CountEmptyRows(const Well& well);

using harness::TopRow;

} // namespace sumstack::testing

#pragma once

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/levelstate.h"
#include "engine/render/wellrenderer.h"
#include "tests/support/recordingsurface.h"
#include "tests/support/virtualconsole.h"
#include "tests/support/wellpicture.h"
#include "tools/harness/autoplayer.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace sumstack::testing {

using namespace sumstack::engine;

// The one engine of the tests: the state, the virtual console, the recording surface (its
// canvas, panels and music), the painter and the generator. A whole game or level runs on
// it (RunGame, PlayOneLevel, with Level() the level being played); a single rule's effect
// runs on its own `level`, a level state the test arranges.
struct GameRig {
    explicit GameRig(TimeOfDay start = { 10, 0, 0, 0 })
        : GameRig(Operation::Adding, start)
    {
    }

    explicit GameRig(Operation operation, TimeOfDay start = { 10, 0, 0, 0 })
        : device(start)
    {
        state.operation = operation;
        InitWell(level.well);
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

    // Plays one level as the driver would start it, in the first level of a game, and
    // leaves its outcome in levelScore and gameOver.
    void PlayOneLevel(int level);

    // Paints every cell of `level`'s well as the level loop would have painted it.
    void PaintWell();
    // The colour at the middle of a cell of the well canvas.
    Rgb CellFace(int column, int row) const;
    // The face a cell shows when the painting matches the well: black for Empty.
    Rgb ExpectedFace(const Cell& cell) const;

    AppState state;
    VirtualConsole device;
    Console console { state, device };
    RecordingSurface surface;
    WellRenderer render { state, surface, surface, console, surface };
    Random random;
    Engine engine { state, console, render, random, surface, surface };
    LevelState level;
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

int CountEmptyRows(const Well& well);

// The divisor the speaker is programmed with for a tone of hz.
uint16_t Divisor(int hz);
// The divisors of a tone sequence in Hz, 0 standing for silence.
std::vector<uint16_t> Divisors(const std::vector<int>& hz);
// The divisors the speaker was given, 0 for each silence.
std::vector<uint16_t> RecordedDivisors(const std::vector<ToneEvent>& events);

using harness::TopRow;

} // namespace sumstack::testing

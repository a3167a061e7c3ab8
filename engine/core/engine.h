#pragma once

#include "engine/core/appstate.h"
#include "engine/core/console.h"
#include "engine/core/music.h"
#include "engine/core/panels.h"
#include "engine/core/random.h"

namespace sumstack::engine {

class WellRenderer;
struct LevelState;

// What every engine routine works with: the shared state, the console services, the
// painter of the play window, the generator of the numbers, the play window's panels and
// the background music.
struct Engine {
    AppState& state;
    Console& console;
    WellRenderer& render;
    Random& random;
    Panels& panels;
    Music& music;

    // The level being played: set by PlayLevel from its start until it returns, null
    // otherwise. A test player or a benchmark reads the falling cube and the well through
    // it from a message hook; a test may also arrange the well through it while the level
    // starts (the obstacles are drawn and messages processed before the first cube).
    LevelState* current = nullptr;
};

} // namespace sumstack::engine

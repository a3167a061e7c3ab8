#pragma once

#include "appstate.h"
#include "console.h"
#include "random.h"

namespace sumstack {

class WellRenderer;

// What every engine routine works with: the shared state, the console services, the
// painter of the play window and the generator of the numbers.
struct Engine {
    AppState& state;
    Console& console;
    WellRenderer& render;
    Random& random;
};

} // namespace sumstack

#pragma once

#include "engine/core/appstate.h"
#include "engine/core/wellcanvas.h"

namespace sumstack {

// The three shades a window takes for an operation: the mid shade is the window's
// background and the fill of every plate, the light one draws raised edges, the dark one
// shadowed edges. No operation reads as Adding. The play window, the level chooser and the
// high-score window's operation buttons share them.
struct WindowShades {
    Rgb mid;
    Rgb light;
    Rgb dark;
};
WindowShades WindowShadesFor(Operation operation, ColourScheme scheme);

} // namespace sumstack

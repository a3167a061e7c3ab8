#pragma once

#include "engine/core/console.h"
#include "engine/core/well.h"

namespace sumstack::engine {

struct FallingCube {
    int16_t value = 0;
    CellKind kind = CellKind::Empty;
    int16_t column = 5;
    int16_t row = 1;
};

struct NextCube {
    int16_t value = 0;
    CellKind kind = CellKind::Empty;
};

// The state of one level; created when the level starts and discarded when it ends.
struct LevelState {
    Well well;
    FallingCube falling;
    NextCube next;
    int16_t score = 0; // the points of this level so far
    int16_t correctStacks = 0;
    int16_t raisedRows = 0;
    int16_t fallDelay = 1000;
    bool landed = false;
    uint8_t lastKey = key::None;
    int16_t dropStartRow = 0;
};

} // namespace sumstack::engine

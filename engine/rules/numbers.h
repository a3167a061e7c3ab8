#pragma once

#include "engine.h"
#include "well.h"

#include <array>

namespace sumstack {

// The number range a random cube is drawn from. Dividing uses two ranges.
struct NumberRange {
    int r = 5; // Adding, Subtracting, Multiplying; R1 of Dividing
    int r0 = 0; // R0 of Dividing
    bool operator==(const NumberRange&) const = default;
};

NumberRange RangeFor(Operation operation, int level, int levelsPlayed);

struct PairList {
    std::array<int, 9> values {}; // values[0] is the first pair in scan order
    int count = 0; // P: every pair found, also beyond the ninth
};

PairList CollectPairs(Operation operation, const Well& well);

// The number of the next cube for the engine's operation, from the current well.
int NextNumber(Engine& engine, const Well& well, int levelsPlayed);

} // namespace sumstack

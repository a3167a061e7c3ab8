#pragma once

#include "engine/core/appstate.h"
#include "engine/core/random.h"
#include "engine/core/well.h"

#include <array>
#include <optional>
#include <vector>

namespace sumstack::engine {

// The number range a random cube is drawn from. Dividing uses two ranges.
struct NumberRange {
    int r = 5; // Adding, Subtracting, Multiplying; R1 of Dividing
    int r0 = 0; // R0 of Dividing
    bool operator==(const NumberRange&) const = default;
};

// The range for the level being played and the levels played in this game (1 in the
// first level). A level below 1 counts as 1, as do levels played below 1. r0 is 0 for
// every operation but Dividing.
NumberRange RangeFor(Operation operation, int level, int levelsPlayed);

struct PairList {
    std::array<int, 9> values {}; // values[0] is the first pair in scan order
    int count = 0; // P: every pair found, also beyond the ninth
};

// The value a cube landing on upper over lower must have to complete the stack.
// Multiplying gives 11111 unless one factor is 90 or less and neither is above 350.
// Dividing rounds the quotient to the nearest integer (halves to the even one); a lower
// cube of 0 can be completed by no number and gives 1000, a "*" cube.
int PairValue(Operation operation, int upper, int lower);

// Every number cube standing directly on a number cube, scanned column by column from
// the top. Only the first nine values are kept; count goes on counting.
PairList CollectPairs(Operation operation, const Well& well);

// The pair answer that the draw k (1 .. 9) selects, or nothing when the random number is
// to be used. A count above nine is taken as nine, so no read leaves the nine entries.
std::optional<int> AnswerFor(Operation operation, const PairList& pairs, int k);

// What keeps a random cube placeable: the values of the lone cubes (number cubes at the
// top of their column standing on a solid cell) in scan order, and the number of free
// bases (empty cells directly on a solid cell).
struct WellTops {
    std::vector<int> loneCubes;
    int freeBases = 0;
};

WellTops FindTops(const Well& well);

// The number of the next cube of the operation at the level, with levelsPlayed levels
// played in this game (this one included), from the current well. Every random draw
// comes from random.
int NextNumber(Operation operation, int level, int levelsPlayed, const Well& well, Random& random);

} // namespace sumstack::engine

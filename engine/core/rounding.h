#pragma once

#include <cmath>

namespace sumstack::engine {

// Rounds to the nearest integer, halves to the even neighbour, as every layout and
// drawing formula of the game does (the default floating-point rounding mode).
inline int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace sumstack::engine

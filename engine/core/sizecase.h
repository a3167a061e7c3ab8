#pragma once

#include "engine/core/appstate.h"

namespace sumstack::engine {

// The three drawing sizes of the well: the 480 class in either mode, the 600 class in
// partial-screen mode, and every other case.
enum class SizeCase { Small, Medium, Large };

inline SizeCase SizeCaseFor(ScreenClass screenClass, ScreenMode mode)
{
    if (screenClass.height == 480)
        return SizeCase::Small;
    if (screenClass.height == 600 && mode == ScreenMode::Partial)
        return SizeCase::Medium;
    return SizeCase::Large;
}

} // namespace sumstack::engine

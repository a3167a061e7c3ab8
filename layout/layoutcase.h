#pragma once

#include "engine/core/appstate.h"

namespace sumstack {

// The layout vocabulary every window's layout table speaks: the screen classes, the six
// layout cases, a control's place, a size and a window's frame. Plain data and arithmetic.

// Snaps the real screen size to one of the three supported classes, height and width
// each on its own: a 1280x1024 screen is laid out as 1024x768, a 1024x600 one as 1024
// wide and 600 high.
ScreenClass SnapScreenClass(int screenWidth, int screenHeight);

// One of the six layout cases, in the column order of the layout tables.
enum class LayoutCase {
    Small480Partial,
    Small480Full,
    Medium600Partial,
    Medium600Full,
    Large768Partial,
    Large768Full,
};
inline constexpr int LayoutCaseCount = 6;

LayoutCase LayoutCaseFor(ScreenClass screenClass, ScreenMode mode);

// A control's place in client pixels. A field holding Keep leaves that part of the
// control as it was.
struct Place {
    static constexpr int Keep = -1;
    int left = Keep;
    int top = Keep;
    int width = Keep;
    int height = Keep;
    int fontPoints = Keep;

    bool operator==(const Place&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// A window's outer frame, title bar and border included.
struct Frame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Frame&) const = default;
};

} // namespace sumstack

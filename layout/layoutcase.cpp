/*
 * Reduces a real screen size to a supported class, then picks the layout case from that class's
 * height and the screen mode; the width plays no part in the case.
 */
#include "layout/layoutcase.h"

namespace sumstack {

ScreenClass SnapScreenClass(int screenWidth, int screenHeight)
{
    ScreenClass snapped;
    if (screenHeight >= 768)
        snapped.height = 768;
    else if (screenHeight >= 600)
        snapped.height = 600; // 601..767 are laid out as 600
    else
        snapped.height = 480; // 481..599 and anything lower
    // Independent of the height: 900x500 gives 800 wide and 480 high.
    if (screenWidth >= 1024)
        snapped.width = 1024;
    else if (screenWidth >= 800)
        snapped.width = 800; // 801..1023 are laid out as 800
    else
        snapped.width = 640; // 641..799 and anything lower
    return snapped;
}

LayoutCase LayoutCaseFor(ScreenClass screenClass, ScreenMode mode)
{
    const bool full = mode == ScreenMode::Full;
    if (screenClass.height == 480)
        return full ? LayoutCase::Small480Full : LayoutCase::Small480Partial;
    if (screenClass.height == 768)
        return full ? LayoutCase::Large768Full : LayoutCase::Large768Partial;
    // Any height other than 480 or 768 ends here, not just 600.
    return full ? LayoutCase::Medium600Full : LayoutCase::Medium600Partial;
}

} // namespace sumstack

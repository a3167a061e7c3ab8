#pragma once

#include "engine/core/appstate.h"
#include "layout/layoutcase.h"

#include <optional>

namespace sumstack::app {

// Where the start-up sequence puts the dialog: its outer left and top on the screen and,
// in two cases, an outer height shorter than designed.
struct DialogPlace {
    int left = 0;
    int top = 0;
    std::optional<int> height; // none: as designed
    bool operator==(const DialogPlace&) const = default;
};

DialogPlace StartDialogPlace(ScreenClass screenClass, ScreenMode mode);

// The dialog's client area as designed, and the outer height it has with its frame: the
// frame's title bar and borders take the difference.
inline constexpr int DialogClientWidth = 502;
inline constexpr int DialogClientHeight = 386;
inline constexpr int DialogDesignFrameHeight = 25;

// The well picture of the play window in the 600 class after a switch to partial screen.
inline constexpr int PartialWellPictureWidth = 342;
inline constexpr int PartialWellPictureHeight = 513;

} // namespace sumstack::app

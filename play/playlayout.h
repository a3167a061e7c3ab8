#pragma once

#include "engine/core/appstate.h"
#include "engine/core/rounding.h"
#include "layout/layoutcase.h"

#include <optional>

namespace sumstack::play {

// The controls of the play window that the layout moves.
enum class PlayControl {
    Panel2,
    Image3,
    Image12,
    Panel3,
    Panel5,
    Panel6,
    Panel8,
    Panel7,
    Panel1,
    Image13,
    Image1,
    Image7,
    Image5,
    Image6,
    BitBtn1,
    BitBtn2,
    BitBtn3,
    BitBtn4,
    Panel4,
    Label1009,
    Label1008,
    Label1010,
    Label1011,
};
inline constexpr int PlayControlCount = 23;

// A control's place in the design, the 800x600 full-screen case, with its size.
Place DesignPlaceOf(PlayControl control);
inline constexpr Place Memo1DesignPlace { 80, 48, 17, 9, Place::Keep };

// Where LayOutPlayWindow puts a control in a layout case. The X button keeps its place
// where it is hidden.
Place PlaceOf(PlayControl control, LayoutCase layoutCase);
// The focus holder sits 2 pixels inside the top-left corner of the operation panel.
Place Memo1Place(LayoutCase layoutCase);
// The second Exit button is shown only where the window has no title bar.
bool XButtonShown(LayoutCase layoutCase);
// On the 480 class the instructions panel's outer bevel is raised instead of lowered.
bool InstructionsBevelRaised(LayoutCase layoutCase);

// The area of the well surface that is cleared and drawn on: 270x399, 342x514 or 369x551.
Size WellSurfaceSize(ScreenClass screenClass, ScreenMode mode);
// The well frame painted on Image12: 292x422, 364x536 or 391x574.
Size WellFrameSize(ScreenClass screenClass, ScreenMode mode);
// The size the well surface image gets when the window is shown: 270x399 on the 480
// class, 369x551 otherwise (on 600 partial the well panel clips it to the drawn area).
Size WellImageSize(ScreenClass screenClass);

// The play window's frame in partial-screen mode. On the 768 class it takes the main
// menu's place, so the main menu's outer size is needed: 653x768 at 128,48 over a main
// menu of the same size on 1024x768; 453x621 at 10,0 on 640x480; 572x736 at 32,0 on
// 800x600 (sizes as height x width).
Frame PlayWindowPartialFrame(ScreenClass screenClass, Size mainMenu);

// The width the window is widened to when the instructions open, or nothing when it is
// wide enough already: on 600 partial a window narrower than round(W x 0.97) becomes
// round(W x 0.95) + 1 wide; above 600 one narrower than round(W x 0.75) + 40 becomes that.
std::optional<int> InstructionsWidth(ScreenClass screenClass, ScreenMode mode, int frameWidth);
// Where the instructions panel moves when the 600 partial window is widened for it.
inline constexpr int WidenedInstructionsLeft = 546;

} // namespace sumstack::play

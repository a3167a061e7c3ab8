#pragma once

#include "engine/core/appstate.h"
#include "engine/core/rounding.h"

#include <optional>

namespace sumstack::play {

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

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// The area of the well surface that is cleared and drawn on: 270x399, 342x514 or 369x551.
Size WellSurfaceSize(ScreenClass screenClass, ScreenMode mode);
// The well frame painted on Image12: 292x422, 364x536 or 391x574.
Size WellFrameSize(ScreenClass screenClass, ScreenMode mode);
// The size the well surface image gets when the window is shown: 270x399 on the 480
// class, 369x551 otherwise (on 600 partial the well panel clips it to the drawn area).
Size WellImageSize(ScreenClass screenClass);

// A window's outer frame, title bar and border included.
struct Frame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Frame&) const = default;
};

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

#pragma once

#include "engine/core/appstate.h"
#include "engine/core/wellcanvas.h"
#include "layout/layoutcase.h"

#include <array>
#include <optional>
#include <vector>

namespace sumstack::ui {

// The chooser's controls that LayoutChooser moves, in the row order of its table.
enum class ChooserControl {
    Panel2,
    Panel1,
    Edit1,
    Label1,
    Panel3,
    Panel4,
    BitBtn4,
    BitBtn2,
    BitBtn1,
    BitBtn5
};
inline constexpr int ChooserControlCount = 10;

struct ChooserPlace {
    int left = 0;
    int top = 0;
    bool visible = true;
    bool operator==(const ChooserPlace&) const = default;
};

// Where LayoutChooser puts a control in a layout case (the "X" button is hidden in every
// partial case, where the window has a title bar of its own).
ChooserPlace ChooserPlaceOf(ChooserControl control, LayoutCase layoutCase);

// The chooser's window: maximised without a border in full mode (640x480 or 1024x768 at
// 0,0 set explicitly, the 800x600 class only maximised); in partial mode a sizeable window
// with the main menu's frame, or, while the main menu is maximised, the main menu's
// partial size computed afresh.
struct ChooserWindow {
    bool full = false;
    std::optional<Frame> frame; // the outer frame to set; none keeps the maximised size
};
ChooserWindow ChooserWindowFor(
    ScreenClass screen, ScreenMode mode, bool mainMenuMaximised, const Frame& mainMenuFrame);

// Design sizes of the controls (places are the 800x600 full case of the table).
struct ChooserSize {
    int width = 0;
    int height = 0;
};
ChooserSize ChooserSizeOf(ChooserControl control);
inline constexpr ChooserSize ChooserDesignSize { 800, 572 };

// The bevelled frame PaintChooserFrame paints along a rectangle: a light face over the
// left and top edges and a dark face over the right and bottom edges, three pixels wide.
std::vector<Point> LightFramePolygon(int left, int top, int right, int bottom);
std::vector<Point> DarkFramePolygon(int left, int top, int right, int bottom);
struct FrameColours {
    Rgb light;
    Rgb dark;
};
FrameColours ChooserFrameColours(Operation operation, ColourScheme scheme);

// The rapid selector: twenty bands in a column, level 1 at the bottom. Places are
// relative to the selector panel.
struct Band {
    int left = 69;
    int top = 0;
    int width = 20;
    int height = 8;
};
Band BandOf(int level); // level 1..20
// The level whose band lies under a point of the selector panel; where two bands touch,
// the upper band wins. Nothing off the bands.
std::optional<int> LevelAt(int x, int y);

inline constexpr ChooserSize SelectorSize { 129, 249 };
inline constexpr ChooserPlace Label2Place { 52, 24 };
inline constexpr ChooserSize Label2Size { 53, 11 };
struct Area {
    int left, top, width, height;
};
inline constexpr Area Shape2Area { 65, 49, 29, 170 }; // the visible outline
inline constexpr Area Shape1Area { 48, 20, 65, 213 }; // the mouse area around it

} // namespace sumstack::ui

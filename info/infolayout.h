#pragma once

#include "engine/core/appstate.h"

#include <array>
#include <optional>

namespace sumstack::info {

struct InfoPoint {
    int left = 0;
    int top = 0;
    bool operator==(const InfoPoint&) const = default;
};

// Where the window's bar and page area stand in one screen class and mode, and what of
// its furniture is shown.
struct InfoLayout {
    InfoPoint panel3; // the button bar
    InfoPoint panel1; // the page area
    int panel1Height = 533;
    bool closeXShown = true; // BitBtn5
    int closeXLeft = 782;
    bool footerShown = true; // Label32
    bool horizontalScrollBar = true;
    bool packed = false; // the 640x480 class: lines and pictures closer together
    bool operator==(const InfoLayout&) const = default;
};

InfoLayout InfoLayoutFor(ScreenClass screenClass, ScreenMode mode);

// The tops of Label1..Label32 in the page area.
std::array<int, 32> LineTops(bool packed);

// The page buttons of the bar, in tab order, and their lefts.
enum class BarButton { BitBtn3, BitBtn2, BitBtn6, BitBtn7, BitBtn8, BitBtn1 };
inline constexpr int BarButtonCount = 6;
std::array<int, BarButtonCount> BarButtonLefts(ScreenClass screenClass, ScreenMode mode);
inline constexpr std::array<int, BarButtonCount> BarButtonWidths { 65, 101, 111, 106, 75, 37 };

// The example pictures and labels of the page area.
enum class Figure {
    Image1,
    Image2,
    Image3,
    Image4,
    Image9,
    Image10,
    Image11,
    Label38,
    Label39,
    Label40,
    Label41,
};
inline constexpr int FigureCount = 11;
InfoPoint FigurePlace(Figure figure, bool packed);

// The controls of the key help panel Panel2.
enum class KeyHelp { Image5, Image6, Image7, Image8, Label35, Label36, Label37 };
inline constexpr int KeyHelpCount = 7;
InfoPoint KeyHelpPlace(KeyHelp control, bool packed);

// Where and how large the main menu shows the window: frameless and maximised in full
// screen, else with a sizeable border at this outer rectangle (the 768 class follows the
// main menu's own rectangle, 3 pixels smaller).
struct InfoFrame {
    bool maximised = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const InfoFrame&) const = default;
};
struct MenuRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
InfoFrame InfoFrameFor(ScreenClass screenClass, ScreenMode mode, MenuRect mainMenu);

} // namespace sumstack::info

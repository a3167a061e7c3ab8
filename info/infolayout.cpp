/*
 * Gives fixed pixel positions for the info window, chosen by screen height and by full screen or
 * window. Heights 480 and 768 have their own sets, and any other height takes the default set. The
 * 480 class is the one whose layout sets packed, and that flag is what LineTops, FigurePlace and
 * KeyHelpPlace take to move lines, pictures and labels together.
 */
#include "info/infolayout.h"

namespace sumstack::info {

// The values are positional and must follow the field order of InfoLayout: bar, page area, its
// height, close button shown and its left, footer, scroll bar, packed.
InfoLayout InfoLayoutFor(ScreenClass screenClass, ScreenMode mode)
{
    const bool full = mode == ScreenMode::Full;
    switch (screenClass.height) {
    case 768:
        return full ? InfoLayout { { 144, 80 }, { 230, 100 }, 533, true, 1006, true, true, false }
                    : InfoLayout { { 36, 25 }, { 118, 47 }, 533, false, 782, true, true, false };
    case 480:
        return full ? InfoLayout { { 0, 0 }, { 57, 10 }, 468, false, 782, false, true, true }
                    : InfoLayout { { 0, 0 }, { 22, 10 }, 470, false, 782, false, false, true };
    default:
        return full ? InfoLayout { { 56, 19 }, { 138, 48 }, 533, true, 782, true, true, false }
                    : InfoLayout { { 6, 0 }, { 88, 22 }, 512, false, 782, false, true, false };
    }
}

// Entry 0 is Label1. The steps are uneven, 15 to 17 pixels normally and 12 to 16 when packed, so a
// top cannot be computed from its number.
std::array<int, 32> LineTops(bool packed)
{
    if (packed)
        return { 23, 38, 53, 68, 83, 98, 113, 128, 142, 158, 173, 188, 203, 218, 233, 248, 263, 278,
            293, 308, 323, 338, 352, 366, 379, 393, 406, 422, 435, 447, 459, 473 };
    return { 20, 36, 52, 68, 84, 100, 116, 132, 148, 164, 180, 196, 212, 229, 245, 260, 276, 292,
        308, 324, 340, 356, 372, 388, 404, 420, 436, 451, 468, 484, 496, 512 };
}

// The 480 sets are the normal one shifted left as a whole, by 30 in full screen and by 63 in a
// window. There the last button ends at 530 + 37 = 567, inside the window's width of 595.
std::array<int, BarButtonCount> BarButtonLefts(ScreenClass screenClass, ScreenMode mode)
{
    if (screenClass.height != 480)
        return { 67, 134, 236, 348, 516, 593 };
    if (mode == ScreenMode::Full)
        return { 37, 104, 206, 318, 486, 563 };
    return { 4, 71, 173, 285, 453, 530 };
}

// Packing changes only the top, never the left. The switch has no default, so a compiler can warn
// about a missing figure; a value outside the enum gives 0, 0.
InfoPoint FigurePlace(Figure figure, bool packed)
{
    switch (figure) {
    case Figure::Image1:
        return { 116, 124 };
    case Figure::Image2:
        return { 116, packed ? 271 : 284 };
    case Figure::Image3:
        return { 272, packed ? 389 : 416 };
    case Figure::Image4:
        return { 108, packed ? 95 : 96 };
    case Figure::Image9:
        return { 128, packed ? 190 : 200 };
    case Figure::Image10:
        return { 256, packed ? 413 : 448 };
    case Figure::Image11:
        return { 112, packed ? 304 : 320 };
    case Figure::Label38:
        return { 160, 148 };
    case Figure::Label39:
        return { 160, packed ? 297 : 312 };
    case Figure::Label40:
        return { 152, 120 };
    case Figure::Label41:
        return { 156, packed ? 327 : 344 };
    }
    return {};
}

InfoPoint KeyHelpPlace(KeyHelp control, bool packed)
{
    switch (control) {
    case KeyHelp::Image5:
        return { 12, packed ? 1 : 4 };
    case KeyHelp::Image6:
        return { 12, packed ? 154 : 160 };
    case KeyHelp::Image7:
        return { 84, packed ? 154 : 160 };
    case KeyHelp::Image8:
        return { 52, packed ? 180 : 188 };
    case KeyHelp::Label35:
        return { 40, 164 };
    case KeyHelp::Label36:
        return { 110, 164 };
    case KeyHelp::Label37:
        return { 80, 192 };
    }
    return {};
}

// The main menu's rectangle matters only for the 768 class in a window: a menu of 1000 by 700
// gives 997 by 697 at the same corner.
InfoFrame InfoFrameFor(ScreenClass screenClass, ScreenMode mode, MenuRect mainMenu)
{
    if (mode == ScreenMode::Full)
        return { true, 0, 0, screenClass.width, screenClass.height };
    switch (screenClass.height) {
    case 480:
        return { false, 25, 2, 595, 450 };
    case 768:
        return { false, mainMenu.left, mainMenu.top, mainMenu.width - 3, mainMenu.height - 3 };
    default:
        return { false, 40, 1, 720, 570 };
    }
}

} // namespace sumstack::info

/*
 * Holds the measures of the play window for each screen size and mode, and works out the window's
 * frame. The places of the controls come from two constant tables indexed by enum values: one has
 * a column per layout case, the other a single design place per control. The remaining functions
 * choose or calculate from their arguments and change nothing here, so they can be called in any
 * order.
 */
#include "play/playlayout.h"
#include "engine/core/sizecase.h"

#include <array>
#include <cmath>

namespace sumstack::play {

namespace {
    constexpr int K = Place::Keep;

    constexpr Place At(int left, int top) { return { left, top, K, K, K }; }
    constexpr Place Sized(int left, int top, int width, int height)
    {
        return { left, top, width, height, K };
    }
    constexpr Place Label(int left, int top, int height, int points)
    {
        return { left, top, K, height, points };
    }
    // Stands only in the three partial columns of BitBtn4. XButtonShown answers false for the same
    // three cases, so the two have to change together.
    constexpr Place Hidden {};

    using Row = std::array<Place, LayoutCaseCount>;

    // One row per control, in the order of PlayControl; columns 480 partial, 480 full,
    // 600 partial, 600 full, 768 partial, 768 full.
    constexpr std::array<Row, PlayControlCount> Places { {
        { Sized(162, 10, 270, 403), Sized(182, 30, 270, 403), Sized(191, 12, 342, 517),
            Sized(211, 20, 369, 555), Sized(211, 30, 369, K), Sized(323, 104, 369, K) }, // Panel2
        { Sized(0, 3, 270, 399), Sized(0, 3, 270, 399), At(0, 3), Sized(0, 3, 369, 551),
            Sized(0, 3, 369, 551), Sized(0, 3, 369, 551) }, // Image3
        { Sized(150, 2, 292, 422), Sized(170, 22, 292, 422), Sized(179, 4, 364, 536),
            Sized(199, 12, 394, 574), At(199, 22), At(311, 96) }, // Image12
        { At(32, 30), At(52, 40), At(47, 20), At(72, 40), At(72, 50), At(184, 124) }, // Panel3
        { At(32, 86), At(52, 96), At(47, 76), At(72, 96), At(72, 106), At(184, 180) }, // Panel5
        { At(32, 124), At(52, 134), At(47, 114), At(72, 134), At(72, 144), At(184, 218) }, // Panel6
        { At(32, 164), At(52, 174), At(47, 154), At(72, 174), At(72, 184), At(184, 258) }, // Panel8
        { At(489, 36), At(509, 46), At(594, 26), At(634, 46), At(634, 56), At(746, 130) }, // Panel7
        { At(485, 62), At(505, 72), At(588, 52), At(628, 72), At(628, 82), At(740, 156) }, // Panel1
        { At(469, 30), At(489, 40), At(572, 20), At(612, 40), At(612, 50),
            At(724, 124) }, // Image13
        { At(24, 18), At(44, 28), At(39, 8), At(64, 28), At(64, 38), At(176, 112) }, // Image1
        { At(24, 72), At(44, 82), At(39, 62), At(64, 82), At(64, 92), At(176, 166) }, // Image7
        { At(28, 358), At(48, 363), At(43, 485), At(68, 508), At(68, 518), At(180, 592) }, // Image5
        { At(475, 326), At(495, 331), At(588, 453), At(628, 476), At(628, 486),
            At(740, 560) }, // Image6
        { At(487, 372), At(505, 377), At(600, 499), At(640, 522), At(640, 532),
            At(752, 606) }, // BitBtn1
        { At(42, 370), At(62, 375), At(57, 497), At(82, 520), At(82, 530),
            At(194, 604) }, // BitBtn2
        { At(487, 338), At(507, 343), At(600, 465), At(640, 488), At(640, 498),
            At(752, 572) }, // BitBtn3
        { Hidden, At(622, 4), Hidden, At(782, 3), Hidden, At(1003, 7) }, // BitBtn4
        { At(195, 30), At(215, 45), At(555, 128), At(592, 148), At(592, 158),
            At(707, 232) }, // Panel4
        { At(164, 100), At(184, 100), At(230, 112), At(260, 130), At(260, 130),
            At(372, 214) }, // label1009
        { At(194, 265), At(204, 265), At(289, 370), At(319, 388), At(319, 388),
            At(431, 462) }, // label1008
        { Label(206, 121, 13, 7), Label(222, 120, 13, 7), At(270, 126), At(280, 143), At(274, 153),
            At(398, 227) }, // label1010
        { Label(182, 78, 13, 8), Label(196, 77, 13, 8), Label(249, 71, 22, 11), At(260, 84),
            At(260, 94), At(380, 168) }, // label1011
    } };

    // In the order of PlayControl.
    constexpr std::array<Place, PlayControlCount> DesignPlaces { {
        Sized(208, 20, 372, 555), // Panel2
        Sized(11, 35, 369, 551), // Image3, inside Panel2
        Sized(199, 12, 391, 574), // Image12
        Sized(72, 40, 91, 23), // Panel3
        Sized(72, 96, 91, 25), // Panel5
        Sized(72, 134, 91, 25), // Panel6
        Sized(72, 174, 91, 25), // Panel8
        Sized(634, 46, 61, 19), // Panel7
        Sized(628, 72, 73, 65), // Panel1
        Sized(612, 40, 105, 105), // Image13
        Sized(64, 28, 113, 51), // Image1
        Sized(64, 82, 111, 135), // Image7
        Sized(68, 508, 105, 53), // Image5
        Sized(628, 476, 101, 89), // Image6
        Sized(640, 522, 73, 25), // BitBtn1
        Sized(82, 520, 73, 25), // BitBtn2
        Sized(640, 488, 73, 25), // BitBtn3
        Sized(1, 0, 15, 15), // BitBtn4
        Sized(592, 148, 205, 321), // Panel4
        Sized(248, 192, 265, 49), // label1009
        Sized(344, 408, 140, 20), // label1008
        Sized(304, 62, 185, 20), // label1010
        Sized(302, 131, 235, 23), // label1011
    } };

    // Serves as the column number, so the values of LayoutCase have to run from 0 in the order of
    // the table's columns.
    int Index(LayoutCase layoutCase) { return static_cast<int>(layoutCase); }

}

Place DesignPlaceOf(PlayControl control) { return DesignPlaces[static_cast<int>(control)]; }

// The row is found by the control's enum value alone. A row left out of the middle of a table
// still compiles, but it shifts the later controls by one and leaves a default Place at the end.
Place PlaceOf(PlayControl control, LayoutCase layoutCase)
{
    return Places[static_cast<int>(control)][Index(layoutCase)];
}

// Lies 2 pixels right of and below Panel3's corner and so follows that row: 480 partial has 32, 30
// there and gives 34, 32.
Place Memo1Place(LayoutCase layoutCase)
{
    const Place panel3 = PlaceOf(PlayControl::Panel3, layoutCase);
    return At(panel3.left + 2, panel3.top + 2);
}

bool XButtonShown(LayoutCase layoutCase)
{
    return layoutCase == LayoutCase::Small480Full || layoutCase == LayoutCase::Medium600Full
        || layoutCase == LayoutCase::Large768Full;
}

bool InstructionsBevelRaised(LayoutCase layoutCase)
{
    return layoutCase == LayoutCase::Small480Partial || layoutCase == LayoutCase::Small480Full;
}

Size WellSurfaceSize(ScreenClass screenClass, ScreenMode mode)
{
    switch (engine::SizeCaseFor(screenClass, mode)) {
    case engine::SizeCase::Small:
        return { 270, 399 };
    case engine::SizeCase::Medium:
        // With Image3 3 pixels down in Panel2, a height of 514 ends at 517, the panel's height in
        // the 600 partial column.
        return { 342, 514 };
    case engine::SizeCase::Large:
        break;
    }
    return { 369, 551 };
}

// In each case 22 pixels wider than WellSurfaceSize's answer and 22 or 23 higher, so a change of
// one size calls for a change of the other.
Size WellFrameSize(ScreenClass screenClass, ScreenMode mode)
{
    switch (engine::SizeCaseFor(screenClass, mode)) {
    case engine::SizeCase::Small:
        return { 292, 422 };
    case engine::SizeCase::Medium:
        return { 364, 536 };
    case engine::SizeCase::Large:
        break;
    }
    return { 391, 574 };
}

// The mode plays no part and there is no medium size: a screen 600 high gets 369 by 551 even
// though WellSurfaceSize has a case of 342 by 514.
Size WellImageSize(ScreenClass screenClass)
{
    return screenClass.height == 480 ? Size { 270, 399 } : Size { 369, 551 };
}

Frame PlayWindowPartialFrame(ScreenClass screenClass, Size mainMenu)
{
    const double w = screenClass.width;
    const double h = screenClass.height;
    Frame frame;
    if (screenClass.height == 480) {
        // On a 640 by 480 screen the height is 456 - 3 = 453, the width 620.8 rounded to 621 and
        // the left edge 9.5 rounded to 10.
        frame.height = engine::RoundHalfEven(h * 0.95) - 3;
        frame.width = engine::RoundHalfEven(w * 0.97);
        frame.left = engine::RoundHalfEven((w - frame.width) / 2);
        frame.top = 0;
    } else if (screenClass.height == 768) {
        frame.height = engine::RoundHalfEven(h * 0.85);
        frame.width = engine::RoundHalfEven(w * 0.75);
        // Only this branch uses mainMenu: the corner is that of a centred main menu, 10 pixels
        // higher, whatever the frame's own size. A menu of 600 by 400 on a 1024 by 768 screen
        // gives left 212 and top 184 - 10 = 174.
        frame.left = engine::RoundHalfEven((w - mainMenu.width) / 2);
        frame.top = engine::RoundHalfEven((h - mainMenu.height) / 2) - 10;
    } else {
        // Takes 600 and any other height. An 800 by 600 screen gives 572 high, 736 wide, left 32
        // and top 14 - 14 = 0, so the height has to be set before the top.
        frame.height = engine::RoundHalfEven(h * 0.95) + 2;
        frame.width = engine::RoundHalfEven(w * 0.92);
        frame.left = engine::RoundHalfEven((w - frame.width) / 2);
        frame.top = engine::RoundHalfEven((h - frame.height) / 2) - 14;
    }
    return frame;
}

// An empty result means that this function asks for no other width, as on a 480 screen in both
// modes and a 600 screen in full mode.
std::optional<int> InstructionsWidth(ScreenClass screenClass, ScreenMode mode, int frameWidth)
{
    const double w = screenClass.width;
    if (screenClass.height == 600 && mode == ScreenMode::Partial) {
        // The limit and the new width differ: at 800 wide, a frame of 736 is below 776 and gets
        // 760 + 1 = 761.
        if (frameWidth < engine::RoundHalfEven(w * 0.97))
            return engine::RoundHalfEven(w * 0.95) + 1;
    } else if (screenClass.height > 600) {
        // Here one number is both limit and result: at 1024 wide it is 768 + 40 = 808, and a frame
        // already that wide is left alone.
        const int wide = engine::RoundHalfEven(w * 0.75) + 40;
        if (frameWidth < wide)
            return wide;
    }
    return std::nullopt;
}

} // namespace sumstack::play

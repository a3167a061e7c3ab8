/*
 * Works out where the level chooser's window and controls go, how its bevelled frame is shaped and
 * coloured, and which level lies under a point, without touching a widget. Positions come from a
 * table indexed by control and layout case, while a control's size is the same in every case.
 * Nothing here keeps state, so the functions can be called in any order. LevelAt tests the
 * rectangles that BandOf gives, so drawing and hit testing follow the same numbers.
 */
#include "ui/chooser/chooserlayout.h"

#include "engine/core/rounding.h"

namespace sumstack::ui {

namespace {

    // Rows in the order of ChooserControl; columns in the order of LayoutCase.
    constexpr std::array<std::array<ChooserPlace, LayoutCaseCount>, ChooserControlCount> Places { {
        { { { 0, 31 }, { 16, 66 }, { 8, 125 }, { 28, 136 }, { 38, 146 }, { 128, 206 } } },
        { { { 209, 290 }, { 222, 250 }, { 232, 320 }, { 252, 320 }, { 262, 330 }, { 352, 390 } } },
        { { { 266, 193 }, { 289, 193 }, { 332, 263 }, { 352, 263 }, { 362, 273 }, { 452, 333 } } },
        { { { 216, 130 }, { 233, 130 }, { 276, 200 }, { 296, 200 }, { 306, 210 }, { 396, 270 } } },
        { { { 164, 48 }, { 197, 48 }, { 240, 100 }, { 260, 100 }, { 270, 110 }, { 360, 170 } } },
        { { { 405, 67 }, { 467, 87 }, { 525, 160 }, { 560, 160 }, { 570, 170 }, { 660, 230 } } },
        { { { 149, 334 }, { 181, 374 }, { 219, 414 }, { 244, 444 }, { 244, 454 }, { 344, 514 } } },
        { { { 257, 334 }, { 289, 374 }, { 327, 414 }, { 352, 444 }, { 352, 454 }, { 452, 514 } } },
        { { { 357, 334 }, { 389, 374 }, { 427, 414 }, { 452, 444 }, { 452, 454 }, { 552, 514 } } },
        { { { 763, 20, false }, { 602, 20 }, { 763, 20, false }, { 763, 20 }, { 763, 20, false },
            { 991, 20 } } },
    } };

    constexpr std::array<ChooserSize, ChooserControlCount> Sizes { {
        { 217, 297 },
        { 309, 25 },
        { 53, 32 },
        { 191, 20 },
        { 245, 41 },
        { 129, 249 },
        { 89, 25 },
        { 85, 25 },
        { 81, 25 },
        { 17, 15 },
    } };

    constexpr Rgb C(int r, int g, int b) { return Rgb { uint8_t(r), uint8_t(g), uint8_t(b) }; }

    int OperationIndex(Operation operation)
    {
        // Operations count from 1 and table rows from 0, so operation 3 gives row 2. A value
        // outside 1..4 falls back to row 0 instead of indexing outside the table.
        const int i = int(operation) - 1;
        return i >= 0 && i < 4 ? i : 0;
    }

} // namespace

ChooserPlace ChooserPlaceOf(ChooserControl control, LayoutCase layoutCase)
{
    return Places[size_t(control)][size_t(layoutCase)];
}

ChooserSize ChooserSizeOf(ChooserControl control) { return Sizes[size_t(control)]; }

ChooserWindow ChooserWindowFor(
    ScreenClass screen, ScreenMode mode, bool mainMenuMaximised, const Frame& mainMenuFrame)
{
    const int w = screen.width;
    const int h = screen.height;
    if (mode == ScreenMode::Full) {
        if (h == 600)
            return { true, std::nullopt };
        return { true, Frame { 0, 0, w, h } };
    }
    if (!mainMenuMaximised)
        return { false, mainMenuFrame };
    const bool large = h == 768;
    // An 800x600 screen gives 720 by 540, placed at (800 - 720) / 2 = 40 and (600 - 540) / 2 - 10
    // = 20. Dividing by 2.0 keeps the half pixel of an odd difference for the rounding to settle.
    const int height = engine::RoundHalfEven(h * (large ? 0.85 : 0.9));
    const int width = engine::RoundHalfEven(w * (large ? 0.75 : 0.9));
    return { false,
        Frame { engine::RoundHalfEven((w - width) / 2.0),
            engine::RoundHalfEven((h - height) / 2.0) - 10, width, height } };
}

FrameColours ChooserFrameColours(Operation operation, ColourScheme scheme)
{
    constexpr std::array<std::array<FrameColours, 2>, 4> Colours { {
        { { { C(0, 0, 193), C(0, 0, 0) }, { C(48, 48, 136), C(16, 16, 56) } } },
        { { { C(0, 0, 193), C(0, 0, 0) }, { C(0, 80, 0), C(0, 48, 0) } } },
        { { { C(255, 0, 0), C(0, 0, 0) }, { C(158, 0, 0), C(110, 0, 0) } } },
        { { { C(255, 0, 0), C(0, 0, 0) }, { C(120, 0, 64), C(88, 0, 32) } } },
    } };
    // The comparison is the column index: false picks the first pair, true the sophisticated one.
    return Colours[size_t(OperationIndex(operation))][scheme == ColourScheme::Sophisticated];
}

std::vector<Point> LightFramePolygon(int l, int t, int r, int b)
{
    // One-pixel steps cut the bottom left and top right corners on the slant. DarkFramePolygon
    // follows the same steps, so a corner changed in one must be changed in the other, or the two
    // faces gap or overlap.
    return { { l, t }, { l, b }, { l + 1, b }, { l + 1, b - 1 }, { l + 2, b - 1 }, { l + 2, b - 2 },
        { l + 3, b - 2 }, { l + 3, t + 3 }, { r - 3, t + 3 }, { r - 3, t + 2 }, { r - 2, t + 2 },
        { r - 2, t + 1 }, { r - 1, t + 1 }, { r - 1, t } };
}

std::vector<Point> DarkFramePolygon(int l, int t, int r, int b)
{
    return { { l + 1, b }, { l + 1, b - 1 }, { l + 2, b - 1 }, { l + 2, b - 2 }, { l + 3, b - 2 },
        { l + 3, b - 3 }, { r - 3, b - 3 }, { r - 3, t + 3 }, { r - 3, t + 2 }, { r - 2, t + 2 },
        { r - 2, t + 1 }, { r - 1, t + 1 }, { r - 1, t }, { r, t }, { r, b } };
}

Band BandOf(int level)
{
    Band band;
    // Each level starts 8 pixels above the one below it. Level 20 covers rows 52 to 60 and level
    // 19 starts at 60, so these two share one row; level 1 covers 204 to 216.
    band.top = 212 - 8 * level;
    band.height = level == 1 ? 13 : level == 20 ? 9 : 8;
    return band;
}

std::optional<int> LevelAt(int x, int y)
{
    // Searching downwards from 20 settles the shared row: y = 60 gives 20, y = 61 gives 19. Right
    // and bottom edges are exclusive, so x must be 69 to 88.
    for (int level = 20; level >= 1; --level) {
        const Band band = BandOf(level);
        if (x >= band.left && x < band.left + band.width && y >= band.top
            && y < band.top + band.height)
            return level;
    }
    return std::nullopt;
}

} // namespace sumstack::ui

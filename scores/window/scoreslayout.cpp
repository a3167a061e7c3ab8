/*
 * Gives the window's controls and the parts of the score table their places in the six layout
 * cases. Controls are looked up in constant tables indexed by the enum values, so the order of the
 * entries must match the enums. The table's parts are computed: a row number gives a place for 800
 * x 600 full screen, and OnGrid shifts it by the offset of the case. The partial-screen frame
 * depends on the screen class alone.
 */
#include "scores/window/scoreslayout.h"
#include "engine/core/rounding.h"

#include <array>
#include <cassert>

namespace sumstack::scores {

namespace {
    constexpr int K = ScoresPlace::Keep;

    constexpr ScoresPlace Shown(int left, int top) { return { left, top, true, K, K, K }; }
    constexpr ScoresPlace HiddenAt(int left, int top) { return { left, top, false, K, K, K }; }
    constexpr ScoresPlace Hidden {};
    constexpr ScoresPlace Title(int left, int top) { return { left, top, true, 520, 44, 24 }; }

    using Row = std::array<ScoresPlace, LayoutCaseCount>;

    // One row per control, in the order of ScoresControl; columns 480 partial, 480 full,
    // 600 partial, 600 full, 768 partial, 768 full.
    constexpr Row LeftSymbol(int partial600Top, int full768Top)
    {
        return { Hidden, Hidden, Shown(185, partial600Top), Shown(220, 490), Shown(213, 510),
            Shown(330, full768Top) };
    }
    constexpr Row RightSymbol(int partial600Top, int full768Top)
    {
        // 324 pixels to the right of the left symbol in every case that shows the pair.
        return { Hidden, Hidden, Shown(509, partial600Top), Shown(544, 490), Shown(537, 510),
            Shown(654, full768Top) };
    }

    // The enum value is the index: Image10 is entry 2. A row left out would shift those after it
    // and leave the last one Hidden, with no compile error. All four symbol pairs are marked shown
    // at nearly the same spot; choosing one is not done here.
    constexpr std::array<Row, ScoresControlCount> Places { {
        { Title(48, 10), Title(55, 36), Hidden, Hidden, Hidden, Hidden }, // Panel14
        { Hidden, Hidden, Shown(15, 30), Shown(40, 56), Shown(34, 56), Shown(150, 78) }, // Image6
        { Shown(32, 56), Shown(47, 106), Shown(97, 140), Shown(132, 176), Shown(115, 176),
            Shown(242, 221) }, // Image10
        { Hidden, Hidden, Shown(279, 444), Shown(314, 495), Shown(307, 510),
            Shown(424, 570) }, // Image5
        LeftSymbol(439, 565), // Image11
        RightSymbol(439, 565), // Image12
        LeftSymbol(440, 566), // Image13
        RightSymbol(440, 566), // Image14
        LeftSymbol(440, 566), // Image15
        RightSymbol(440, 566), // Image16
        LeftSymbol(440, 566), // Image17
        RightSymbol(440, 566), // Image18
        { Shown(40, 360), Shown(55, 420), Shown(637, 308), Shown(676, 344), Shown(660, 344),
            Shown(812, 389) }, // BitBtn2
        { Shown(150, 360), Shown(165, 420), Shown(637, 336), Shown(676, 372), Shown(660, 372),
            Shown(812, 417) }, // BitBtn3
        { Shown(260, 360), Shown(275, 420), Shown(637, 364), Shown(676, 400), Shown(660, 400),
            Shown(812, 445) }, // BitBtn5
        { Shown(370, 360), Shown(385, 420), Shown(637, 392), Shown(676, 428), Shown(660, 428),
            Shown(812, 473) }, // BitBtn6
        { Shown(490, 360), Shown(505, 420), Shown(649, 468), Shown(684, 505), Shown(658, 524),
            Shown(824, 569) }, // BitBtn1
        { HiddenAt(100, 18), Shown(609, 15), HiddenAt(1, 1), Shown(770, 18), Hidden,
            Shown(995, 14) }, // BitBtn4
    } };

    constexpr std::array<Size, ScoresControlCount> DesignSizes { {
        { 473, 41 }, // Panel14
        { 697, 85 }, // Image6
        { 536, 298 }, // Image10
        { 183, 49 }, // Image5
        { 50, 50 }, { 50, 50 }, { 50, 50 }, { 50, 50 }, { 50, 50 }, { 50, 50 }, { 50, 50 },
        { 50, 50 }, // Image11..Image18
        { 109, 25 }, { 109, 25 }, { 109, 25 }, { 109, 25 }, // BitBtn2, 3, 5, 6
        { 77, 25 }, // BitBtn1
        { 15, 15 }, // BitBtn4
    } };

    // Kept apart from the board's places, so moving the board means checking these too: in 480
    // partial both shift by (-100,-120), but in 768 partial the board shifts by -17 and the grid
    // by -10.
    constexpr std::array<GridOffset, LayoutCaseCount> Offsets { {
        { -100, -120 },
        { -85, -70 },
        { -30, -35 },
        { 0, 0 },
        { -10, 0 },
        { 117, 45 },
    } };

    bool LeftColumn(int row) { return row <= 6; }
    // Rows 1 and 7 give 0, rows 6 and 12 give 5.
    int RowInColumn(int row) { return (row - 1) % 6; }

    GridPoint OnGrid(int left, int top, LayoutCase layoutCase)
    {
        const GridOffset offset = ScoresGridOffset(layoutCase);
        return { left + offset.dx, top + offset.dy };
    }

    // Checked only where assert is active. With NDEBUG the parameter is unused, and row 13 would
    // get the place of row 7.
    void CheckRow([[maybe_unused]] int row) { assert(row >= 1 && row <= 12); }
}

ScoresPlace ScoresPlaceOf(ScoresControl control, LayoutCase layoutCase)
{
    return Places[size_t(control)][size_t(layoutCase)];
}

Size ScoresDesignSize(ScoresControl control) { return DesignSizes[size_t(control)]; }

GridOffset ScoresGridOffset(LayoutCase layoutCase) { return Offsets[size_t(layoutCase)]; }

GridPoint RankPlace(int row, LayoutCase layoutCase)
{
    CheckRow(row);
    // Row 8 is the second of its column: top 266 and left 436, which 480 partial moves to
    // (336,146).
    const int top = 226 + 40 * RowInColumn(row);
    // Two-digit ranks stand a little further left so that the digits end where the
    // single ones do.
    const int left = LeftColumn(row) ? 156 : (row <= 9 ? 436 : 432);
    return OnGrid(left, top, layoutCase);
}

GridPoint NamePlace(int row, LayoutCase layoutCase)
{
    CheckRow(row);
    // The panel starts 6 pixels above the row's labels; with Edit1Inset added, the editor's top is
    // level with them at 226.
    return OnGrid(LeftColumn(row) ? 166 : 446, 220 + 40 * RowInColumn(row), layoutCase);
}

GridPoint ScorePlace(int row, LayoutCase layoutCase)
{
    CheckRow(row);
    return OnGrid(LeftColumn(row) ? 298 : 578, 226 + 40 * RowInColumn(row), layoutCase);
}

GridPoint LevelPlace(int row, LayoutCase layoutCase)
{
    CheckRow(row);
    // The right column lies 276 pixels from the left one here, but 280 for ranks, names and
    // scores.
    return OnGrid(LeftColumn(row) ? 338 : 614, 226 + 40 * RowInColumn(row), layoutCase);
}

GridPoint HeadPlace(ColumnHead head, LayoutCase layoutCase)
{
    constexpr std::array<int, 4> Lefts { 286, 329, 562, 605 };
    return OnGrid(Lefts[size_t(head)], 200, layoutCase);
}

int ScoreLabelLeft(int row, unsigned score, LayoutCase layoutCase)
{
    CheckRow(row);
    // The table's own X of the case, the same numbers as the grid's horizontal offset.
    int left = ScoresGridOffset(layoutCase).dx + (LeftColumn(row) ? 294 : 570);
    // The two steps add up: row 9 with a score of 1250 goes from 570 to 562 on 600 full. 99 itself
    // does not move, and numbers above 9999 get no further step.
    if (score > 99)
        left -= 4;
    if (score > 999)
        left -= 4;
    return left;
}

Frame ScoresWindowPartialFrame(ScreenClass screenClass)
{
    const double w = screenClass.width;
    const double h = screenClass.height;
    const bool large = screenClass.height == 768;
    // For 1024 x 768 the height 652.8 becomes 653 and the width 788.48 becomes 788.
    const int height = engine::RoundHalfEven(h * (large ? 0.85 : 0.9));
    const int width = engine::RoundHalfEven(w * (large ? 0.77 : 0.95));
    // Centred by the rounded size, then raised by 10 pixels: for 768 the top is 57.5, rounded to
    // the even 58, less 10, so 48.
    const int left = engine::RoundHalfEven((w - width) / 2);
    const int top = engine::RoundHalfEven((h - height) / 2) - 10;
    return { left, top, width, height };
}

} // namespace sumstack::scores

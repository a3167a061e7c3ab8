#include "play/playlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;

namespace {

// --- Rounding ---------------------------------------------------------------------------

struct RoundCase {
    double value;
    int rounded;
};

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundCase> { };

// Layout formulas with a half (e.g. (640 - 621) / 2) would land one pixel off if halves
// went up.
TEST_P(RoundHalfEvenTest, halvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenTest,
    ::testing::Values(RoundCase { 9.5, 10 }, RoundCase { 10.5, 10 }, RoundCase { 57.5, 58 },
        RoundCase { 2.5, 2 }, RoundCase { 620.8, 621 }, RoundCase { 652.8, 653 },
        RoundCase { 736.4, 736 }, RoundCase { -0.5, 0 }));

// --- Snapping ---------------------------------------------------------------------------

struct SnapCase {
    int width;
    int height;
    int16_t snappedWidth;
    int16_t snappedHeight;
};

class SnapTest : public ::testing::TestWithParam<SnapCase> { };

// A wrong band would lay the windows out for a screen they do not fit on.
TEST_P(SnapTest, screenSizeSnapsToItsClass)
{
    const SnapCase c = GetParam();
    const ScreenClass snapped = SnapScreenClass(c.width, c.height);
    EXPECT_EQ(snapped.width, c.snappedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(snapped.height, c.snappedHeight) << c.width << "x" << c.height;
}

INSTANTIATE_TEST_SUITE_P(Screens, SnapTest,
    ::testing::Values(SnapCase { 640, 480, 640, 480 }, SnapCase { 800, 600, 800, 600 },
        SnapCase { 1024, 768, 1024, 768 }, SnapCase { 1280, 1024, 1024, 768 },
        SnapCase { 1152, 864, 1024, 768 }, SnapCase { 1920, 1080, 1024, 768 },
        SnapCase { 1024, 600, 1024, 600 }, SnapCase { 1366, 768, 1024, 768 },
        SnapCase { 320, 200, 640, 480 }, SnapCase { 641, 481, 640, 480 },
        SnapCase { 799, 599, 640, 480 }, SnapCase { 801, 601, 800, 600 },
        SnapCase { 1023, 767, 800, 600 }, SnapCase { 1025, 769, 1024, 768 },
        SnapCase { 640, 768, 640, 768 }, SnapCase { 800, 479, 800, 480 }));

// --- Window geometry --------------------------------------------------------------------

struct FrameCase {
    ScreenClass screen;
    Size mainMenu;
    Frame frame;
};

class PartialFrameTest : public ::testing::TestWithParam<FrameCase> { };

// The play window's outer frame in partial-screen mode, from the formulas of each class.
TEST_P(PartialFrameTest, frameFollowsTheFormulas)
{
    const FrameCase c = GetParam();
    const Frame f = PlayWindowPartialFrame(c.screen, c.mainMenu);
    EXPECT_EQ(f.left, c.frame.left);
    EXPECT_EQ(f.top, c.frame.top);
    EXPECT_EQ(f.width, c.frame.width);
    EXPECT_EQ(f.height, c.frame.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, PartialFrameTest,
    ::testing::Values(FrameCase { { 480, 640 }, {}, { 10, 0, 621, 453 } },
        FrameCase { { 600, 800 }, {}, { 32, 0, 736, 572 } },
        // 1024x768 opens exactly over the main menu of the same size.
        FrameCase { { 768, 1024 }, { 768, 653 }, { 128, 48, 768, 653 } },
        // ... and follows the main menu's size, not its own, for the place.
        FrameCase { { 768, 1024 }, { 700, 600 }, { 162, 74, 768, 653 } },
        // A 1024x600 screen uses the 600 formulas with W = 1024.
        FrameCase { { 600, 1024 }, {}, { 41, 0, 942, 572 } }));

struct WidenCase {
    ScreenClass screen;
    ScreenMode mode;
    int frameWidth;
    std::optional<int> widened;
};

class InstructionsWidthTest : public ::testing::TestWithParam<WidenCase> { };

// Without the widening the instructions panel would stick out of the window.
TEST_P(InstructionsWidthTest, windowWidensOnlyWhenTooNarrow)
{
    const WidenCase c = GetParam();
    EXPECT_EQ(InstructionsWidth(c.screen, c.mode, c.frameWidth), c.widened);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstructionsWidthTest,
    ::testing::Values(WidenCase { { 600, 800 }, ScreenMode::Partial, 736, 761 },
        WidenCase { { 600, 800 }, ScreenMode::Partial, 775, 761 },
        WidenCase { { 600, 800 }, ScreenMode::Partial, 776, std::nullopt },
        WidenCase { { 600, 800 }, ScreenMode::Full, 700, std::nullopt },
        WidenCase { { 768, 1024 }, ScreenMode::Partial, 768, 808 },
        WidenCase { { 768, 1024 }, ScreenMode::Partial, 808, std::nullopt },
        WidenCase { { 768, 1024 }, ScreenMode::Full, 1024, std::nullopt },
        WidenCase { { 480, 640 }, ScreenMode::Partial, 621, std::nullopt }));

// --- Control places ---------------------------------------------------------------------

constexpr std::array<LayoutCase, 6> AllCases { LayoutCase::Small480Partial,
    LayoutCase::Small480Full, LayoutCase::Medium600Partial, LayoutCase::Medium600Full,
    LayoutCase::Large768Partial, LayoutCase::Large768Full };

struct CaseScreen {
    LayoutCase layoutCase;
    ScreenClass screen;
    ScreenMode mode;
};
constexpr std::array<CaseScreen, 6> CaseScreens { {
    { LayoutCase::Small480Partial, { 480, 640 }, ScreenMode::Partial },
    { LayoutCase::Small480Full, { 480, 640 }, ScreenMode::Full },
    { LayoutCase::Medium600Partial, { 600, 800 }, ScreenMode::Partial },
    { LayoutCase::Medium600Full, { 600, 800 }, ScreenMode::Full },
    { LayoutCase::Large768Partial, { 768, 1024 }, ScreenMode::Partial },
    { LayoutCase::Large768Full, { 768, 1024 }, ScreenMode::Full },
} };

TEST(LayoutCaseTest, screenClassAndModeChooseTheColumn)
{
    for (const CaseScreen& c : CaseScreens)
        EXPECT_EQ(LayoutCaseFor(c.screen, c.mode), c.layoutCase);
}

// A control with its size: the layout's size where it gives one, the design size otherwise.
Place Resolved(PlayControl control, LayoutCase layoutCase)
{
    Place p = PlaceOf(control, layoutCase);
    const Place design = DesignPlaceOf(control);
    if (p.left == Place::Keep)
        p.left = design.left, p.top = design.top;
    if (p.width == Place::Keep)
        p.width = design.width;
    if (p.height == Place::Keep)
        p.height = design.height;
    return p;
}

// The well panel lies in the opening of its frame, 12 right and 8 down, in every case;
// a misplaced row would show the well off its frame.
TEST(LayoutPlacesTest, wellSitsInTheOpeningOfItsFrame)
{
    for (LayoutCase c : AllCases) {
        const Place well = Resolved(PlayControl::Panel2, c);
        const Place frame = Resolved(PlayControl::Image12, c);
        EXPECT_EQ(well.left - frame.left, 12) << int(c);
        EXPECT_EQ(well.top - frame.top, 8) << int(c);
    }
}

// The next box sits inside the sunken rectangle of Image13 in every case.
TEST(LayoutPlacesTest, nextBoxSitsInItsFrame)
{
    for (LayoutCase c : AllCases) {
        const Place box = Resolved(PlayControl::Panel1, c);
        const Place frame = Resolved(PlayControl::Image13, c);
        EXPECT_EQ(box.left - frame.left, 16) << int(c);
        EXPECT_EQ(box.top - frame.top, 32) << int(c);
    }
}

// The focus holder must stay hidden behind the operation panel.
TEST(LayoutPlacesTest, focusHolderIsCoveredByTheOperationPanel)
{
    for (LayoutCase c : AllCases) {
        const Place memo = Memo1Place(c);
        const Place panel = Resolved(PlayControl::Panel3, c);
        EXPECT_EQ(memo.left, panel.left + 2);
        EXPECT_EQ(memo.top, panel.top + 2);
        EXPECT_LE(memo.left + Memo1DesignPlace.width, panel.left + panel.width);
        EXPECT_LE(memo.top + Memo1DesignPlace.height, panel.top + panel.height);
    }
}

// In full-screen mode the client area is the screen; nothing may stick out of it.
TEST(LayoutPlacesTest, fullScreenControlsFitTheScreen)
{
    for (const CaseScreen& s : CaseScreens) {
        if (s.mode != ScreenMode::Full)
            continue;
        for (int i = 0; i < PlayControlCount; ++i) {
            if (PlayControl(i) == PlayControl::Image3)
                continue; // placed inside Panel2
            const Place p = Resolved(PlayControl(i), s.layoutCase);
            EXPECT_LE(p.left + p.width, s.screen.width) << "control " << i;
            EXPECT_LE(p.top + p.height, s.screen.height) << "control " << i;
        }
    }
}

// On 600 and 768 partial the instructions panel only fits once the window is widened
// (and, on 600, the panel moved to 546).
TEST(LayoutPlacesTest, instructionsPanelFitsTheWidenedWindow)
{
    const Place p600 = Resolved(PlayControl::Panel4, LayoutCase::Medium600Partial);
    EXPECT_GT(p600.left + p600.width, 736);
    EXPECT_LT(WidenedInstructionsLeft + p600.width, 761 - 8);
    const Place p768 = Resolved(PlayControl::Panel4, LayoutCase::Large768Partial);
    EXPECT_GT(p768.left + p768.width, 768);
    EXPECT_LT(p768.left + p768.width, 808 - 8);
}

struct PlaceCase {
    PlayControl control;
    LayoutCase layoutCase;
    Place place;
};

class PlaceTest : public ::testing::TestWithParam<PlaceCase> { };

// Rows of the table that carry sizes and fonts, and a corner of every case.
TEST_P(PlaceTest, controlGetsItsPlace)
{
    const PlaceCase c = GetParam();
    EXPECT_EQ(PlaceOf(c.control, c.layoutCase), c.place);
}

constexpr int K = Place::Keep;
INSTANTIATE_TEST_SUITE_P(Rows, PlaceTest,
    ::testing::Values(
        PlaceCase { PlayControl::Panel2, LayoutCase::Small480Partial, { 162, 10, 270, 403, K } },
        PlaceCase { PlayControl::Panel2, LayoutCase::Large768Full, { 323, 104, 369, K, K } },
        PlaceCase { PlayControl::Image3, LayoutCase::Medium600Partial, { 0, 3, K, K, K } },
        PlaceCase { PlayControl::Image12, LayoutCase::Medium600Full, { 199, 12, 394, 574, K } },
        PlaceCase { PlayControl::Panel3, LayoutCase::Large768Full, { 184, 124, K, K, K } },
        PlaceCase { PlayControl::Panel8, LayoutCase::Medium600Partial, { 47, 154, K, K, K } },
        PlaceCase { PlayControl::Image6, LayoutCase::Small480Full, { 495, 331, K, K, K } },
        PlaceCase { PlayControl::BitBtn1, LayoutCase::Large768Partial, { 640, 532, K, K, K } },
        PlaceCase { PlayControl::BitBtn4, LayoutCase::Small480Full, { 622, 4, K, K, K } },
        PlaceCase { PlayControl::BitBtn4, LayoutCase::Large768Full, { 1003, 7, K, K, K } },
        PlaceCase { PlayControl::Panel4, LayoutCase::Large768Full, { 707, 232, K, K, K } },
        PlaceCase { PlayControl::Label1008, LayoutCase::Small480Full, { 204, 265, K, K, K } },
        PlaceCase { PlayControl::Label1010, LayoutCase::Small480Partial, { 206, 121, K, 13, 7 } },
        PlaceCase { PlayControl::Label1011, LayoutCase::Medium600Partial, { 249, 71, K, 22, 11 } },
        PlaceCase { PlayControl::Label1011, LayoutCase::Medium600Full, { 260, 84, K, K, K } }));

// The X button is there only where the window has no title bar.
TEST(LayoutPlacesTest, xButtonShownOnlyInFullScreen)
{
    for (const CaseScreen& s : CaseScreens)
        EXPECT_EQ(XButtonShown(s.layoutCase), s.mode == ScreenMode::Full) << int(s.layoutCase);
    EXPECT_EQ(PlaceOf(PlayControl::BitBtn4, LayoutCase::Medium600Partial), Place {});
}

TEST(LayoutPlacesTest, instructionsBevelRaisedOnlyOnThe480Class)
{
    for (const CaseScreen& s : CaseScreens)
        EXPECT_EQ(InstructionsBevelRaised(s.layoutCase), s.screen.height == 480);
}

// The well surface and frame sizes: a wrong size leaves stale pixels or cuts the well.
TEST(LayoutSizesTest, wellSizesFollowTheSizeCase)
{
    const std::array<Size, 6> surface { { { 270, 399 }, { 270, 399 }, { 342, 514 }, { 369, 551 },
        { 369, 551 }, { 369, 551 } } };
    const std::array<Size, 6> frame { { { 292, 422 }, { 292, 422 }, { 364, 536 }, { 391, 574 },
        { 391, 574 }, { 391, 574 } } };
    for (size_t i = 0; i < CaseScreens.size(); ++i) {
        EXPECT_EQ(WellSurfaceSize(CaseScreens[i].screen, CaseScreens[i].mode), surface[i]) << i;
        EXPECT_EQ(WellFrameSize(CaseScreens[i].screen, CaseScreens[i].mode), frame[i]) << i;
    }
    EXPECT_EQ(WellImageSize({ 480, 640 }), (Size { 270, 399 }));
    EXPECT_EQ(WellImageSize({ 600, 800 }), (Size { 369, 551 }));
    EXPECT_EQ(WellImageSize({ 768, 1024 }), (Size { 369, 551 }));
}

} // namespace

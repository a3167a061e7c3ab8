// The information window's places per screen class and mode are a fixed table.
#include "info/infolayout.h"

#include <gtest/gtest.h>

namespace {

using namespace sumstack;
using namespace sumstack::info;

// name becomes the last part of the test's name, so googletest needs it to be unique and made of
// letters and digits.
struct LayoutCase {
    const char* name;
    ScreenClass screen;
    ScreenMode mode;
    InfoLayout layout;
};

class InfoLayoutTest : public ::testing::TestWithParam<LayoutCase> { };

// Compares the whole InfoLayout at once, so a change to any field that its == covers fails the
// case.
TEST_P(InfoLayoutTest, placesBarAndPage)
{
    const LayoutCase& c = GetParam();
    EXPECT_EQ(InfoLayoutFor(c.screen, c.mode), c.layout);
}

// panel3, panel1, height, X shown, X left, footer shown, horizontal bar, packed lines
INSTANTIATE_TEST_SUITE_P(Cases, InfoLayoutTest,
    ::testing::Values(LayoutCase { "full768", { 768, 1024 }, ScreenMode::Full,
                          { { 144, 80 }, { 230, 100 }, 533, true, 1006, true, true, false } },
        LayoutCase { "partial768", { 768, 1024 }, ScreenMode::Partial,
            { { 36, 25 }, { 118, 47 }, 533, false, 782, true, true, false } },
        LayoutCase { "full600", { 600, 800 }, ScreenMode::Full,
            { { 56, 19 }, { 138, 48 }, 533, true, 782, true, true, false } },
        LayoutCase { "partial600", { 600, 800 }, ScreenMode::Partial,
            { { 6, 0 }, { 88, 22 }, 512, false, 782, false, true, false } },
        LayoutCase { "full480", { 480, 640 }, ScreenMode::Full,
            { { 0, 0 }, { 57, 10 }, 468, false, 782, false, true, true } },
        LayoutCase { "partial480", { 480, 640 }, ScreenMode::Partial,
            { { 0, 0 }, { 22, 10 }, 470, false, 782, false, false, true } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InfoLinesTest, designAndPackedTops)
{
    EXPECT_EQ(LineTops(false),
        (std::array<int, 32> { 20, 36, 52, 68, 84, 100, 116, 132, 148, 164, 180, 196, 212, 229, 245,
            260, 276, 292, 308, 324, 340, 356, 372, 388, 404, 420, 436, 451, 468, 484, 496, 512 }));
    EXPECT_EQ(LineTops(true),
        (std::array<int, 32> { 23, 38, 53, 68, 83, 98, 113, 128, 142, 158, 173, 188, 203, 218, 233,
            248, 263, 278, 293, 308, 323, 338, 352, 366, 379, 393, 406, 422, 435, 447, 459, 473 }));
}

// The small class moves the whole row left and keeps its spacing: by 30 in full mode (67 to 37,
// 593 to 563) and by 63 in partial mode (67 to 4, 593 to 530).
TEST(InfoBarTest, buttonLeftsByClassAndMode)
{
    using Lefts = std::array<int, BarButtonCount>;
    EXPECT_EQ(
        BarButtonLefts({ 600, 800 }, ScreenMode::Full), (Lefts { 67, 134, 236, 348, 516, 593 }));
    EXPECT_EQ(BarButtonLefts({ 768, 1024 }, ScreenMode::Partial),
        (Lefts { 67, 134, 236, 348, 516, 593 }));
    EXPECT_EQ(
        BarButtonLefts({ 480, 640 }, ScreenMode::Full), (Lefts { 37, 104, 206, 318, 486, 563 }));
    EXPECT_EQ(
        BarButtonLefts({ 480, 640 }, ScreenMode::Partial), (Lefts { 4, 71, 173, 285, 453, 530 }));
}

TEST(InfoFiguresTest, picturesMoveUpInTheSmallClass)
{
    struct Case {
        Figure figure;
        InfoPoint design;
        InfoPoint packed;
    };
    // Only the vertical place differs between the two columns. The shift is set per figure: Image1
    // stays at 124, Image4 goes from 96 to 95 and Image10 from 448 to 413.
    const Case cases[] = {
        { Figure::Image1, { 116, 124 }, { 116, 124 } },
        { Figure::Image2, { 116, 284 }, { 116, 271 } },
        { Figure::Image3, { 272, 416 }, { 272, 389 } },
        { Figure::Image4, { 108, 96 }, { 108, 95 } },
        { Figure::Image9, { 128, 200 }, { 128, 190 } },
        { Figure::Image10, { 256, 448 }, { 256, 413 } },
        { Figure::Image11, { 112, 320 }, { 112, 304 } },
        { Figure::Label38, { 160, 148 }, { 160, 148 } },
        { Figure::Label39, { 160, 312 }, { 160, 297 } },
        { Figure::Label40, { 152, 120 }, { 152, 120 } },
        { Figure::Label41, { 156, 344 }, { 156, 327 } },
    };
    for (const Case& c : cases) {
        // Puts the figure's number in the failure message, since both checks below share their
        // source lines across all cases.
        SCOPED_TRACE(int(c.figure));
        EXPECT_EQ(FigurePlace(c.figure, false), c.design);
        EXPECT_EQ(FigurePlace(c.figure, true), c.packed);
    }
}

TEST(InfoFrameTest, placedAsTheMainMenuShowsIt)
{
    // In the 768 class the partial frame takes the menu's position and is 3 smaller each way: 768
    // - 3 = 765 and 653 - 3 = 650. The two smaller classes have numbers of their own.
    const MenuRect menu { 128, 48, 768, 653 };
    EXPECT_EQ(InfoFrameFor({ 480, 640 }, ScreenMode::Partial, menu),
        (InfoFrame { false, 25, 2, 595, 450 }));
    EXPECT_EQ(InfoFrameFor({ 600, 800 }, ScreenMode::Partial, menu),
        (InfoFrame { false, 40, 1, 720, 570 }));
    EXPECT_EQ(InfoFrameFor({ 768, 1024 }, ScreenMode::Partial, menu),
        (InfoFrame { false, 128, 48, 765, 650 }));
    // In full mode only the maximised flag is checked, not the position or size.
    EXPECT_TRUE(InfoFrameFor({ 768, 1024 }, ScreenMode::Full, menu).maximised);
}

} // namespace

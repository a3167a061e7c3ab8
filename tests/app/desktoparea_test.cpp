// A partial window's frame kept inside the work area the desktop's panels leave.

#include "widgets/desktoparea.h"

#include <gtest/gtest.h>

using sumstack::widgets::InsideWorkArea;

namespace {

struct AreaCase {
    const char* name;
    QRect frame, screen, workArea, expected;
};

const QRect Screen800(0, 0, 800, 600);

const AreaCase AreaCases[] = {
    // A 32 px panel at the bottom: the main menu of the 480 class fits above it.
    { "BottomPanelFits", QRect(32, 14, 576, 432), Screen800, QRect(0, 0, 800, 568),
        QRect(32, 14, 576, 432) },
    { "BottomPanelLifts", QRect(0, 100, 800, 500), Screen800, QRect(0, 0, 800, 568),
        QRect(0, 68, 800, 500) },
    { "TopPanelLowers", QRect(10, 0, 621, 453), Screen800, QRect(0, 32, 800, 568),
        QRect(10, 32, 621, 453) },
    { "LeftPanelMovesRight", QRect(10, 0, 621, 453), Screen800, QRect(48, 0, 752, 600),
        QRect(48, 0, 621, 453) },
    // Larger than the work area: its top-left corner stays in it.
    { "TooLargeKeepsTopLeft", QRect(0, 0, 800, 600), Screen800, QRect(0, 32, 800, 568),
        QRect(0, 32, 800, 600) },
    // Without a panel nothing moves, even a frame that leaves the screen.
    { "NoPanel", QRect(128, 48, 768, 653), Screen800, Screen800, QRect(128, 48, 768, 653) },
};

class AreaTest : public ::testing::TestWithParam<AreaCase> { };

TEST_P(AreaTest, frameLiesInsideTheWorkArea)
{
    const AreaCase& c = GetParam();
    EXPECT_EQ(InsideWorkArea(c.frame, c.screen, c.workArea), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Panels, AreaTest, ::testing::ValuesIn(AreaCases),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

} // namespace

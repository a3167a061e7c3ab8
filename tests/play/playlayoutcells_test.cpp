// Every control of the play window in every layout case, as the window places it:
// the places and sizes of the layout table, the design sizes where the table gives none.

#include "tests/play/windowfixture.h"

#include <array>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;
using sumstack::testing::PlayWindowFixture;

namespace {

// Checks where the play window puts its controls, and which clicks close its instructions panel.
// The layout test takes a number from 0 to 5 that picks both a screen from Cases and a cell from
// each entry of Rows, so the two tables must keep the same order. It only builds the window and
// reads the controls from it. The click test instead runs a game through PlayGame, opens the panel
// and clicks inside the callback, then judges the recorded answers once the game has returned.
struct Cell {
    // These are compared with QWidget::geometry(), so left and top count from the parent widget.
    // That is how Image3 can stay at 0, 3 while Panel2 moves.
    int left, top, width, height;
    // A zero also skips the font check. label1010 is held to 9 pixels in the two 480 columns and
    // its font is not looked at in the other four.
    int fontPixels; // 0: the font is left as designed
    // Compared for BitBtn4 only, which is hidden in the partial columns and shown in the full
    // ones. In the other rows the value has no effect.
    bool shown;
};

struct Row {
    // The object name given to Find(), so it must match the name in the window exactly.
    const char* control;
    // Index 3 is 600 full, for example, where Panel2 stands at 211, 20 and measures 369 by 555. A
    // row written with fewer than six cells would still compile, its remaining cells being filled
    // with zeros.
    std::array<Cell, 6>
        cells; // 480 partial, 480 full, 600 partial, 600 full, 768 partial, 768 full
};

// clang-format off
const Row Rows[] = {
    { "Panel2", { { { 162, 10, 270, 403, 0, true }, { 182, 30, 270, 403, 0, true }, { 191, 12, 342, 517, 0, true }, { 211, 20, 369, 555, 0, true }, { 211, 30, 369, 555, 0, true }, { 323, 104, 369, 555, 0, true } } } },
    { "Image3", { { { 0, 3, 270, 399, 0, true }, { 0, 3, 270, 399, 0, true }, { 0, 3, 369, 551, 0, true }, { 0, 3, 369, 551, 0, true }, { 0, 3, 369, 551, 0, true }, { 0, 3, 369, 551, 0, true } } } },
    { "Image12", { { { 150, 2, 292, 422, 0, true }, { 170, 22, 292, 422, 0, true }, { 179, 4, 364, 536, 0, true }, { 199, 12, 394, 574, 0, true }, { 199, 22, 391, 574, 0, true }, { 311, 96, 391, 574, 0, true } } } },
    { "Panel3", { { { 32, 30, 91, 23, 0, true }, { 52, 40, 91, 23, 0, true }, { 47, 20, 91, 23, 0, true }, { 72, 40, 91, 23, 0, true }, { 72, 50, 91, 23, 0, true }, { 184, 124, 91, 23, 0, true } } } },
    { "Memo1", { { { 34, 32, 17, 9, 0, true }, { 54, 42, 17, 9, 0, true }, { 49, 22, 17, 9, 0, true }, { 74, 42, 17, 9, 0, true }, { 74, 52, 17, 9, 0, true }, { 186, 126, 17, 9, 0, true } } } },
    { "Panel5", { { { 32, 86, 91, 25, 0, true }, { 52, 96, 91, 25, 0, true }, { 47, 76, 91, 25, 0, true }, { 72, 96, 91, 25, 0, true }, { 72, 106, 91, 25, 0, true }, { 184, 180, 91, 25, 0, true } } } },
    { "Panel6", { { { 32, 124, 91, 25, 0, true }, { 52, 134, 91, 25, 0, true }, { 47, 114, 91, 25, 0, true }, { 72, 134, 91, 25, 0, true }, { 72, 144, 91, 25, 0, true }, { 184, 218, 91, 25, 0, true } } } },
    { "Panel8", { { { 32, 164, 91, 25, 0, true }, { 52, 174, 91, 25, 0, true }, { 47, 154, 91, 25, 0, true }, { 72, 174, 91, 25, 0, true }, { 72, 184, 91, 25, 0, true }, { 184, 258, 91, 25, 0, true } } } },
    { "Panel7", { { { 489, 36, 61, 19, 0, true }, { 509, 46, 61, 19, 0, true }, { 594, 26, 61, 19, 0, true }, { 634, 46, 61, 19, 0, true }, { 634, 56, 61, 19, 0, true }, { 746, 130, 61, 19, 0, true } } } },
    { "Panel1", { { { 485, 62, 73, 65, 0, true }, { 505, 72, 73, 65, 0, true }, { 588, 52, 73, 65, 0, true }, { 628, 72, 73, 65, 0, true }, { 628, 82, 73, 65, 0, true }, { 740, 156, 73, 65, 0, true } } } },
    { "Image13", { { { 469, 30, 105, 105, 0, true }, { 489, 40, 105, 105, 0, true }, { 572, 20, 105, 105, 0, true }, { 612, 40, 105, 105, 0, true }, { 612, 50, 105, 105, 0, true }, { 724, 124, 105, 105, 0, true } } } },
    { "Image1", { { { 24, 18, 113, 51, 0, true }, { 44, 28, 113, 51, 0, true }, { 39, 8, 113, 51, 0, true }, { 64, 28, 113, 51, 0, true }, { 64, 38, 113, 51, 0, true }, { 176, 112, 113, 51, 0, true } } } },
    { "Image7", { { { 24, 72, 111, 135, 0, true }, { 44, 82, 111, 135, 0, true }, { 39, 62, 111, 135, 0, true }, { 64, 82, 111, 135, 0, true }, { 64, 92, 111, 135, 0, true }, { 176, 166, 111, 135, 0, true } } } },
    { "Image5", { { { 28, 358, 105, 53, 0, true }, { 48, 363, 105, 53, 0, true }, { 43, 485, 105, 53, 0, true }, { 68, 508, 105, 53, 0, true }, { 68, 518, 105, 53, 0, true }, { 180, 592, 105, 53, 0, true } } } },
    { "Image6", { { { 475, 326, 101, 89, 0, true }, { 495, 331, 101, 89, 0, true }, { 588, 453, 101, 89, 0, true }, { 628, 476, 101, 89, 0, true }, { 628, 486, 101, 89, 0, true }, { 740, 560, 101, 89, 0, true } } } },
    { "BitBtn1", { { { 487, 372, 73, 25, 0, true }, { 505, 377, 73, 25, 0, true }, { 600, 499, 73, 25, 0, true }, { 640, 522, 73, 25, 0, true }, { 640, 532, 73, 25, 0, true }, { 752, 606, 73, 25, 0, true } } } },
    { "BitBtn2", { { { 42, 370, 73, 25, 0, true }, { 62, 375, 73, 25, 0, true }, { 57, 497, 73, 25, 0, true }, { 82, 520, 73, 25, 0, true }, { 82, 530, 73, 25, 0, true }, { 194, 604, 73, 25, 0, true } } } },
    { "BitBtn3", { { { 487, 338, 73, 25, 0, true }, { 507, 343, 73, 25, 0, true }, { 600, 465, 73, 25, 0, true }, { 640, 488, 73, 25, 0, true }, { 640, 498, 73, 25, 0, true }, { 752, 572, 73, 25, 0, true } } } },
    { "BitBtn4", { { { 1, 0, 15, 15, 0, false }, { 622, 4, 15, 15, 0, true }, { 1, 0, 15, 15, 0, false }, { 782, 3, 15, 15, 0, true }, { 1, 0, 15, 15, 0, false }, { 1003, 7, 15, 15, 0, true } } } },
    { "Panel4", { { { 195, 30, 205, 321, 0, true }, { 215, 45, 205, 321, 0, true }, { 555, 128, 205, 321, 0, true }, { 592, 148, 205, 321, 0, true }, { 592, 158, 205, 321, 0, true }, { 707, 232, 205, 321, 0, true } } } },
    { "label1009", { { { 164, 100, 265, 49, 0, true }, { 184, 100, 265, 49, 0, true }, { 230, 112, 265, 49, 0, true }, { 260, 130, 265, 49, 0, true }, { 260, 130, 265, 49, 0, true }, { 372, 214, 265, 49, 0, true } } } },
    { "label1008", { { { 194, 265, 140, 20, 0, true }, { 204, 265, 140, 20, 0, true }, { 289, 370, 140, 20, 0, true }, { 319, 388, 140, 20, 0, true }, { 319, 388, 140, 20, 0, true }, { 431, 462, 140, 20, 0, true } } } },
    { "label1010", { { { 206, 121, 185, 13, 9, true }, { 222, 120, 185, 13, 9, true }, { 270, 126, 185, 20, 0, true }, { 280, 143, 185, 20, 0, true }, { 274, 153, 185, 20, 0, true }, { 398, 227, 185, 20, 0, true } } } },
    { "label1011", { { { 182, 78, 235, 13, 11, true }, { 196, 77, 235, 13, 11, true }, { 249, 71, 235, 22, 15, true }, { 260, 84, 235, 23, 0, true }, { 260, 94, 235, 23, 0, true }, { 380, 168, 235, 23, 0, true } } } },

};
// clang-format on

struct LayoutCaseScreen {
    // Used in failure messages and as the test name suffix, so it must be unique and hold only
    // letters, digits or underscores.
    const char* name;
    // Written with the height first: 480, 640 is the 640x480 class.
    ScreenClass screen;
    ScreenMode mode;
};

// The position of a case here is its column in Rows. A new case needs a wider cells array and a
// new cell in each row, since the test range follows the size of this array.
constexpr std::array<LayoutCaseScreen, 6> Cases { {
    { "480partial", { 480, 640 }, ScreenMode::Partial },
    { "480full", { 480, 640 }, ScreenMode::Full },
    { "600partial", { 600, 800 }, ScreenMode::Partial },
    { "600full", { 600, 800 }, ScreenMode::Full },
    { "768partial", { 768, 1024 }, ScreenMode::Partial },
    { "768full", { 768, 1024 }, ScreenMode::Full },
} };

// The parameter is an index rather than a case, because the same number must select from two
// tables.
class PlayLayoutCellsTest : public PlayWindowFixture,
                            public ::testing::WithParamInterface<size_t> { };

// Each control found by its name: a control that trades places with another, or moves by
// a pixel, shows as the cell that differs.
TEST_P(PlayLayoutCellsTest, everyControlStandsInItsCell)
{
    const LayoutCaseScreen& c = Cases[GetParam()];
    Make(Operation::Adding, Language::English, c.screen, c.mode);
    // All rows are checked in one test, and the EXPECT checks let the loop go on, so a single run
    // lists each control that is out of place.
    for (const Row& row : Rows) {
        const Cell& cell = row.cells[GetParam()];
        QWidget* control = Find(row.control);
        // The pointer is used right below, so a missing control has to end the test for this case
        // here.
        ASSERT_NE(control, nullptr);
        // QRect takes left, top, width and height, the order of the cell, and equality needs all
        // four to match.
        EXPECT_EQ(control->geometry(), QRect(cell.left, cell.top, cell.width, cell.height))
            << row.control << " in " << c.name;
        // pixelSize() gives -1 for a font sized in points, so a cell with a number also requires
        // the size to have been set in pixels.
        if (cell.fontPixels) {
            EXPECT_EQ(control->font().pixelSize(), cell.fontPixels)
                << row.control << " in " << c.name;
        }
        // isHidden() tells whether the control itself was hidden. isVisible() would also depend on
        // its parents being on screen.
        if (std::string_view(row.control) == "BitBtn4") {
            EXPECT_EQ(!control->isHidden(), cell.shown) << c.name;
        }
    }
}

// Range leaves out its end, so six cases give the indexes 0 to 5.
INSTANTIATE_TEST_SUITE_P(Cases, PlayLayoutCellsTest, ::testing::Range(size_t(0), Cases.size()),
    [](const auto& info) { return std::string(Cases[info.param].name); });

struct ClickCase {
    ScreenClass screen;
    // The word "form" stands for the window itself; other values are object names for Find().
    const char* control;
    bool closes;
};

class InstructionsClickTest : public PlayWindowFixture,
                              public ::testing::WithParamInterface<ClickCase> { };

// On the 640x480 class a click on the form, the well or the next box closes the
// instructions panel, which covers the well there; on larger screens it stays open.
TEST_P(InstructionsClickTest, clickClosesThePanelOnlyOnTheSmallClass)
{
    const ClickCase& c = GetParam();
    Make(Operation::Adding, Language::English, c.screen, ScreenMode::Full);
    // Both start at the value opposite to a closing click's result, so an answer that was never
    // recorded cannot pass for one.
    bool openBefore = false;
    bool openAfter = true;
    // The lambda only records. A failing ASSERT inside it would leave the lambda and not the test,
    // so the checks wait until PlayGame has returned.
    ASSERT_TRUE(PlayGame([&] {
        window->ToggleInstructions();
        openBefore = InstructionsOpen();
        QWidget* target = std::string_view(c.control) == "form" ? window.get() : Find(c.control);
        // The point is in the target's own coordinates, just inside its top left corner.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        Pump();
        openAfter = InstructionsOpen();
        // Cleared last, so that no key flag left by the click lives on into the rest of the game.
        state.keys.Clear();
    }));
    EXPECT_TRUE(openBefore);
    EXPECT_EQ(openAfter, !c.closes);
    // Expected in all five cases, also in those where the panel stays open.
    EXPECT_EQ(state.paused, 0) << "the click resumes the game";
}

// Image3 and Image2 each appear on the small class and on a larger one with opposite results, so
// the screen class alone must make the difference.
INSTANTIATE_TEST_SUITE_P(Clicks, InstructionsClickTest,
    ::testing::Values(ClickCase { { 480, 640 }, "Image3", true },
        ClickCase { { 480, 640 }, "Image2", true }, ClickCase { { 480, 640 }, "form", true },
        ClickCase { { 600, 800 }, "Image3", false }, ClickCase { { 768, 1024 }, "Image2", false }));

} // namespace

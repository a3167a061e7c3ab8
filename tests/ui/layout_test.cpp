/*
 * Checks the layout functions of the main menu and the level chooser as plain calls, with no
 * window shown. A screen class with a mode, or a layout case that combines the two, goes in, and
 * frames, places and visibility come back; further tests cover the frame's colours and polygons
 * and the bands of the rapid selector. The expected numbers are written out instead of computed,
 * so a changed formula shows up here. The tests share only constants and one helper and can run in
 * any order. The partial frames of the main menu are expected again for the chooser's window, so
 * the two sets must change together.
 */
#include "ui/chooser/chooserlayout.h"
#include "ui/mainmenu/mainmenulayout.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::ui;

namespace {

// The height comes first here, while a Frame ends in width and height: { 480, 640 } is the screen
// whose full frame is { 0, 0, 640, 480 }.
constexpr ScreenClass Small { 480, 640 };
constexpr ScreenClass Medium { 600, 800 };
constexpr ScreenClass Large { 768, 1024 };

struct FrameCase {
    ScreenClass screen;
    ScreenMode mode;
    Frame frame; // left, top, width, height
};

class MainMenuFrameTest : public ::testing::TestWithParam<FrameCase> { };

TEST_P(MainMenuFrameTest, frameOfTheClassAndMode)
{
    const FrameCase& c = GetParam();
    EXPECT_EQ(MainMenuFrame(c.screen, c.mode), c.frame);
}

// The 1024x600 row pins the rounding: nine tenths of 1024 is 921.6 and is expected as 922, while a
// twentieth is 51.2 and is expected as 51. Top and height stay those of 800x600, because only the
// width differs.
INSTANTIATE_TEST_SUITE_P(Cases, MainMenuFrameTest,
    ::testing::Values(FrameCase { Small, ScreenMode::Partial, { 32, 14, 576, 432 } },
        FrameCase { Medium, ScreenMode::Partial, { 40, 20, 720, 540 } },
        FrameCase { Large, ScreenMode::Partial, { 128, 48, 768, 653 } },
        // A 1024x600 screen: the 600 formulas with the wider width.
        FrameCase { ScreenClass { 600, 1024 }, ScreenMode::Partial, { 51, 20, 922, 540 } },
        FrameCase { Small, ScreenMode::Full, { 0, 0, 640, 480 } },
        FrameCase { Medium, ScreenMode::Full, { 0, 0, 800, 600 } },
        FrameCase { Large, ScreenMode::Full, { 0, 0, 1024, 768 } }));

struct PlacesCase {
    LayoutCase layoutCase;
    PanelPlace panel1, panel3, panel2, panel4;
    // An empty optional is not the same as false: it expects the layout to give no value at all,
    // and a result of false would fail against it.
    std::optional<int> panel2Height;
    std::optional<bool> panel2Visible, panel2Bold, image4Visible, image5Visible, image6Visible;
};

class LayOutMainMenuTest : public ::testing::TestWithParam<PlacesCase> { };

TEST_P(LayOutMainMenuTest, panelsAndVisibilityOfTheCase)
{
    const PlacesCase& c = GetParam();
    const MainMenuPlaces p = MainMenuPlacesFor(c.layoutCase);
    EXPECT_EQ(p.panel1, c.panel1);
    EXPECT_EQ(p.panel3, c.panel3);
    EXPECT_EQ(p.panel2, c.panel2);
    EXPECT_EQ(p.panel4, c.panel4);
    EXPECT_EQ(p.panel2Height, c.panel2Height);
    EXPECT_EQ(p.panel2Visible, c.panel2Visible);
    EXPECT_EQ(p.panel2Bold, c.panel2Bold);
    EXPECT_EQ(p.image4Visible, c.image4Visible);
    EXPECT_EQ(p.image5Visible, c.image5Visible);
    EXPECT_EQ(p.image6Visible, c.image6Visible);
}

constexpr auto Keep = std::nullopt;
// Only the full 480 case gives Panel2 a height and bold type, and only the partial 480 case hides
// it. Image6 is shown in both 480 cases and hidden in the other four.
INSTANTIATE_TEST_SUITE_P(Cases, LayOutMainMenuTest,
    ::testing::Values(PlacesCase { LayoutCase::Small480Partial, { 477, 142 }, { 64, 18 },
                          { 80, 40 }, { 320, 52 }, Keep, false, Keep, false, Keep, true },
        PlacesCase { LayoutCase::Medium600Partial, { 608, 244 }, { 152, 112 }, { 72, 12 },
            { 432, 166 }, Keep, true, Keep, Keep, Keep, false },
        PlacesCase { LayoutCase::Large768Partial, { 616, 268 }, { 144, 152 }, { 80, 40 },
            { 432, 192 }, Keep, true, Keep, Keep, Keep, false },
        PlacesCase { LayoutCase::Small480Full, { 544, 188 }, { 105, 100 }, { 28, 10 }, { 379, 130 },
            89, true, true, false, true, true },
        PlacesCase { LayoutCase::Medium600Full, { 640, 276 }, { 184, 152 }, { 96, 32 },
            { 464, 200 }, Keep, true, Keep, Keep, Keep, false },
        PlacesCase { LayoutCase::Large768Full, { 746, 328 }, { 274, 212 }, { 200, 60 },
            { 562, 252 }, Keep, true, Keep, Keep, Keep, false }));

TEST(ChooserFrameRectTest, rectangleOfTheClass)
{
    // The last two numbers are the right and bottom edges, not a size. They lie 14 and 12 inside
    // the screen for the two smaller classes (640 - 14 = 626, 480 - 12 = 468) but 10 and 10 inside
    // for the large one.
    EXPECT_EQ(ChooserFrameRect(Small), (FrameRect { 12, 10, 626, 468 }));
    EXPECT_EQ(ChooserFrameRect(Medium), (FrameRect { 12, 10, 786, 588 }));
    EXPECT_EQ(ChooserFrameRect(Large), (FrameRect { 12, 10, 1014, 758 }));
}

// The chooser's table, columns 480 full, 480 partial, 600 full, 600 partial, 768 full,
// 768 partial; a negative left means hidden.
struct ChooserRow {
    ChooserControl control;
    std::array<std::pair<int, int>, 6> places;
};

TEST(LayoutChooserTest, placesOfEveryControlInEveryCase)
{
    // The order must match the pairs in each row, since both are read with the same index: index 3
    // is the partial 600 case.
    const std::array<LayoutCase, 6> columns { LayoutCase::Small480Full, LayoutCase::Small480Partial,
        LayoutCase::Medium600Full, LayoutCase::Medium600Partial, LayoutCase::Large768Full,
        LayoutCase::Large768Partial };
    // The columns are related, which helps when a number has to change: 768 full is 600 full moved
    // 100 right and 70 down in all nine rows. 768 partial is 600 full moved 10 right and 10 down,
    // except that the three buttons move only down.
    const std::array<ChooserRow, 9> rows { {
        { ChooserControl::Panel2,
            { { { 16, 66 }, { 0, 31 }, { 28, 136 }, { 8, 125 }, { 128, 206 }, { 38, 146 } } } },
        { ChooserControl::Panel1,
            { { { 222, 250 }, { 209, 290 }, { 252, 320 }, { 232, 320 }, { 352, 390 },
                { 262, 330 } } } },
        { ChooserControl::Edit1,
            { { { 289, 193 }, { 266, 193 }, { 352, 263 }, { 332, 263 }, { 452, 333 },
                { 362, 273 } } } },
        { ChooserControl::Label1,
            { { { 233, 130 }, { 216, 130 }, { 296, 200 }, { 276, 200 }, { 396, 270 },
                { 306, 210 } } } },
        { ChooserControl::Panel3,
            { { { 197, 48 }, { 164, 48 }, { 260, 100 }, { 240, 100 }, { 360, 170 },
                { 270, 110 } } } },
        { ChooserControl::Panel4,
            { { { 467, 87 }, { 405, 67 }, { 560, 160 }, { 525, 160 }, { 660, 230 },
                { 570, 170 } } } },
        { ChooserControl::BitBtn4,
            { { { 181, 374 }, { 149, 334 }, { 244, 444 }, { 219, 414 }, { 344, 514 },
                { 244, 454 } } } },
        { ChooserControl::BitBtn2,
            { { { 289, 374 }, { 257, 334 }, { 352, 444 }, { 327, 414 }, { 452, 514 },
                { 352, 454 } } } },
        { ChooserControl::BitBtn1,
            { { { 389, 374 }, { 357, 334 }, { 452, 444 }, { 427, 414 }, { 552, 514 },
                { 452, 454 } } } },
    } };
    for (const ChooserRow& row : rows)
        for (size_t i = 0; i < columns.size(); ++i) {
            const ChooserPlace place = ChooserPlaceOf(row.control, columns[i]);
            EXPECT_EQ(place.left, row.places[i].first) << int(row.control) << " column " << i;
            EXPECT_EQ(place.top, row.places[i].second) << int(row.control) << " column " << i;
            EXPECT_TRUE(place.visible);
        }
    // The "X" button exists only where the window has no title bar.
    const std::array<std::optional<std::pair<int, int>>, 6> x { std::pair { 602, 20 }, std::nullopt,
        std::pair { 763, 20 }, std::nullopt, std::pair { 991, 20 }, std::nullopt };
    for (size_t i = 0; i < columns.size(); ++i) {
        const ChooserPlace place = ChooserPlaceOf(ChooserControl::BitBtn5, columns[i]);
        EXPECT_EQ(place.visible, x[i].has_value()) << "column " << i;
        // The place is compared only where the button is shown; the check also keeps an empty
        // optional from being read.
        if (x[i])
            EXPECT_EQ(std::pair(place.left, place.top), *x[i]);
    }
}

TEST(LayoutChooserTest, windowOfEveryCase)
{
    // Unlike every computed frame below, so a result equal to it can only have been taken from
    // this argument.
    const Frame menu { 100, 50, 500, 400 };
    // Full screen: maximised; explicit size on 480 and 768, none on 600.
    EXPECT_EQ(
        ChooserWindowFor(Small, ScreenMode::Full, false, menu).frame, (Frame { 0, 0, 640, 480 }));
    // No frame is expected here, so the full flag is checked by itself in the next line.
    EXPECT_EQ(ChooserWindowFor(Medium, ScreenMode::Full, false, menu).frame, std::nullopt);
    EXPECT_TRUE(ChooserWindowFor(Medium, ScreenMode::Full, false, menu).full);
    EXPECT_EQ(
        ChooserWindowFor(Large, ScreenMode::Full, true, menu).frame, (Frame { 0, 0, 1024, 768 }));
    // Partial: the main menu's frame, or the computed size while it is maximised.
    for (const ScreenClass screen : { Small, Medium, Large }) {
        const ChooserWindow w = ChooserWindowFor(screen, ScreenMode::Partial, false, menu);
        EXPECT_FALSE(w.full);
        EXPECT_EQ(w.frame, menu);
    }
    EXPECT_EQ(ChooserWindowFor(Small, ScreenMode::Partial, true, menu).frame,
        (Frame { 32, 14, 576, 432 }));
    EXPECT_EQ(ChooserWindowFor(Medium, ScreenMode::Partial, true, menu).frame,
        (Frame { 40, 20, 720, 540 }));
    EXPECT_EQ(ChooserWindowFor(Large, ScreenMode::Partial, true, menu).frame,
        (Frame { 128, 48, 768, 653 }));
}

TEST(ChooserColoursTest, frameColoursOfEveryOperationAndScheme)
{
    struct Row {
        Operation operation;
        Rgb simpleLight, sophisticatedLight, simpleDark, sophisticatedDark;
    };
    const std::array<Row, 4> rows { {
        { Operation::Adding, { 0, 0, 193 }, { 48, 48, 136 }, { 0, 0, 0 }, { 16, 16, 56 } },
        { Operation::Subtracting, { 0, 0, 193 }, { 0, 80, 0 }, { 0, 0, 0 }, { 0, 48, 0 } },
        { Operation::Multiplying, { 255, 0, 0 }, { 158, 0, 0 }, { 0, 0, 0 }, { 110, 0, 0 } },
        { Operation::Dividing, { 255, 0, 0 }, { 120, 0, 64 }, { 0, 0, 0 }, { 88, 0, 32 } },
    } };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.operation));
        EXPECT_EQ(ChooserFrameColours(r.operation, ColourScheme::Simple).light, r.simpleLight);
        EXPECT_EQ(ChooserFrameColours(r.operation, ColourScheme::Sophisticated).light,
            r.sophisticatedLight);
        EXPECT_EQ(ChooserFrameColours(r.operation, ColourScheme::Simple).dark, r.simpleDark);
        EXPECT_EQ(ChooserFrameColours(r.operation, ColourScheme::Sophisticated).dark,
            r.sophisticatedDark);
    }
}

// Turns the points into pairs, which compare by value and which gtest can print, so a mismatch
// shows its coordinates. The order is kept, and the vector comparison then covers both order and
// number of vertices.
std::vector<std::pair<int, int>> Pairs(const std::vector<Point>& points)
{
    std::vector<std::pair<int, int>> out;
    for (const Point& p : points)
        out.emplace_back(p.x, p.y);
    return out;
}

// The frame of the 600 class, the vertices written out for left 12, top 10, right 786,
// bottom 588.
TEST(ChooserFrameTest, polygonsRunThroughTheirVertices)
{
    using P = std::pair<int, int>;
    // The band is 3 wide: the inner edge runs at 12 + 3 = 15 and 10 + 3 = 13. At the bottom left
    // and top right corners the outline goes in steps of one pixel, where the light half meets the
    // dark one.
    const std::vector<P> light { P { 12, 10 }, P { 12, 588 }, P { 13, 588 }, P { 13, 587 },
        P { 14, 587 }, P { 14, 586 }, P { 15, 586 }, P { 15, 13 }, P { 783, 13 }, P { 783, 12 },
        P { 784, 12 }, P { 784, 11 }, P { 785, 11 }, P { 785, 10 } };
    // Starts with the same five bottom-left vertices as the light polygon and repeats its six
    // top-right ones, so the halves share both stepped joints. Moving a step in one polygon means
    // moving it in the other.
    const std::vector<P> dark { P { 13, 588 }, P { 13, 587 }, P { 14, 587 }, P { 14, 586 },
        P { 15, 586 }, P { 15, 585 }, P { 783, 585 }, P { 783, 13 }, P { 783, 12 }, P { 784, 12 },
        P { 784, 11 }, P { 785, 11 }, P { 785, 10 }, P { 786, 10 }, P { 786, 588 } };
    EXPECT_EQ(Pairs(LightFramePolygon(12, 10, 786, 588)), light);
    EXPECT_EQ(Pairs(DarkFramePolygon(12, 10, 786, 588)), dark);
}

TEST(RapidSelectorTest, bandsRiseFromLevelOneAtTheFoot)
{
    // Top 212 - 8 x N, height 8; 13 for level 1 and 9 for level 20; left 69, width 20.
    EXPECT_EQ(BandOf(1).top, 204);
    EXPECT_EQ(BandOf(1).height, 13);
    EXPECT_EQ(BandOf(7).top, 156);
    EXPECT_EQ(BandOf(7).height, 8);
    // Level 20 covers y 52 to 60, and level 19 starts at 212 - 152 = 60, so row 60 lies in both
    // bands. The hits below give it to level 20 and row 61 to level 19.
    EXPECT_EQ(BandOf(20).top, 52);
    EXPECT_EQ(BandOf(20).height, 9);
    EXPECT_EQ(BandOf(12).left, 69);
    EXPECT_EQ(BandOf(12).width, 20);

    struct Hit {
        int x, y;
        std::optional<int> level;
    };
    // The far edges are exclusive: level 1 spans 204 + 13 = 217, so y 216 hits and 217 misses; x
    // runs from 69 to 88, so 68 and 89 miss.
    const std::array<Hit, 10> hits { {
        { 70, 216, 1 },
        { 70, 217, std::nullopt },
        { 80, 204, 1 },
        { 80, 203, 2 },
        { 75, 160, 7 },
        { 88, 60, 20 },
        { 88, 61, 19 },
        { 89, 160, std::nullopt },
        { 68, 160, std::nullopt },
        { 75, 51, std::nullopt },
    } };
    for (const Hit& h : hits)
        EXPECT_EQ(LevelAt(h.x, h.y), h.level) << h.x << "," << h.y;
}

} // namespace

/*
 * Checks the rules of the playing well: how a number gets its cell kind, what a fresh well holds,
 * how the floor rises, and how many obstacle rows a level gets. Cells are addressed as column 1 to
 * 9, then row, with row 1 at the top and the base floor in row 20. Tests that touch cells build
 * their own Well and call InitWell before they rely on its content, so they share no state.
 */
#include "engine/core/well.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::engine;

namespace {

struct ColourCase {
    int value;
    CellKind kind;
};

class ColourClassTest : public ::testing::TestWithParam<ColourCase> { };

// A wrong order of the divisibility tests would colour 60 as a multiple of 4 or 3.
TEST_P(ColourClassTest, kindFollowsDivisibilityOrder)
{
    EXPECT_EQ(ColourClass(GetParam().value), GetParam().kind) << GetParam().value;
}

// 12 divides by 4, 3 and 2 and must come out as 4, so that test has to precede the other two. 0
// divides by everything and lands on 5, the first test; -7 shows that a negative value can get the
// kind of 5 without being divisible by it.
INSTANTIATE_TEST_SUITE_P(Values, ColourClassTest,
    ::testing::Values(ColourCase { 60, CellKind::MultipleOf5 },
        ColourCase { 12, CellKind::MultipleOf4 }, ColourCase { 9, CellKind::MultipleOf3 },
        ColourCase { 14, CellKind::MultipleOf2 }, ColourCase { 7, CellKind::OtherNumber },
        ColourCase { 1, CellKind::OtherNumber }, ColourCase { 0, CellKind::MultipleOf5 },
        ColourCase { -7, CellKind::MultipleOf5 }, ColourCase { 999, CellKind::MultipleOf3 },
        ColourCase { 11111, CellKind::OtherNumber }));

TEST(WellTest, initWellLeavesOnlyTheBaseFloor)
{
    Well well;
    // A leftover cube makes the test fail if InitWell only adds the floor without clearing the
    // rows above.
    well.at(3, 4) = { 7, CellKind::OtherNumber };
    InitWell(well);
    for (int c = 1; c <= 9; ++c) {
        for (int r = 1; r <= 19; ++r)
            EXPECT_EQ(well.at(c, r), Cell {});
        EXPECT_EQ(well.at(c, 20), (Cell { 0, CellKind::Floor }));
    }
}

TEST(WellTest, groupingsOfKinds)
{
    for (CellKind k : { CellKind::Floor, CellKind::Obstacle, CellKind::Brick }) {
        EXPECT_TRUE(IsSolid(k));
        EXPECT_FALSE(IsNumberCube(k));
    }
    for (CellKind k : { CellKind::MultipleOf3, CellKind::MultipleOf2, CellKind::MultipleOf5,
             CellKind::MultipleOf4, CellKind::OtherNumber }) {
        EXPECT_FALSE(IsSolid(k));
        EXPECT_TRUE(IsNumberCube(k));
    }
    // Empty belongs to neither group, so one predicate can't stand in for the negation of the
    // other.
    EXPECT_FALSE(IsSolid(CellKind::Empty));
    EXPECT_FALSE(IsNumberCube(CellKind::Empty));
}

// The cube on row 19 must ride up with the well, and the new floor row takes row 19.
TEST(WellTest, raiseFloorMovesContentUpOneRow)
{
    Well well;
    InitWell(well);
    well.at(4, 19) = { 6, CellKind::MultipleOf2 };
    well.at(4, 1) = { 9, CellKind::MultipleOf3 };
    RaiseFloor(well, 1);
    EXPECT_EQ(well.at(4, 18), (Cell { 6, CellKind::MultipleOf2 }));
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(well.at(c, 19).kind, CellKind::Floor);
    EXPECT_EQ(well.at(4, 1), Cell {}); // row 1 got row 2's content; the 9 is lost
    EXPECT_EQ(well.at(4, 20).kind, CellKind::Floor);
}

TEST(WellTest, raiseFloorBeyondTheTopWritesNoRow)
{
    Well well;
    InitWell(well);
    well.at(2, 2) = { 5, CellKind::MultipleOf5 };
    // The second argument counts the raises including this one, and the new floor goes to row 20
    // minus that count. Here that is row 0, above the well, yet the content must still move up by
    // one.
    RaiseFloor(well, 20);
    EXPECT_EQ(well.at(2, 1), (Cell { 5, CellKind::MultipleOf5 }));
}

TEST(WellTest, topRowOccupiedSeesCubesAndRaisedFloor)
{
    Well well;
    InitWell(well);
    EXPECT_FALSE(TopRowOccupied(well));
    // Column 9 is the last one, so a scan that stops short of it fails here.
    well.at(9, 1) = { 3, CellKind::MultipleOf3 };
    EXPECT_TRUE(TopRowOccupied(well));
    // Clears the cube, so that only the risen floor can make the last check true.
    InitWell(well);
    for (int raised = 1; raised <= 19; ++raised)
        RaiseFloor(well, raised);
    EXPECT_TRUE(TopRowOccupied(well));
}

struct ObstacleCase {
    int level;
    std::array<int16_t, 5> relief;
    int topRow; // 20: no obstacle rows
};

class ObstacleTest : public ::testing::TestWithParam<ObstacleCase> { };

TEST_P(ObstacleTest, fillsRowsFromNineteenUp)
{
    const auto& p = GetParam();
    Well well;
    InitWell(well);
    // The result is the topmost obstacle row. With 20 the comparison below holds for no row from 1
    // to 19, so the whole area above the floor must be empty.
    EXPECT_EQ(PlaceObstacles(well, p.level, p.relief), p.topRow);
    for (int r = 1; r <= 19; ++r) {
        const CellKind expected = r >= p.topRow ? CellKind::Obstacle : CellKind::Empty;
        for (int c = 1; c <= 9; ++c)
            ASSERT_EQ(well.at(c, r).kind, expected) << "level " << p.level << " row " << r;
    }
}

// The two cases for level 44 differ only in the fourth relief value: 0 gives top row 12, which is
// eight rows, and 3 gives 15, which is five, so relief takes rows away. At level 45 a relief of 9
// leaves none.
INSTANTIATE_TEST_SUITE_P(Levels, ObstacleTest,
    ::testing::Values(ObstacleCase { 17, {}, 20 }, ObstacleCase { 18, {}, 19 },
        ObstacleCase { 20, {}, 17 }, ObstacleCase { 21, {}, 15 }, ObstacleCase { 24, {}, 15 },
        ObstacleCase { 25, { 2, 2, 2, 3, 3 }, 15 }, ObstacleCase { 30, { 0, 1, 0, 0, 0 }, 14 },
        ObstacleCase { 39, { 0, 0, 4, 0, 0 }, 17 }, ObstacleCase { 44, { 2, 2, 2, 0, 3 }, 12 },
        ObstacleCase { 44, { 2, 2, 2, 3, 3 }, 15 }, ObstacleCase { 45, { 0, 0, 0, 0, 9 }, 20 },
        ObstacleCase { 60, { 0, 0, 0, 0, 0 }, 12 }));

} // namespace

#include "tests/rules/rulesbench.h"
#include "engine/rules/stackrules.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::testing;

namespace {

enum class Outcome { Correct, Wrong, Removed, Zapped, Stays };

// One landing in column 5. `before` is the column from the landed cube down to row 19;
// `after` is the same rows once the cube has been judged.
struct StackCase {
    const char* name;
    Operation operation;
    const char* before;
    int dropStartRow;
    uint8_t lastKey;
    Outcome outcome;
    int points;
    int floorRows;
    const char* after;
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

constexpr Operation Add = Operation::Adding;
constexpr Operation Sub = Operation::Subtracting;
constexpr Operation Mul = Operation::Multiplying;
constexpr Operation Div = Operation::Dividing;
constexpr uint8_t Drop = key::Drop;
constexpr uint8_t NoKey = key::None;

// The first tone of each effect tells which rule was applied.
int FirstTone(Operation operation, Outcome outcome)
{
    switch (outcome) {
    case Outcome::Correct:
        return CorrectStackTone(operation, 1);
    case Outcome::Wrong:
        return 560;
    case Outcome::Removed:
        return 660;
    case Outcome::Zapped:
        return 510;
    case Outcome::Stays:
        break;
    }
    return 0;
}

const StackCase StackCases[] = {
    // name, operation, before, drop start, last key -> outcome, points, floor rows, after
    { "addingCorrectAfterLongDrop", Add, "7 3 4", 2, Drop, Outcome::Correct, 2, 0, ". B3 B4" },
    { "addingDropOfThreeRowsEarnsNoBonus", Add, "7 3 4", 14, Drop, Outcome::Correct, 1, 0,
        ". B3 B4" },
    { "addingDropOfFourRowsEarnsBonus", Add, "7 3 4", 13, Drop, Outcome::Correct, 2, 0, ". B3 B4" },
    { "addingSidewaysLastKeyEarnsNoBonus", Add, "7 3 4", 2, key::Left, Outcome::Correct, 1, 0,
        ". B3 B4" },
    { "addingNoKeyEarnsNoBonus", Add, "7 3 4", 2, NoKey, Outcome::Correct, 1, 0, ". B3 B4" },
    { "addingCorrectHigherUpOnBricks", Add, "9 5 4 B B", 3, Drop, Outcome::Correct, 2, 0,
        ". B5 B4 B B" },
    { "addingWrongStackRaisesFloor", Add, "8 3 4", 2, Drop, Outcome::Wrong, 0, 1, "3 4 #" },
    { "addingCubeOnBrickBaseIsNoStack", Add, "7 3 B", 2, Drop, Outcome::Stays, 0, 0, "7 3 B" },
    { "addingRow18IsNeverAStack", Add, "7 3", 2, Drop, Outcome::Stays, 0, 0, "7 3" },
    { "subtractingCorrect", Sub, "1 4 3", 2, NoKey, Outcome::Correct, 1, 0, ". B4 B3" },
    { "subtractingNegativeDifferenceIsWrong", Sub, "1 3 4", 2, NoKey, Outcome::Wrong, 0, 1,
        "3 4 #" },
    { "subtractingEqualOnLoneCubeRemoved", Sub, "5 5", 2, NoKey, Outcome::Removed, 0, 1, "5 #" },
    { "subtractingSmallerOnLoneCubeRemoved", Sub, "2 3 B", 2, NoKey, Outcome::Removed, 0, 1,
        "3 B #" },
    { "subtractingLargerOnLoneCubeStays", Sub, "6 5", 2, NoKey, Outcome::Stays, 0, 0, "6 5" },
    { "subtractingCubeOnBrickStays", Sub, "1 B", 2, NoKey, Outcome::Stays, 0, 0, "1 B" },
    { "subtractingOnFloorStays", Sub, "1", 2, NoKey, Outcome::Stays, 0, 0, "1" },
    { "multiplyingCorrect", Mul, "12 4 3", 2, NoKey, Outcome::Correct, 1, 0, ". B4 B3" },
    { "multiplyingProductIsNotTruncated", Mul, "2 331 198", 2, NoKey, Outcome::Wrong, 0, 1,
        "331 198 #" },
    { "multiplyingHasNoTwoStackRule", Mul, "5 5", 2, NoKey, Outcome::Stays, 0, 0, "5 5" },
    { "multiplyingStarCubeOnMatchingPairIsZapped", Mul, "1200 40 30", 2, Drop, Outcome::Zapped, 0,
        1, "40 30 #" },
    { "starCubeOnFloorIsZapped", Add, "1000", 2, Drop, Outcome::Zapped, 0, 1, "#" },
    { "dividingCorrect", Div, "4 12 3", 5, Drop, Outcome::Correct, 2, 0, ". B12 B3" },
    { "dividingWrong", Div, "5 12 3", 5, Drop, Outcome::Wrong, 0, 1, "12 3 #" },
    { "dividingNonMultipleOnLoneCubeRemoved", Div, "3 12", 2, NoKey, Outcome::Removed, 0, 1,
        "12 #" },
    { "dividingEqualOnLoneCubeRemoved", Div, "12 12", 2, NoKey, Outcome::Removed, 0, 1, "12 #" },
    { "dividingProperMultipleOnLoneCubeStays", Div, "24 12", 2, NoKey, Outcome::Stays, 0, 0,
        "24 12" },
    { "dividingOnZeroBottomIsWrong", Div, "5 0 0", 2, NoKey, Outcome::Wrong, 0, 1, "0 0 #" },
    { "dividingOnLoneZeroIsRemoved", Div, "5 0", 2, NoKey, Outcome::Removed, 0, 1, "0 #" },
};

class StackRuleTest : public ::testing::TestWithParam<StackCase> { };

// A fault in any rule of JudgeLanding shows here as the wrong effect, score, floor or
// column: a missed bonus, a stack judged twice, a product cut to 16 bits.
TEST_P(StackRuleTest, landingIsJudgedByTheOperationsRule)
{
    const StackCase& c = GetParam();
    RulesBench bench(c.operation);
    const int row = PutColumn(bench.level.well, 5, c.before);
    bench.PaintWell();
    const int value = bench.level.well.at(5, row).value;

    JudgeLanding(bench.engine, bench.level, 5, row, value, c.lastKey, c.dropStartRow);

    EXPECT_EQ(ColumnText(bench.level.well, 5, row), c.after);
    EXPECT_EQ(bench.state.levelScore, c.points);
    EXPECT_EQ(bench.level.raisedRows, c.floorRows);
    EXPECT_EQ(bench.level.correctStacks, c.outcome == Outcome::Correct ? 1 : 0);
    const auto& events = bench.device.Recorder().Events();
    if (c.outcome == Outcome::Stays) {
        EXPECT_TRUE(events.empty());
    } else {
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().divisor, Divisor(FirstTone(c.operation, c.outcome)));
        EXPECT_EQ(events.back().divisor, 0) << "the effect must end in silence";
    }
    // The painting follows the well: bricks, the removed cube, the raised floor.
    for (int r = 1; r <= 19; ++r) {
        const Cell& cell = bench.level.well.at(5, r);
        if (IsNumberCube(cell.kind) && cell.value == 0)
            continue; // the redraw after a raise leaves a 0 cube as it was
        EXPECT_EQ(bench.CellFace(5, r), bench.ExpectedFace(cell)) << "row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StackRuleTest, ::testing::ValuesIn(StackCases),
    [](const auto& info) { return std::string(info.param.name); });

// Products and quotients are exact; the rule table of the operations.
TEST(StackRelationTest, relationsAreExact)
{
    EXPECT_TRUE(StackCorrect(Add, 10, 6, 4));
    EXPECT_TRUE(StackCorrect(Sub, -1, 3, 4));
    EXPECT_FALSE(StackCorrect(Mul, 2, 331, 198));
    EXPECT_TRUE(StackCorrect(Mul, 999, 333, 3));
    EXPECT_TRUE(StackCorrect(Div, 4, 12, 3));
    EXPECT_FALSE(StackCorrect(Div, 3, 10, 3));
    EXPECT_TRUE(StackCorrect(Div, 0, 0, 3));
    EXPECT_FALSE(StackCorrect(Div, 7, 0, 0)) << "no number is 0 : 0";
    EXPECT_FALSE(StackCorrect(Operation::None, 10, 6, 4));
}

} // namespace

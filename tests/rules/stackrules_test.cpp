#include "engine/rules/stackrules.h"
#include "tests/rules/stackcases.h"
#include "tests/support/wellpicture.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;
using namespace sumstack::testing::stackcases;

namespace {

Verdict VerdictOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Correct:
        return Verdict::Correct;
    case Outcome::Wrong:
        return Verdict::Wrong;
    case Outcome::Removed:
        return Verdict::Removed;
    case Outcome::Zapped:
        return Verdict::Zapped;
    case Outcome::Stays:
        break;
    }
    return Verdict::Stays;
}

class StackVerdictTest : public ::testing::TestWithParam<StackCase> { };

// The verdict alone, without a renderer or a console: the rule applied, the points, the
// rows the floor rises, and the column once the verdict is settled and the floor risen.
TEST_P(StackVerdictTest, landingIsJudgedByTheOperationsRule)
{
    const StackCase& c = GetParam();
    Well well = WellFromPicture({});
    const int row = PutColumn(well, 5, c.before);
    const int value = well.at(5, row).value;
    const Well before = well;

    const LandingVerdict verdict
        = JudgeStack(c.operation, well, 5, row, value, c.lastKey, c.dropStartRow);

    EXPECT_EQ(verdict.verdict, VerdictOf(c.outcome));
    EXPECT_EQ(verdict.points, c.points);
    EXPECT_EQ(verdict.risenRows, c.floorRows);
    EXPECT_EQ(well, before) << "judging must not change the well";

    SettleStack(well, 5, row, verdict.verdict);
    for (int i = 1; i <= verdict.risenRows; ++i)
        RaiseFloor(well, i);
    EXPECT_EQ(ColumnText(well, 5, row), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, StackVerdictTest, ::testing::ValuesIn(StackCases),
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

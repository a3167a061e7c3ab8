#include "engine/game/landing.h"
#include "tests/rules/stackcases.h"
#include "tests/support/gamerig.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;
using namespace sumstack::testing::stackcases;

namespace {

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

class StackRuleTest : public ::testing::TestWithParam<StackCase> { };

// A fault in any rule of JudgeLanding shows here as the wrong effect, score, floor or
// column: a missed bonus, a stack judged twice, a product cut to 16 bits.
TEST_P(StackRuleTest, landingIsJudgedByTheOperationsRule)
{
    const StackCase& c = GetParam();
    GameRig bench(c.operation);
    const int row = PutColumn(bench.level.well, 5, c.before);
    bench.PaintWell();
    const int value = bench.level.well.at(5, row).value;

    const int points
        = JudgeLanding(bench.engine, bench.level, 5, row, value, c.lastKey, c.dropStartRow);

    EXPECT_EQ(ColumnText(bench.level.well, 5, row), c.after);
    EXPECT_EQ(points, c.points);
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

} // namespace

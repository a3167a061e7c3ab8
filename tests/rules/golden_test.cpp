#include "engine/core/random.h"
#include "engine/rules/numbers.h"
#include "tests/support/wellpicture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;

namespace {

// A regression pin, not a statement of the rules: these sequences were recorded once from
// the generator and the number rules as they stood, so that any change to the draws, their
// order or the rules that consume them shows here at once. The wells mix pairs, lone cubes,
// free bases, a brick and an obstacle; a second Dividing well has no free base left, which
// takes the search for common multiples.
struct GoldenCase {
    const char* name;
    Operation operation;
    bool crowded;
    std::vector<int> numbers;
};

Well GoldenWell(bool crowded)
{
    if (!crowded) {
        return WellFromPicture({
            ". . . . . . . . .",
            ". 12 . . . . . . .",
            ". 4 . . 9 . . . .",
            "6 2 . . 3 . . 8 .",
            "3 B 5 . X 24 . 2 B",
        });
    }
    Well well = WellFromPicture({});
    FillColumns(well, { 1, 2, 3, 4, 5, 6 }, CellKind::Brick);
    PutColumn(well, 7, "12 4");
    PutColumn(well, 8, "4");
    PutColumn(well, 9, "3");
    return well;
}

const GoldenCase GoldenCases[] = {
    { "adding", Operation::Adding, false,
        { 5, 10, 12, 9, 10, 10, 12, 10, 6, 4, 6, 2, 5, 9, 4, 9, 16, 9, 7, 6, 16, 16, 6, 9 } },
    { "subtracting", Operation::Subtracting, false,
        { 5, 6, 6, 3, 6, 6, 6, 6, 2, 4, 2, 2, 5, 3, 4, 3, 8, 3, 7, 2, 8, 8, 6, 3 } },
    { "multiplying", Operation::Multiplying, false,
        { 4, 16, 27, 18, 16, 16, 27, 16, 8, 4, 8, 2, 5, 18, 4, 18, 48, 18, 6, 8, 48, 48, 5, 18 } },
    { "dividing", Operation::Dividing, false,
        { 4, 5, 2, 4, 4, 3, 4, 2, 6, 4, 4, 4, 3, 7, 2, 6, 3, 3, 7, 4, 7, 2, 2, 4 } },
    { "dividingCrowded", Operation::Dividing, true,
        { 3, 24, 36, 24, 24, 24, 36, 12, 24, 3, 12, 3, 36, 24, 36, 24, 36, 12, 3, 3, 36, 24, 12,
            3 } },
};

class GoldenNumbersTest : public ::testing::TestWithParam<GoldenCase> { };

TEST_P(GoldenNumbersTest, seedAndWellGiveTheRecordedNumbers)
{
    const GoldenCase& c = GetParam();
    const Well well = GoldenWell(c.crowded);
    Random random(20261223);
    std::vector<int> numbers;
    for (size_t i = 0; i < c.numbers.size(); ++i)
        numbers.push_back(NextNumber(c.operation, 7, 3, well, random));
    EXPECT_EQ(numbers, c.numbers);
}

INSTANTIATE_TEST_SUITE_P(Sequences, GoldenNumbersTest, ::testing::ValuesIn(GoldenCases),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

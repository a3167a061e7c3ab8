/*
 * Checks RangeFor against a fixed table. Each row of RangeCases holds an operation, a level, the
 * number of levels played and the range expected for them, and googletest turns it into a test of
 * its own through ValuesIn. CaseName builds the test's name from the three inputs, and PrintTo
 * uses the same text in failure messages. To cover another situation, add a row; the test body
 * stays as it is.
 */
#include "engine/rules/numbers.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::engine;

namespace {

// One row of the table: the first three fields are the arguments of RangeFor, the last is the
// expected answer. The rows fill it by position, so the order of the fields matters.
struct RangeCase {
    Operation operation;
    int level;
    // Counted apart from level, because the two can differ: a game may be at level 15 with one
    // level played.
    int levelsPlayed;
    // In the table the second number is above zero in the Dividing rows and zero in the others.
    NumberRange range;
};

constexpr Operation Add = Operation::Adding;
constexpr Operation Sub = Operation::Subtracting;
constexpr Operation Mul = Operation::Multiplying;
constexpr Operation Div = Operation::Dividing;

// Gives for example "addingLevel9Played14" for { Add, 9, 14 }. Googletest wants unique names of
// letters, digits and underscores, so two rows may not share operation, level and levels played,
// even with different ranges.
std::string CaseName(const RangeCase& c)
{
    // Indexed by the numeric value of the operation without a bounds check, so the order here must
    // follow the values of Operation, with "none" at 0.
    const char* names[] = { "none", "adding", "subtracting", "multiplying", "dividing" };
    return std::string(names[int(c.operation)]) + "Level" + std::to_string(c.level) + "Played"
        + std::to_string(c.levelsPlayed);
}

// Googletest finds this through the namespace of RangeCase, so it has to stay beside the type;
// without it a failure would show the row as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << CaseName(c); }

// The rows sit on both sides of each jump. Adding from level 9 goes 112, 10, 120 at 14, 15 and 16
// levels played: 15 is an easy level, after which the climb resumes. The fall from 384 at 53 to
// 340 at 54 is expected too. Pairs such as 60 and 200, both 499, pin the ceiling.
const RangeCase RangeCases[] = {
    // Level 1, whatever was played before.
    { Add, 1, 1, { 5, 0 } },
    { Sub, 1, 7, { 5, 0 } },
    { Mul, 1, 30, { 4, 0 } },
    { Div, 1, 2, { 4, 3 } },
    // Level 2 in the first two levels played.
    { Add, 2, 1, { 5, 0 } },
    { Add, 2, 2, { 8, 0 } },
    { Sub, 2, 2, { 8, 0 } },
    { Mul, 2, 1, { 4, 0 } },
    { Mul, 2, 2, { 5, 0 } },
    { Div, 2, 1, { 4, 3 } },
    { Div, 2, 2, { 5, 3 } },
    // Level 2 later on, and levels 3 to 8, by levels played.
    { Add, 2, 3, { 12, 0 } },
    { Div, 2, 3, { 7, 5 } },
    { Add, 3, 1, { 8, 0 } },
    { Add, 3, 2, { 10, 0 } },
    { Sub, 5, 4, { 15, 0 } },
    { Add, 8, 5, { 20, 0 } },
    { Sub, 8, 6, { 25, 0 } },
    { Add, 4, 7, { 30, 0 } },
    { Sub, 4, 8, { 45, 0 } },
    { Add, 8, 40, { 45, 0 } },
    { Mul, 3, 1, { 6, 0 } },
    { Mul, 8, 4, { 9, 0 } },
    { Mul, 6, 7, { 12, 0 } },
    { Mul, 6, 9, { 13, 0 } },
    { Div, 3, 1, { 5, 4 } },
    { Div, 3, 2, { 6, 4 } },
    { Div, 7, 3, { 7, 5 } },
    { Div, 7, 6, { 10, 6 } },
    { Div, 8, 8, { 12, 7 } },
    { Div, 8, 20, { 12, 7 } },
    // Level 9 and up: the level no longer matters, only the levels played.
    { Add, 15, 1, { 10, 0 } },
    { Add, 9, 7, { 58, 0 } },
    { Add, 30, 8, { 64, 0 } },
    { Add, 9, 14, { 112, 0 } },
    { Add, 9, 15, { 10, 0 } },
    { Add, 9, 16, { 120, 0 } },
    { Add, 9, 19, { 144, 0 } },
    { Add, 9, 20, { 15, 0 } },
    { Add, 9, 21, { 152, 0 } },
    { Add, 9, 24, { 176, 0 } },
    { Add, 9, 25, { 20, 0 } },
    { Add, 9, 26, { 184, 0 } },
    { Add, 9, 29, { 208, 0 } },
    { Add, 9, 30, { 30, 0 } },
    { Add, 9, 31, { 216, 0 } },
    { Add, 9, 39, { 280, 0 } },
    { Add, 9, 40, { 40, 0 } },
    { Add, 9, 41, { 288, 0 } },
    { Add, 9, 49, { 352, 0 } },
    { Add, 9, 50, { 30, 0 } },
    { Add, 9, 51, { 360, 0 } },
    { Add, 9, 52, { 372, 0 } },
    { Add, 9, 53, { 384, 0 } },
    { Add, 9, 54, { 340, 0 } },
    { Add, 9, 55, { 360, 0 } },
    { Add, 9, 56, { 380, 0 } },
    { Add, 9, 57, { 400, 0 } },
    { Add, 9, 58, { 425, 0 } },
    { Add, 9, 59, { 450, 0 } },
    { Add, 9, 60, { 499, 0 } },
    { Add, 9, 200, { 499, 0 } },
    { Sub, 9, 1, { 10, 0 } },
    { Sub, 9, 14, { 114, 0 } },
    { Sub, 9, 15, { 10, 0 } },
    { Sub, 9, 16, { 122, 0 } },
    { Sub, 9, 24, { 186, 0 } },
    { Sub, 9, 25, { 10, 0 } },
    { Sub, 9, 26, { 194, 0 } },
    { Sub, 9, 29, { 218, 0 } },
    { Sub, 9, 30, { 10, 0 } },
    { Sub, 9, 31, { 226, 0 } },
    { Sub, 9, 34, { 250, 0 } },
    { Sub, 9, 35, { 270, 0 } },
    { Sub, 9, 39, { 390, 0 } },
    { Sub, 9, 40, { 40, 0 } },
    { Sub, 9, 41, { 440, 0 } },
    { Sub, 9, 45, { 600, 0 } },
    { Sub, 9, 46, { 650, 0 } },
    { Sub, 9, 47, { 660, 0 } },
    { Sub, 9, 49, { 675, 0 } },
    { Sub, 9, 50, { 30, 0 } },
    { Sub, 9, 51, { 680, 0 } },
    { Sub, 9, 57, { 710, 0 } },
    { Sub, 9, 58, { 720, 0 } },
    { Sub, 9, 59, { 725, 0 } },
    { Sub, 9, 60, { 25, 0 } },
    { Sub, 9, 61, { 730, 0 } },
    { Sub, 9, 63, { 740, 0 } },
    { Sub, 9, 64, { 745, 0 } },
    { Sub, 9, 99, { 745, 0 } },
    { Mul, 9, 1, { 8, 0 } },
    { Mul, 9, 7, { 20, 0 } },
    { Mul, 9, 8, { 21, 0 } },
    { Mul, 9, 9, { 22, 0 } },
    { Mul, 9, 10, { 6, 0 } },
    { Mul, 9, 11, { 23, 0 } },
    { Mul, 9, 16, { 28, 0 } },
    { Mul, 9, 17, { 29, 0 } },
    { Mul, 9, 18, { 29, 0 } },
    { Mul, 9, 19, { 30, 0 } },
    { Mul, 9, 20, { 8, 0 } },
    { Mul, 9, 21, { 31, 0 } },
    { Mul, 9, 25, { 31, 0 } },
    { Mul, 9, 29, { 31, 0 } },
    { Mul, 9, 30, { 7, 0 } },
    { Mul, 9, 40, { 8, 0 } },
    { Mul, 9, 50, { 9, 0 } },
    { Mul, 9, 60, { 2, 0 } },
    { Mul, 9, 61, { 31, 0 } },
    { Mul, 9, 70, { 31, 0 } },
    { Div, 9, 1, { 8, 4 } },
    { Div, 9, 2, { 9, 4 } },
    { Div, 9, 3, { 10, 5 } },
    { Div, 9, 10, { 17, 8 } },
    { Div, 9, 18, { 25, 12 } },
    { Div, 9, 19, { 26, 13 } },
    { Div, 9, 20, { 10, 5 } },
    { Div, 9, 21, { 28, 14 } },
    { Div, 9, 22, { 29, 14 } },
    { Div, 9, 23, { 30, 15 } },
    { Div, 9, 24, { 31, 19 } },
    { Div, 9, 30, { 10, 5 } },
    { Div, 9, 40, { 9, 4 } },
    { Div, 9, 50, { 8, 5 } },
    { Div, 9, 60, { 9, 6 } },
    { Div, 9, 70, { 10, 5 } },
    { Div, 9, 80, { 10, 4 } },
    { Div, 9, 81, { 31, 19 } },
};

class RangeTest : public ::testing::TestWithParam<RangeCase> { };

// A wrong entry makes a level far too hard or too easy (a missed easy level, a 340 in the
// wrong place, a game started at level 15 using its level instead of the levels played).
TEST_P(RangeTest, rangeFollowsLevelAndLevelsPlayed)
{
    const RangeCase& c = GetParam();
    // The ranges are compared as a whole, so a Dividing row checks both of its numbers at once.
    EXPECT_EQ(RangeFor(c.operation, c.level, c.levelsPlayed), c.range);
}

// The lambda replaces googletest's running index with the row's name, so a single row can be
// picked with a test filter and keeps its name when rows are inserted above it.
INSTANTIATE_TEST_SUITE_P(Table, RangeTest, ::testing::ValuesIn(RangeCases),
    [](const auto& info) { return CaseName(info.param); });

} // namespace

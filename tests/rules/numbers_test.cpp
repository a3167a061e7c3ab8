#include "engine/core/levelstate.h"
#include "engine/core/random.h"
#include "engine/rules/numbers.h"
#include "tests/support/wellpicture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;

namespace {

constexpr Operation Add = Operation::Adding;
constexpr Operation Sub = Operation::Subtracting;
constexpr Operation Mul = Operation::Multiplying;
constexpr Operation Div = Operation::Dividing;

struct PairCase {
    Operation operation;
    int upper;
    int lower;
    int value;
};

class PairValueTest : public ::testing::TestWithParam<PairCase> { };

// The answer offered for a pair; 11111 marks a product too large to be played.
TEST_P(PairValueTest, pairValueCompletesTheStack)
{
    const PairCase& c = GetParam();
    EXPECT_EQ(PairValue(c.operation, c.upper, c.lower), c.value) << c.upper << " over " << c.lower;
}

INSTANTIATE_TEST_SUITE_P(Values, PairValueTest,
    ::testing::Values(PairCase { Add, 6, 4, 10 }, PairCase { Sub, 7, 3, 4 },
        PairCase { Mul, 40, 30, 1200 }, PairCase { Mul, 100, 95, 11111 },
        PairCase { Mul, 90, 350, 31500 }, PairCase { Mul, 350, 90, 31500 },
        PairCase { Mul, 91, 91, 11111 }, PairCase { Mul, 10, 351, 11111 },
        PairCase { Div, 12, 3, 4 }, PairCase { Div, 8, 3, 3 }, PairCase { Div, 7, 3, 2 },
        PairCase { Div, 7, 2, 4 }, PairCase { Div, 5, 2, 2 }, PairCase { Div, 3, 12, 0 },
        PairCase { Div, 12, 0, 1000 }));

// Pairs are found column by column from the top; beyond nine they are only counted.
TEST(CollectPairsTest, scanOrderAndCountBeyondNine)
{
    Well well = WellFromPicture({
        ". . 2 . . . . . .",
        ". 5 3 . . . . . 9",
        "4 B 6 . . . . . 8",
        "1 B 7 . 6 . . . 7",
    });
    PairList pairs = CollectPairs(Add, well);
    EXPECT_EQ(pairs.count, 6);
    EXPECT_EQ(pairs.values, (std::array<int, 9> { 5, 5, 9, 13, 17, 15, 0, 0, 0 }));

    PutColumn(well, 4, "1 2 3 4 5 6 7 8 9 10 11"); // ten pairs in one column
    pairs = CollectPairs(Sub, well);
    EXPECT_EQ(pairs.count, 16);
    EXPECT_EQ(pairs.values, (std::array<int, 9> { 3, -1, -3, -1, -1, -1, -1, -1, -1 }));
}

struct AnswerCase {
    Operation operation;
    int count;
    int k;
    int entry; // one-based pair entry taken, 0 for the random number
};

class AnswerTest : public ::testing::TestWithParam<AnswerCase> { };

// The k table: a wrong row changes how often answers come, or reads a missing pair.
TEST_P(AnswerTest, drawSelectsThePairOfTheTable)
{
    const AnswerCase& c = GetParam();
    PairList pairs;
    for (int i = 0; i < 9; ++i)
        pairs.values[size_t(i)] = 101 + i;
    pairs.count = c.count;
    const std::optional<int> answer = AnswerFor(c.operation, pairs, c.k);
    if (c.entry == 0)
        EXPECT_FALSE(answer.has_value()) << "P " << c.count << ", k " << c.k;
    else
        EXPECT_EQ(answer, 100 + c.entry) << "P " << c.count << ", k " << c.k;
}

INSTANTIATE_TEST_SUITE_P(Table, AnswerTest,
    ::testing::Values(AnswerCase { Add, 1, 9, 1 }, AnswerCase { Add, 1, 8, 0 },
        AnswerCase { Add, 1, 1, 0 }, AnswerCase { Mul, 2, 8, 2 }, AnswerCase { Sub, 3, 7, 3 },
        AnswerCase { Add, 4, 6, 4 }, AnswerCase { Add, 5, 5, 5 }, AnswerCase { Add, 6, 4, 6 },
        AnswerCase { Add, 7, 3, 7 }, AnswerCase { Add, 7, 2, 0 }, AnswerCase { Add, 7, 1, 0 },
        AnswerCase { Add, 8, 2, 8 }, AnswerCase { Add, 8, 1, 8 }, AnswerCase { Add, 9, 1, 9 },
        AnswerCase { Add, 12, 1, 9 }, AnswerCase { Sub, 12, 2, 8 }, AnswerCase { Div, 1, 1, 1 },
        AnswerCase { Div, 1, 9, 1 }, AnswerCase { Div, 1, 2, 0 }, AnswerCase { Div, 4, 1, 4 },
        AnswerCase { Div, 4, 2, 0 }, AnswerCase { Div, 5, 2, 5 }, AnswerCase { Div, 7, 3, 0 },
        AnswerCase { Div, 8, 3, 7 }, AnswerCase { Div, 6, 4, 6 }, AnswerCase { Div, 5, 4, 0 },
        AnswerCase { Div, 3, 7, 3 }, AnswerCase { Div, 12, 1, 9 }, AnswerCase { Div, 12, 2, 9 }));

// An operation at a level, with a well to draw numbers for and the generator they come from.
struct NumberBench {
    NumberBench(Operation operation, int levelNumber)
        : operation(operation)
        , levelNumber(levelNumber)
    {
        InitWell(level.well);
    }
    int Next(int levelsPlayed = 1)
    {
        return NextNumber(operation, levelNumber, levelsPlayed, level.well, random);
    }
    std::map<int, int> Draws(int count, int levelsPlayed = 1)
    {
        std::map<int, int> seen;
        for (int i = 0; i < count; ++i)
            ++seen[Next(levelsPlayed)];
        return seen;
    }

    Operation operation;
    int levelNumber;
    LevelState level;
    Random random { 12345 };
};

std::set<int> Keys(const std::map<int, int>& counts)
{
    std::set<int> keys;
    for (const auto& [value, n] : counts)
        keys.insert(value);
    return keys;
}

// An empty well at level 1 gives only numbers of the range.
TEST(NextNumberTest, emptyWellAddingLevelOneGivesOneToFive)
{
    NumberBench bench(Add, 1);
    EXPECT_EQ(Keys(bench.Draws(2000)), (std::set<int> { 1, 2, 3, 4, 5 }));
}

TEST(NextNumberTest, multiplyingRandomNumbersStartAtTwo)
{
    NumberBench bench(Mul, 1);
    EXPECT_EQ(Keys(bench.Draws(2000)), (std::set<int> { 2, 3, 4, 5 }));
}

// With the seed fixed, the first draw is k = Random(9) + 1: k = 9 hands out the pair's
// answer, any other k is followed by the random number Random(R) + 1.
TEST(NextNumberTest, answerRuleFollowsTheDrawsOfTheSeed)
{
    NumberBench bench(Add, 1);
    PutColumn(bench.level.well, 5, "6 4");
    Random twin = bench.random;
    int answers = 0;
    for (int i = 0; i < 500; ++i) {
        const int k = twin.Next(9) + 1;
        const int expected = k == 9 ? 10 : twin.Next(5) + 1;
        ASSERT_EQ(bench.Next(), expected) << "draw " << i;
        answers += k == 9;
    }
    EXPECT_GT(answers, 0);
}

// One pair 6 over 4: about one cube in nine is its answer 10.
TEST(NextNumberTest, onePairIsAnsweredAboutOneTimeInNine)
{
    NumberBench bench(Add, 1);
    PutColumn(bench.level.well, 5, "6 4");
    const std::map<int, int> seen = bench.Draws(9000);
    EXPECT_EQ(Keys(seen), (std::set<int> { 1, 2, 3, 4, 5, 10 }));
    const int tens = seen.count(10) ? seen.at(10) : 0;
    EXPECT_GT(tens, 850); // expected 1000, standard deviation about 30
    EXPECT_LT(tens, 1150);
}

// A pair of 40 over 30 may be answered by a "*" cube of 1200; 100 over 95 by 11111.
TEST(NextNumberTest, multiplyingAnswersLargeProducts)
{
    for (auto [column, answer] : { std::pair { "40 30", 1200 }, std::pair { "100 95", 11111 } }) {
        NumberBench bench(Mul, 1);
        PutColumn(bench.level.well, 5, column);
        EXPECT_EQ(Keys(bench.Draws(500)), (std::set<int> { 2, 3, 4, 5, answer }));
    }
}

// Lone cubes 3 and 7, one free base, no pair: every new cube can go on either of them
// under the two-stack rule (R = 10 at level 5 in the second level played).
TEST(NextNumberTest, subtractingStaysAboveTheLoneCubes)
{
    NumberBench bench(Sub, 5);
    bench.level.well = WellFromPicture({ "3 7 . . . . . . ." });
    FillColumns(bench.level.well, { 3, 4, 5, 6, 7, 8 }, CellKind::Obstacle);
    ASSERT_EQ(RangeFor(Sub, 5, 2).r, 10);
    ASSERT_EQ(FindTops(bench.level.well).freeBases, 1);
    EXPECT_EQ(Keys(bench.Draws(500, 2)), (std::set<int> { 8, 9, 10 }));
}

// A lone cube at or above the range: the next number is one more than it.
TEST(NextNumberTest, subtractingLoneCubeAboveRangeGivesOneMore)
{
    NumberBench bench(Sub, 5);
    bench.level.well = WellFromPicture({ "3 12 . . . . . . ." });
    FillColumns(bench.level.well, { 3, 4, 5, 6, 7, 8 }, CellKind::Obstacle);
    EXPECT_EQ(Keys(bench.Draws(200, 2)), (std::set<int> { 13 }));
}

// With two free bases the number is drawn freely, also below the lone cubes.
TEST(NextNumberTest, subtractingWithTwoFreeBasesDrawsFreely)
{
    NumberBench bench(Sub, 5);
    bench.level.well = WellFromPicture({ "3 7 . . . . . . ." });
    FillColumns(bench.level.well, { 3, 4, 5, 6, 7 }, CellKind::Obstacle);
    EXPECT_EQ(Keys(bench.Draws(2000, 2)), (std::set<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
}

// No free base and fewer than six pairs: the cube must fit on two lone cubes at once.
TEST(NextNumberTest, dividingWithoutFreeBaseSeeksACommonMultiple)
{
    NumberBench bench(Div, 1);
    bench.level.well = WellFromPicture({ "3 4 . . . . . . ." });
    FillColumns(bench.level.well, { 3, 4, 5, 6, 7, 8, 9 }, CellKind::Obstacle);
    ASSERT_EQ(FindTops(bench.level.well).freeBases, 0);
    for (const auto& [value, n] : bench.Draws(500))
        EXPECT_TRUE(value % 12 == 0 || value == 1000) << value;

    // One lone cube cannot be matched twice: the search runs out at "*".
    FillColumns(bench.level.well, { 2 }, CellKind::Obstacle);
    EXPECT_EQ(Keys(bench.Draws(50)), (std::set<int> { 1000 }));
}

// One free base: a proper multiple of some lone cube (5 itself would be removed).
TEST(NextNumberTest, dividingWithOneFreeBaseSeeksAProperMultiple)
{
    NumberBench bench(Div, 1);
    bench.level.well = WellFromPicture({ "5 . . . . . . . ." });
    FillColumns(bench.level.well, { 3, 4, 5, 6, 7, 8, 9 }, CellKind::Obstacle);
    ASSERT_EQ(FindTops(bench.level.well).freeBases, 1);
    EXPECT_EQ(Keys(bench.Draws(500)), (std::set<int> { 10, 15 }));
}

// The search counts up from Random(R0 x R1) + 1 and tests only after its first step: a
// start of 10 over a lone 5 gives 15, not 10.
TEST(NextNumberTest, dividingSearchStepsBeforeItTests)
{
    NumberBench bench(Div, 1);
    bench.level.well = WellFromPicture({ "5 . . . . . . . ." });
    FillColumns(bench.level.well, { 3, 4, 5, 6, 7, 8, 9 }, CellKind::Obstacle);
    Random twin = bench.random;
    for (int i = 0; i < 200; ++i) {
        const int start = twin.Next(4 * 3) + 1;
        ASSERT_EQ(bench.Next(), start >= 10 ? 15 : 10) << "start " << start;
    }
}

// Two free bases and few lone cubes: 2 .. R1. Six lone cubes always force the search.
TEST(NextNumberTest, dividingWithFreeBases)
{
    NumberBench bench(Div, 1);
    bench.level.well = WellFromPicture({ "7 . . . . . . . ." });
    EXPECT_EQ(Keys(bench.Draws(500)), (std::set<int> { 2, 3, 4 }));

    bench.level.well = WellFromPicture({ "7 7 7 7 7 7 . . ." });
    for (const auto& [value, n] : bench.Draws(500))
        EXPECT_TRUE(value % 7 == 0 && value != 7) << value;
}

// No free base and six pairs: when the k draw gives no answer, a random pair's answer is
// taken instead, so only answers come.
TEST(NextNumberTest, dividingSixPairsWithoutFreeBaseGivesAnswersOnly)
{
    NumberBench bench(Div, 1);
    bench.level.well = WellFromPicture({
        "20 22 24 26 28 30 . . .",
        " 2  2  2  2  2  2 . . .",
    });
    FillColumns(bench.level.well, { 7, 8, 9 }, CellKind::Obstacle);
    ASSERT_EQ(CollectPairs(Div, bench.level.well).count, 6);
    ASSERT_EQ(FindTops(bench.level.well).freeBases, 0);
    EXPECT_EQ(Keys(bench.Draws(1000)), (std::set<int> { 10, 11, 12, 13, 14, 15 }));
}

// No free base and more than nine pairs: every draw is answered. With more than nine pairs
// only the nine recorded answers can come; nothing is read beyond them.
TEST(NextNumberTest, dividingManyPairsWithoutFreeBaseGivesRecordedAnswers)
{
    NumberBench bench(Div, 1);
    bench.level.well = WellFromPicture({});
    PutColumn(bench.level.well, 1, "2048 1024 512 256 128 64 32 16 8 4 2");
    FillColumns(bench.level.well, { 2, 3, 4, 5, 6, 7, 8, 9 }, CellKind::Obstacle);
    ASSERT_EQ(CollectPairs(Div, bench.level.well).count, 10);
    ASSERT_EQ(FindTops(bench.level.well).freeBases, 0);
    EXPECT_EQ(Keys(bench.Draws(500)), (std::set<int> { 2 }));
}

} // namespace

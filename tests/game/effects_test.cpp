#include "engine/game/landing.h"
#include "tests/support/gamerig.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;

namespace {

struct ToneCase {
    const char* name;
    Operation operation;
    std::vector<int> tones;
};

void PrintTo(const ToneCase& c, std::ostream* os) { *os << c.name; }

// Lands `top` on the column picture below it in column 5 and judges it.
void Land(GameRig& bench, const char* column)
{
    const int row = PutColumn(bench.level.well, 5, column);
    JudgeLanding(
        bench.engine, bench.level, 5, row, bench.level.well.at(5, row).value, key::None, row);
}

std::vector<uint64_t> Times(const std::vector<ToneEvent>& events)
{
    std::vector<uint64_t> at;
    for (const ToneEvent& e : events)
        at.push_back(e.at);
    return at;
}

class CorrectStackToneTest : public ::testing::TestWithParam<ToneCase> { };

// A wrong rounding of round(170 i / 6) or a missing seventh step in Multiplying shows here.
TEST_P(CorrectStackToneTest, tonesRiseAsTheTableSays)
{
    const ToneCase& c = GetParam();
    GameRig bench(c.operation);
    const char* stacks[] = { "", "7 3 4", "1 4 3", "12 4 3", "4 12 3" };
    Land(bench, stacks[int(c.operation)]);
    ASSERT_EQ(bench.level.correctStacks, 1);

    std::vector<int> expected = c.tones;
    expected.push_back(0);
    EXPECT_EQ(RecordedDivisors(bench.device.Recorder().Events()), Divisors(expected));
    std::vector<uint64_t> times;
    for (size_t i = 0; i < c.tones.size(); ++i)
        times.push_back(i);
    times.push_back(c.tones.size()); // the silence after the last 1 ms step
    EXPECT_EQ(Times(bench.device.Recorder().Events()), times);
}

INSTANTIATE_TEST_SUITE_P(Operations, CorrectStackToneTest,
    ::testing::Values(ToneCase { "adding", Operation::Adding, { 295, 320, 345, 370, 395, 420 } },
        ToneCase { "subtracting", Operation::Subtracting, { 295, 320, 345, 370, 395, 420 } },
        ToneCase { "multiplying", Operation::Multiplying, { 295, 320, 345, 370, 395, 420, 445 } },
        ToneCase { "dividing", Operation::Dividing, { 278, 307, 335, 363, 392, 420 } }),
    [](const auto& info) { return std::string(info.param.name); });

// Adding keeps its effect free of window messages; the others handle them at every step.
TEST(EffectTest, correctStackHandlesMessagesExceptInAdding)
{
    for (Operation op : { Operation::Adding, Operation::Subtracting, Operation::Dividing }) {
        GameRig bench(op);
        std::vector<size_t> tonesSeen;
        bench.device.OnMessages(
            [&] { tonesSeen.push_back(bench.device.Recorder().Events().size()); });
        Land(bench,
            op == Operation::Adding         ? "7 3 4"
                : op == Operation::Dividing ? "4 12 3"
                                            : "1 4 3");
        const std::vector<size_t> expected = op == Operation::Adding
            ? std::vector<size_t> {}
            : std::vector<size_t> { 1, 2, 3, 4, 5, 6 };
        EXPECT_EQ(tonesSeen, expected) << int(op);
    }
}

// On a slow machine only the sixth step waits; the whole effect then takes 1 ms.
TEST(EffectTest, slowMachineKeepsOnlyTheSixthDelay)
{
    GameRig bench(Operation::Multiplying);
    bench.state.slowMachine = 1;
    Land(bench, "12 4 3");
    EXPECT_EQ(Times(bench.device.Recorder().Events()),
        (std::vector<uint64_t> { 0, 0, 0, 0, 0, 0, 1, 1 }));
}

// The bricks appear at the third step and the top cube goes at the sixth.
TEST(EffectTest, bricksAppearAtStepThreeAndTopGoesAtStepSix)
{
    GameRig bench(Operation::Subtracting);
    const int row = PutColumn(bench.level.well, 5, "1 4 3");
    bench.PaintWell();
    const Rgb brick = PlateFor(CellKind::Brick, bench.state.colourScheme).face;
    std::vector<std::pair<bool, bool>> seen; // (bottom is a brick, top is erased) per step
    bench.device.OnMessages([&] {
        seen.emplace_back(bench.CellFace(5, row + 2) == brick, bench.CellFace(5, row) == Rgb {});
    });
    JudgeLanding(bench.engine, bench.level, 5, row, 1, key::None, row);
    const std::vector<std::pair<bool, bool>> expected { { false, false }, { false, false },
        { true, false }, { true, false }, { true, false }, { true, true } };
    EXPECT_EQ(seen, expected);
}

struct LateCase {
    const char* name;
    TimeOfDay start;
    int64_t shiftMs; // the clock jumps this far at the first step
    bool disturbed;
};

void PrintTo(const LateCase& c, std::ostream* os) { *os << c.name; }

class LateEffectTest : public ::testing::TestWithParam<LateCase> { };

// The correct-stack effect that ran over 0.8 s must make the floor rise at the next chance,
// also when midnight fell inside it; a reading across midnight must not look negative.
TEST_P(LateEffectTest, effectOverEightyHundredthsDisturbsTiming)
{
    const LateCase& c = GetParam();
    GameRig bench(Operation::Subtracting, c.start);
    bool shifted = false;
    bench.device.OnMessages([&] {
        if (!shifted)
            bench.device.ShiftTimeOfDay(c.shiftMs);
        shifted = true;
    });
    Land(bench, "1 4 3");
    ASSERT_EQ(bench.level.correctStacks, 1);
    EXPECT_EQ(bench.state.timingDisturbed, c.disturbed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Clock, LateEffectTest,
    ::testing::Values(LateCase { "onTime", { 10, 0, 0, 0 }, 0, false },
        LateCase { "eightyHundredthsIsNotLate", { 10, 0, 0, 0 }, 790, false },
        LateCase { "eightyOneHundredthsIsLate", { 10, 0, 0, 0 }, 800, true },
        LateCase { "lateAcrossTheHour", { 10, 59, 59, 500 }, 900, true },
        LateCase { "lateAcrossMidnight", { 23, 59, 59, 500 }, 900, true },
        LateCase { "onTimeAcrossMidnight", { 23, 59, 59, 998 }, 0, false }),
    [](const auto& info) { return std::string(info.param.name); });

// The wrong-stack tones fall 560 .. 200 Hz, 1 ms apart; the window is served at step 3,
// except in Dividing.
TEST(EffectTest, wrongStackTonesAndMessages)
{
    const std::vector<int> falling { 560, 520, 480, 440, 400, 360, 320, 280, 240, 200, 0 };
    for (Operation op : { Operation::Adding, Operation::Dividing }) {
        GameRig bench(op);
        std::vector<size_t> tonesSeen;
        bench.device.OnMessages(
            [&] { tonesSeen.push_back(bench.device.Recorder().Events().size()); });
        Land(bench, op == Operation::Adding ? "8 3 4" : "5 12 3");
        EXPECT_EQ(RecordedDivisors(bench.device.Recorder().Events()), Divisors(falling));
        EXPECT_EQ(Times(bench.device.Recorder().Events()),
            (std::vector<uint64_t> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
        EXPECT_EQ(tonesSeen,
            op == Operation::Dividing ? std::vector<size_t> {} : std::vector<size_t> { 2 });
    }
}

TEST(EffectTest, slowMachineWrongStackWaitsOnlyAtStepThree)
{
    GameRig bench(Operation::Adding);
    bench.state.slowMachine = 1;
    Land(bench, "8 3 4");
    EXPECT_EQ(Times(bench.device.Recorder().Events()),
        (std::vector<uint64_t> { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1 }));
}

TEST(EffectTest, twoStackRemovalTones)
{
    GameRig bench(Operation::Subtracting);
    Land(bench, "5 5");
    EXPECT_EQ(RecordedDivisors(bench.device.Recorder().Events()),
        Divisors({ 660, 620, 580, 540, 500, 460, 420, 380, 340, 300, 0 }));
    EXPECT_EQ(Times(bench.device.Recorder().Events()),
        (std::vector<uint64_t> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
}

// The zap alternates rising and falling tones, pauses in silence, ends on two high tones.
TEST(EffectTest, zapTones)
{
    GameRig bench(Operation::Adding);
    Land(bench, "1200 3 4");
    EXPECT_EQ(RecordedDivisors(bench.device.Recorder().Events()),
        Divisors({ 510, 890, 520, 880, 530, 870, 540, 860, 550, 850, 0, 910, 920, 0 }));
    EXPECT_EQ(Times(bench.device.Recorder().Events()),
        (std::vector<uint64_t> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 12 }));
    EXPECT_EQ(bench.level.correctStacks, 0);
}

// With sound effects off no tone is played, but every sequence still ends the speaker.
TEST(EffectTest, effectsOffPlayOnlySilence)
{
    GameRig bench(Operation::Adding);
    bench.state.soundEffectsOn = 0;
    Land(bench, "8 3 4");
    EXPECT_EQ(RecordedDivisors(bench.device.Recorder().Events()), Divisors({ 0 }));
    EXPECT_EQ(bench.level.raisedRows, 1);
}

} // namespace

// The panels during play and where the level loop processes messages, as recorded
// sequences: Level, Score and Still at every new cube, the next box, the floor rise's
// tones and redraw, the erases before a redraw, and the length of a fall step.

#include "engine/game/game.h"
#include "tests/game/trace.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;

namespace {

struct LoopRig {
    LoopRig()
    {
        rig.state.screenClass = { 600, 800 };
        rig.state.screenMode = ScreenMode::Full;
        rig.Deadline(120000);
    }
    GameRig rig;
    Trace trace { rig };
};

std::string Cube(int column, int row, int value)
{
    return "text well " + std::to_string(41 * (column - 1) + 3) + ","
        + std::to_string(29 * (row - 1) + 5) + " '  " + std::to_string(value) + "' 12";
}

// The black fill of a cell of the large well; row 19 reaches down to 551.
std::string Erase(int column, int row)
{
    const int x0 = 41 * (column - 1);
    const int y0 = 29 * (row - 1);
    const int y1 = row == 19 ? 551 : y0 + 28;
    return "fill well " + std::to_string(x0) + "," + std::to_string(y0) + " "
        + std::to_string(x0 + 40) + "," + std::to_string(y1) + " #000000";
}

// The raised floor's plate in row 19 of the large well, Simple colours.
const std::vector<std::string> FloorRow19 { "fill well 0,522 368,551 #C0C0C0",
    "fill well 2,524 366,549 #FF0000" };

// At every new cube the panels show the level, the score with the earlier levels'
// points, and the stacks still needed, between the processing of messages the cycle
// makes; a correct stack counts down Still and up Score at the next cube.
TEST(PanelsTest, levelScoreAndStillAtEveryNewCube)
{
    LoopRig r;
    r.rig.state.totalScore = 40;
    int cubes = 0;
    bool wasLanded = true;
    r.rig.device.OnMessages([&] {
        LevelState* level = r.rig.Level();
        if (!level)
            return;
        if (cubes == 0 && level->well.at(5, 19).kind == CellKind::Empty) {
            level->well.at(5, 19) = { 3, ColourClass(3) };
            level->well.at(5, 18) = { 2, ColourClass(2) };
            level->next = { 5, ColourClass(5) };
        }
        if (wasLanded && !level->landed && ++cubes == 2)
            r.rig.state.keys.escape = 1;
        wasLanded = level->landed;
        if (cubes >= 1)
            level->next = { 6, ColourClass(6) };
    });
    r.rig.PlayOneLevel(3);
    std::vector<std::string> expected { "pump", "pump", "caption Panel5 'Level: 3'",
        "caption Panel6 'Score: 40'", "pump", "caption Panel8 '    Still: 15'",
        "caption BitBtn1 '&Pause'", "wait" };
    for (int row = 2; row <= 17; ++row) {
        for (const char* line : { "pump", "pump", "wait" })
            expected.push_back(line);
    }
    for (const char* line : { "pump", "caption Panel5 'Level: 3'", "caption Panel6 'Score: 41'",
             "pump", "caption Panel8 '    Still: 14'", "wait", "pump" })
        expected.push_back(line);
    EXPECT_TRUE(SameLines(r.trace.Steps({ "pump", "wait", "caption" }), expected));
}

// The next box shows the cube that enters after the falling one.
TEST(PanelsTest, nextBoxShowsTheCubeAfterTheFallingOne)
{
    LoopRig r;
    int cubes = 0;
    bool wasLanded = true;
    r.rig.device.OnMessages([&] {
        const LevelState* level = r.rig.Level();
        if (!level)
            return;
        if (wasLanded && !level->landed && ++cubes <= 8)
            r.rig.state.keys.drop = 1;
        wasLanded = level->landed;
        if (cubes > 8)
            r.rig.state.keys.escape = 1;
    });
    r.rig.PlayOneLevel(1);
    // The number in the next box, and the one of each cube as it enters at (5, 1).
    std::vector<std::string> shown, entered;
    for (const std::string& line : r.trace.Steps({ "text" })) {
        const std::string number = line.substr(line.find('\''));
        if (line.rfind("text next 18,25 ", 0) == 0)
            shown.push_back(number);
        else if (line.rfind("text well 167,5 ", 0) == 0)
            entered.push_back(number);
    }
    ASSERT_GE(entered.size(), 8u);
    ASSERT_GE(shown.size(), entered.size());
    bool differs = false;
    for (size_t i = 0; i + 1 < entered.size(); ++i) {
        EXPECT_EQ(shown[i], entered[i + 1]) << "cube " << i + 1;
        differs = differs || shown[i] != entered[i];
    }
    EXPECT_TRUE(differs) << "the numbers never changed; the check could not fail";
}

struct RiseCase {
    const char* name;
    Operation operation;
    uint8_t slowMachine;
    bool pumpAtThirdTone; // a slow machine processes messages after the third tone
    bool pumpAfterTones; // Multiplying processes messages once more before the rise
};

class FallingRiseTest : public ::testing::TestWithParam<RiseCase> { };

// A floor rise while the cube falls: the cube is erased at the third of the falling
// tones, the tones stop, and the raised floor is drawn; messages are processed between
// them only where the operation and the machine ask for it.
TEST_P(FallingRiseTest, tonesEraseAndRedrawInOrder)
{
    const RiseCase& c = GetParam();
    LoopRig r;
    r.rig.state.operation = c.operation;
    r.rig.state.slowMachine = c.slowMachine;
    bool disturbed = false;
    r.rig.device.OnMessages([&] {
        LevelState* level = r.rig.Level();
        if (!level || level->landed)
            return;
        if (!disturbed && level->falling.row == 3) {
            disturbed = true;
            r.trace.Mark("late");
            r.rig.state.timingDisturbed = 1;
        } else if (disturbed && level->raisedRows == 1) {
            r.rig.state.keys.escape = 1;
        }
    });
    r.rig.PlayOneLevel(1);
    std::vector<std::string> expected { "# late" };
    for (int i = 1; i <= 10; ++i) {
        if (i == 3)
            expected.push_back(Erase(5, 3));
        expected.push_back(ToneLine(400 - 20 * i));
        if (i == 3 && c.pumpAtThirdTone)
            expected.push_back("pump");
    }
    expected.push_back("silence");
    if (c.pumpAfterTones)
        expected.push_back("pump");
    expected.insert(expected.end(), FloorRow19.begin(), FloorRow19.end());
    expected.push_back("pump");
    EXPECT_TRUE(SameLines(
        From(r.trace.Steps({ "pump", "tone", "silence", "fill well" }), "# late", expected.size()),
        expected));
}

INSTANTIATE_TEST_SUITE_P(Operations, FallingRiseTest,
    ::testing::Values(RiseCase { "adding", Operation::Adding, 0, false, false },
        RiseCase { "subtractingSlow", Operation::Subtracting, 1, true, false },
        RiseCase { "multiplying", Operation::Multiplying, 0, false, true },
        RiseCase { "multiplyingSlow", Operation::Multiplying, 1, true, true },
        RiseCase { "dividing", Operation::Dividing, 0, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

struct EraseCase {
    const char* name;
    Operation operation;
    int under; // the lone cube in row 19, 0 for none
    int value; // the landing cube
    std::vector<std::string> steps; // from the first tone after the landing
};

class EraseBeforeRedrawTest : public ::testing::TestWithParam<EraseCase> { };

// A cube taken away at landing is erased in its place before the well moves up and is
// redrawn; the redraw paints only what stands in the well, so the erase must be seen.
TEST_P(EraseBeforeRedrawTest, removedCubeIsErasedBeforeTheRise)
{
    const EraseCase& c = GetParam();
    LoopRig r;
    r.rig.state.operation = c.operation;
    int cubes = 0;
    bool wasLanded = true;
    r.rig.device.OnMessages([&] {
        LevelState* level = r.rig.Level();
        if (!level)
            return;
        if (cubes == 0) {
            if (c.under)
                level->well.at(5, 19) = { int16_t(c.under), ColourClass(c.under) };
            level->next = { int16_t(c.value), ColourClass(c.value) };
        }
        if (wasLanded && !level->landed) {
            if (++cubes == 1) {
                r.trace.Mark("dropped");
                r.rig.state.keys.drop = 1;
            } else {
                r.rig.state.keys.escape = 1;
            }
        }
        wasLanded = level->landed;
    });
    r.rig.PlayOneLevel(1);
    const auto steps = r.trace.Steps({ "tone", "silence", "fill well" });
    EXPECT_TRUE(
        SameLines(From(From(steps, "# dropped"), c.steps.front(), c.steps.size()), c.steps));
}

std::vector<std::string> ZapSteps()
{
    std::vector<std::string> s;
    for (int i = 1; i <= 5; ++i) {
        s.push_back(ToneLine(500 + 10 * i));
        s.push_back(ToneLine(900 - 10 * i));
    }
    s.push_back("silence");
    s.push_back(ToneLine(910));
    s.push_back(ToneLine(920));
    s.push_back(Erase(5, 19));
    s.push_back("silence");
    s.insert(s.end(), FloorRow19.begin(), FloorRow19.end());
    return s;
}

std::vector<std::string> TwoStackSteps()
{
    // The 3 in row 18 goes; the 5 under it moves up into its place and is drawn there.
    std::vector<std::string> s { Erase(5, 18) };
    for (int i = 1; i <= 10; ++i)
        s.push_back(ToneLine(700 - 40 * i));
    s.push_back("silence");
    s.push_back("fill well 164,493 204,521 #FFFFFF");
    s.push_back("fill well 166,495 202,519 #FF00FF");
    s.insert(s.end(), FloorRow19.begin(), FloorRow19.end());
    return s;
}

INSTANTIATE_TEST_SUITE_P(Landings, EraseBeforeRedrawTest,
    ::testing::Values(EraseCase { "zappedStar", Operation::Adding, 0, 1200, ZapSteps() },
        EraseCase { "twoStackRule", Operation::Subtracting, 5, 3, TwoStackSteps() }),
    [](const auto& info) { return std::string(info.param.name); });

// A fall step ends at the first clock reading whose hundredths since the step began,
// times ten, exceed the fall delay less 24 ms; the readings are the milliseconds rounded
// to hundredths. On the virtual clock every step's length follows exactly.
uint64_t StepLength(uint64_t start, int delay)
{
    const auto hundredths = [](uint64_t ms) { return int64_t((ms + 5) / 10); };
    uint64_t end = start;
    while ((hundredths(end) - hundredths(start)) * 10 <= delay - 24)
        ++end;
    return end - start;
}

struct StepCase {
    int level;
    int delay;
};

class FallStepTest : public ::testing::TestWithParam<StepCase> { };

TEST_P(FallStepTest, stepEndsWhereTheClockPassesTheDelay)
{
    const StepCase& c = GetParam();
    LoopRig r;
    r.rig.device.OnMessages([&] {
        const LevelState* level = r.rig.Level();
        if (level && !level->landed && level->falling.row == 12)
            r.rig.state.keys.escape = 1;
    });
    r.rig.PlayOneLevel(c.level);
    std::vector<uint64_t> starts;
    for (const Trace::Entry& e : r.trace.Entries()) {
        if (e.text == "wait")
            starts.push_back(e.at);
    }
    const std::vector<uint64_t> lengths = r.trace.WaitLengths();
    ASSERT_GE(lengths.size(), 11u);
    for (size_t i = 0; i + 1 < lengths.size(); ++i)
        EXPECT_EQ(lengths[i], StepLength(starts[i], c.delay))
            << "step " << i << " from " << starts[i];
    EXPECT_EQ(r.rig.state.timingDisturbed, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FallStepTest,
    ::testing::Values(StepCase { 1, 1000 }, StepCase { 7, 400 }, StepCase { 20, 108 }),
    [](const auto& info) { return "level" + std::to_string(info.param.level); });

// Single waits from chosen start times, with the lengths worked out by hand.
TEST(FallStepTest, lengthsFromChosenStarts)
{
    struct Case {
        uint64_t start;
        int16_t delay;
        uint64_t length;
    };
    for (const Case& c : { Case { 0, 1000, 975 }, Case { 3, 1000, 972 }, Case { 5, 1000, 980 },
             Case { 0, 108, 85 }, Case { 7, 108, 88 }, Case { 0, 75, 55 }, Case { 0, 74, 75 } }) {
        GameRig rig;
        rig.device.SleepUntil(uint32_t(c.start));
        rig.console.StepWait(c.delay);
        EXPECT_EQ(rig.device.Now() - c.start, c.length) << c.start << " " << c.delay;
        EXPECT_EQ(rig.state.timingDisturbed, 0);
    }
}

} // namespace

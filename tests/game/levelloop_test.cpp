#include "engine/game/game.h"
#include "tests/support/gamerig.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;

namespace {

struct FallDelayCase {
    int level;
    int16_t delay;
};

class FallDelayTest : public ::testing::TestWithParam<FallDelayCase> { };

// The nominal length of a fall step; a wrong entry makes a level too fast or too slow.
TEST_P(FallDelayTest, shortensWithTheLevel)
{
    EXPECT_EQ(FallDelay(GetParam().level), GetParam().delay);
}

INSTANTIATE_TEST_SUITE_P(Levels, FallDelayTest,
    ::testing::Values(FallDelayCase { 1, 1000 }, FallDelayCase { 2, 800 }, FallDelayCase { 3, 600 },
        FallDelayCase { 4, 550 }, FallDelayCase { 5, 500 }, FallDelayCase { 6, 450 },
        FallDelayCase { 7, 400 }, FallDelayCase { 8, 390 }, FallDelayCase { 9, 370 },
        FallDelayCase { 10, 360 }, FallDelayCase { 11, 320 }, FallDelayCase { 12, 300 },
        FallDelayCase { 13, 260 }, FallDelayCase { 14, 220 }, FallDelayCase { 15, 180 },
        FallDelayCase { 16, 140 }, FallDelayCase { 17, 120 }, FallDelayCase { 18, 110 },
        FallDelayCase { 19, 110 }, FallDelayCase { 20, 108 }, FallDelayCase { 21, 108 },
        FallDelayCase { 80, 108 }),
    [](const auto& info) { return "level" + std::to_string(info.param.level); });

// Arranges the well once, while the level starts and before the first cube.
class Arranger {
public:
    explicit Arranger(std::function<void(Well&)> arrange)
        : m_arrange(std::move(arrange))
    {
    }
    void Run(GameRig& rig)
    {
        if (!m_done && rig.Level()) {
            m_arrange(rig.Level()->well);
            m_done = true;
        }
    }

private:
    std::function<void(Well&)> m_arrange;
    bool m_done = false;
};

// A cube falls one row per fall step without keys: level 1 takes a second a row (the wait
// ends up to 24 ms early, at the clock's hundredths).
TEST(FallTest, levelOneFallsOneRowPerSecond)
{
    GameRig rig;
    rig.Deadline(120000);
    std::vector<std::pair<int, uint64_t>> rows; // first time each row was seen
    rig.device.OnMessages([&] {
        const LevelState* level = rig.Level();
        if (!level || level->landed)
            return;
        if (rows.empty() || rows.back().first != level->falling.row)
            rows.emplace_back(level->falling.row, rig.device.Now());
        if (level->falling.row == 6)
            rig.state.keys.escape = 1;
    });
    rig.PlayOneLevel(1);
    ASSERT_GE(rows.size(), 5u);
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first, rows[i - 1].first + 1);
        EXPECT_GE(rows[i].second - rows[i - 1].second, 975u);
        EXPECT_LE(rows[i].second - rows[i - 1].second, 1000u);
    }
    EXPECT_EQ(rig.state.abortGame, 1);
}

// A drop falls to the first occupied cell at once and remembers where it began. A fault
// would lose the long-drop point or make the drop wait.
TEST(FallTest, dropFromRowTwoEndsInRowNineteen)
{
    GameRig rig;
    rig.Deadline(120000);
    bool dropped = false;
    bool checked = false;
    int value = 0;
    uint64_t pressedAt = 0;
    uint64_t landedAt = 0;
    Cell landed;
    int dropStartRow = 0;
    rig.device.OnMessages([&] {
        const LevelState* level = rig.Level();
        if (!level)
            return;
        if (!dropped && !level->landed && level->falling.row == 2) {
            value = level->falling.value;
            rig.state.keys.drop = 1;
            pressedAt = rig.device.Now();
            dropped = true;
        } else if (dropped && level->landed && !checked) {
            checked = true;
            landed = level->well.at(5, 19);
            dropStartRow = level->dropStartRow;
            landedAt = rig.device.Now();
            rig.state.keys.escape = 1;
        }
    });
    rig.PlayOneLevel(1);
    ASSERT_TRUE(checked);
    EXPECT_EQ(landed.value, value);
    EXPECT_EQ(dropStartRow, 2);
    EXPECT_EQ(landedAt, pressedAt) << "the drop waited between rows";
}

// After a sideways move the cube waits one fall step in its new column; a drop pressed
// during that wait drops it from there at once. A fault would let the cube fall on at
// once after every move, or lose the drop.
TEST(FallTest, dropDuringTheWaitAfterAMoveDropsAtOnce)
{
    GameRig rig;
    rig.Deadline(120000);
    enum { Start, Moved, DropPressed, Done } step = Start;
    uint64_t movedAt = 0;
    uint64_t landedAt = 0;
    int landedColumn = 0;
    int dropStartRow = 0;
    rig.device.OnMessages([&] {
        const LevelState* level = rig.Level();
        if (!level)
            return;
        if (step == Start && !level->landed && level->falling.row == 3) {
            rig.state.keys.right = 1;
            step = Moved;
        } else if (step == Moved && level->falling.column == 6 && !rig.state.keys.Any()) {
            movedAt = rig.device.Now();
            rig.device.After(500, [&rig] { rig.state.keys.drop = 1; });
            step = DropPressed;
        } else if (step == DropPressed && level->landed) {
            landedAt = rig.device.Now();
            landedColumn = level->falling.column;
            dropStartRow = level->dropStartRow;
            rig.state.keys.escape = 1;
            step = Done;
        }
    });
    rig.PlayOneLevel(1);
    ASSERT_EQ(step, Done);
    EXPECT_EQ(landedColumn, 6);
    EXPECT_EQ(dropStartRow, 3) << "the cube fell on before the wait ended";
    EXPECT_EQ(landedAt - movedAt, 500u);
}

struct BlockedCase {
    const char* name;
    int blockedColumn; // the cube stands in this column when the blocked key comes
    uint8_t key;
    std::function<void(Well&)> arrange;
};

class SidewaysBlockedTest : public ::testing::TestWithParam<BlockedCase> { };

// A sideways key against the wall or a neighbour uses the key and leaves the cube where it
// is. A fault would push the cube through the wall or into another cube.
TEST_P(SidewaysBlockedTest, usesTheKeyAndStays)
{
    const BlockedCase& c = GetParam();
    GameRig rig;
    rig.Deadline(120000);
    Arranger arranger(c.arrange);
    auto keys = MakePlayer(rig);
    bool blockedPressed = false;
    bool keyUsed = false;
    int columnAfter = 0;
    int landedColumn = 0;
    rig.device.OnMessages([&] {
        arranger.Run(rig);
        const LevelState* level = rig.Level();
        if (!level)
            return;
        if (level->landed) {
            if (blockedPressed && landedColumn == 0) {
                landedColumn = level->falling.column;
                rig.state.keys.escape = 1;
            }
            return;
        }
        const FallingCube& cube = level->falling;
        if (!blockedPressed) {
            if (cube.column > c.blockedColumn)
                keys.Press(key::Left);
            else if (cube.column < c.blockedColumn)
                keys.Press(key::Right);
            else if (cube.column == c.blockedColumn && cube.row >= 2 && keys.Press(c.key))
                blockedPressed = true;
        } else if (!keyUsed && !rig.state.keys.Any()) {
            keyUsed = true;
            columnAfter = cube.column;
        }
    });
    rig.PlayOneLevel(1);
    ASSERT_TRUE(keyUsed);
    EXPECT_EQ(columnAfter, c.blockedColumn);
    EXPECT_EQ(landedColumn, c.blockedColumn);
}

INSTANTIATE_TEST_SUITE_P(Obstructions, SidewaysBlockedTest,
    ::testing::Values(BlockedCase { "leftWall", 1, key::Left, [](Well&) {} },
        BlockedCase { "rightWall", 9, key::Right, [](Well&) {} },
        BlockedCase { "neighbour", 5, key::Left,
            [](Well& well) {
                for (int r = 2; r < WellRows; ++r)
                    well.at(4, r) = { 0, CellKind::Brick };
            } }),
    [](const auto& info) { return std::string(info.param.name); });

// A cube that cannot leave row 1 lands there, and the game ends before another cube
// enters. A fault would let cubes pile up above the well.
TEST(CubeCycleTest, cubeThatCannotFallEndsTheGameBeforeTheNextCube)
{
    GameRig rig;
    rig.Deadline(120000);
    Arranger arranger([](Well& well) {
        well.at(5, 2) = { 3, ColourClass(3) };
        for (int r = 3; r < WellRows; ++r)
            well.at(5, r) = { 0, CellKind::Brick };
    });
    int cubes = 0;
    bool wasLanded = true;
    Cell topCell;
    rig.device.OnMessages([&] {
        arranger.Run(rig);
        const LevelState* level = rig.Level();
        if (level && wasLanded && !level->landed)
            ++cubes;
        if (level)
            wasLanded = level->landed;
        if (rig.surface.IsVisible(Control::GameOverLabel)) {
            topCell = level->well.at(5, 1);
            rig.state.keys.other = 1;
        }
    });
    rig.PlayOneLevel(1);
    EXPECT_EQ(rig.state.gameOver, 1);
    EXPECT_EQ(cubes, 1);
    EXPECT_NE(topCell.kind, CellKind::Empty);
    EXPECT_EQ(rig.surface.GameOverMark(), 3);
    EXPECT_EQ(rig.state.abortGame, 0);
}

// A pause makes the step run late: the floor rises one row while the cube is in the air,
// and the cube moves up with the well. A fault would leave pauses free of cost or drop
// the cube into the new floor row.
TEST(FloorRiseTest, pauseRaisesTheFloorUnderTheFallingCube)
{
    GameRig rig;
    rig.state.operation = Operation::Subtracting;
    rig.Deadline(120000);
    bool paused = false;
    std::vector<std::pair<int, int>> seen; // (row, raised rows) while the cube falls
    Cell landedCell;
    int value = 0;
    rig.device.OnMessages([&] {
        const LevelState* level = rig.Level();
        if (!level)
            return;
        if (!level->landed) {
            value = level->falling.value;
            seen.emplace_back(level->falling.row, level->raisedRows);
            if (!paused && level->falling.row == 5) {
                paused = true;
                rig.state.paused = 1;
                rig.device.After(3000, [&rig] { rig.state.paused = 0; });
            }
        } else if (paused && landedCell.kind == CellKind::Empty) {
            landedCell = level->well.at(5, 18);
            rig.state.keys.escape = 1;
        }
    });
    rig.PlayOneLevel(1);
    ASSERT_TRUE(paused);
    auto firstRaised = std::find_if(seen.begin(), seen.end(), [](auto s) { return s.second == 1; });
    ASSERT_NE(firstRaised, seen.end()) << "no floor rise while the cube fell";
    ASSERT_NE(firstRaised, seen.begin());
    EXPECT_EQ(firstRaised->first, 4) << "the cube did not move up with the well";
    EXPECT_EQ(std::prev(firstRaised)->first, 5);
    EXPECT_EQ(landedCell.value, value) << "the cube rests on the raised floor";
    EXPECT_EQ(rig.state.timingDisturbed, 0);
}

struct LoneLandingCase {
    const char* name;
    Operation operation;
    int lone;
    int cube;
    int raisedAtLanding;
};

class LoneCubeLandingTest : public ::testing::TestWithParam<LoneLandingCase> { };

// A late step is paid for at landing only on a solid cell, and in Adding and Multiplying
// also on a number cube standing on one. In Subtracting and Dividing the flag then waits
// for the next falling cube. A fault would raise the floor twice or never.
TEST_P(LoneCubeLandingTest, landingOnALoneCubeRaisesByOperation)
{
    const LoneLandingCase& c = GetParam();
    GameRig rig;
    rig.state.operation = c.operation;
    rig.Deadline(120000);
    Arranger arranger([&c](Well& well) {
        well.at(5, 19) = { int16_t(c.lone), ColourClass(c.lone) };
    });
    int cubes = 0;
    bool wasLanded = true;
    int raisedAfterLanding = -1;
    uint8_t flagAfterLanding = 0;
    Cell landedOn;
    int raisedWhileSecondFell = -1;
    rig.device.OnMessages([&] {
        arranger.Run(rig);
        LevelState* level = rig.Level();
        if (!level)
            return;
        if (wasLanded && !level->landed)
            ++cubes;
        wasLanded = level->landed;
        if (cubes == 1 && !level->landed) {
            level->falling.value = int16_t(c.cube);
            level->falling.kind = ColourClass(c.cube);
            if (level->falling.row == 18)
                rig.state.timingDisturbed = 1;
        } else if (cubes == 1 && level->landed && raisedAfterLanding < 0) {
            raisedAfterLanding = level->raisedRows;
            flagAfterLanding = rig.state.timingDisturbed;
            landedOn = level->well.at(5, 19 - level->raisedRows);
        } else if (cubes == 2 && !level->landed && level->falling.row >= 3) {
            raisedWhileSecondFell = level->raisedRows;
            rig.state.keys.escape = 1;
        }
    });
    rig.PlayOneLevel(1);
    EXPECT_EQ(landedOn.value, c.lone);
    EXPECT_EQ(raisedAfterLanding, c.raisedAtLanding);
    EXPECT_EQ(flagAfterLanding, c.raisedAtLanding ? 0 : 1);
    EXPECT_EQ(raisedWhileSecondFell, 1) << "the floor did not rise at the next chance";
}

INSTANTIATE_TEST_SUITE_P(Operations, LoneCubeLandingTest,
    ::testing::Values(LoneLandingCase { "adding", Operation::Adding, 1, 6, 1 },
        LoneLandingCase { "subtracting", Operation::Subtracting, 1, 6, 0 },
        LoneLandingCase { "multiplying", Operation::Multiplying, 2, 6, 1 },
        LoneLandingCase { "dividing", Operation::Dividing, 2, 6, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// A "*" cube that lands in the top row while a floor rise is due is pushed out of the well
// by the rise; the cube under it, now in row 1, is not judged in its place and the game
// ends. Judging it would zap the wrong cube and let the game go on.
TEST(FloorRiseTest, cubePushedOutOfTheTopIsNotJudged)
{
    GameRig rig;
    rig.state.operation = Operation::Multiplying;
    rig.Deadline(120000);
    Arranger arranger([](Well& well) {
        well.at(5, 2) = { 3, ColourClass(3) };
        for (int r = 3; r < WellRows; ++r)
            well.at(5, r) = { 0, CellKind::Brick };
    });
    int raised = -1;
    rig.device.OnMessages([&] {
        arranger.Run(rig);
        LevelState* level = rig.Level();
        if (level && !level->landed) {
            level->falling.value = 1200;
            level->falling.kind = ColourClass(1200);
            rig.state.timingDisturbed = 1;
        }
        if (rig.surface.IsVisible(Control::GameOverLabel)) {
            raised = level->raisedRows;
            rig.state.keys.other = 1;
        }
    });
    rig.PlayOneLevel(1);
    EXPECT_EQ(rig.state.gameOver, 1);
    EXPECT_EQ(raised, 1);
}

struct NewCubeCase {
    Operation operation;
    bool messagesBeforeFirstWait;
};

class NewCubeMessagesTest : public ::testing::TestWithParam<NewCubeCase> { };

// Only Adding draws a new cube and waits without handling messages in between.
TEST_P(NewCubeMessagesTest, messagesBetweenDrawingAndTheFirstWait)
{
    GameRig rig;
    rig.state.operation = GetParam().operation;
    rig.Deadline(120000);
    int waits = 0;
    int waitsAtEntry = -1;
    bool seenBeforeWait = false;
    rig.console.SetFocusHook([&] { ++waits; });
    rig.device.OnMessages([&] {
        const LevelState* level = rig.Level();
        if (!level)
            return;
        if (level->landed) {
            waitsAtEntry = waits;
        } else if (waitsAtEntry >= 0) {
            seenBeforeWait = waits == waitsAtEntry;
            rig.state.keys.escape = 1;
            waitsAtEntry = -1;
        }
    });
    rig.PlayOneLevel(1);
    EXPECT_EQ(seenBeforeWait, GetParam().messagesBeforeFirstWait);
}

INSTANTIATE_TEST_SUITE_P(Operations, NewCubeMessagesTest,
    ::testing::Values(NewCubeCase { Operation::Adding, false },
        NewCubeCase { Operation::Subtracting, true }, NewCubeCase { Operation::Multiplying, true },
        NewCubeCase { Operation::Dividing, true }));

struct RiseTonesCase {
    const char* name;
    uint8_t slowMachine;
    std::array<int, 10> offsets; // ms after the first tone
};

class FloorRiseTonesTest : public ::testing::TestWithParam<RiseTonesCase> { };

// A floor rise while the cube falls sounds 380 down to 200 Hz, a millisecond apart (on a
// slow machine only the third tone is followed by a pause), then silence.
TEST_P(FloorRiseTonesTest, fallingTonesBeforeTheRise)
{
    GameRig rig;
    rig.state.slowMachine = GetParam().slowMachine;
    rig.Deadline(120000);
    bool disturbed = false;
    rig.device.OnMessages([&] {
        const LevelState* level = rig.Level();
        if (!level || level->landed)
            return;
        if (!disturbed && level->falling.row == 3) {
            disturbed = true;
            rig.state.timingDisturbed = 1;
        } else if (disturbed && level->raisedRows == 1) {
            rig.state.keys.escape = 1;
        }
    });
    rig.PlayOneLevel(1);
    const auto& events = rig.device.Recorder().Events();
    const auto first = std::find_if(events.begin(), events.end(),
        [](const ToneEvent& e) { return e.divisor == uint16_t(1193181 / 380); });
    ASSERT_GE(std::distance(first, events.end()), 11);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(first[i].divisor, uint16_t(1193181 / (380 - 20 * i))) << i;
        EXPECT_EQ(first[i].at - first->at, uint64_t(GetParam().offsets[i])) << i;
    }
    EXPECT_EQ(first[10].divisor, 0);
}

INSTANTIATE_TEST_SUITE_P(Machines, FloorRiseTonesTest,
    ::testing::Values(RiseTonesCase { "normal", 0, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
        RiseTonesCase { "slowMachine", 1, { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1 } }),
    [](const auto& info) { return std::string(info.param.name); });

// An exit from the play window during a fall step ends the level by the end of that step,
// before the cube lands.
TEST(CubeCycleTest, exitDuringAFallStepEndsTheLevelBeforeTheCubeLands)
{
    GameRig rig;
    rig.device.At(2500, [&rig] {
        rig.state.exitRequested = 1;
        rig.state.abortGame = 1;
    });
    bool landed = false;
    rig.device.OnMessages([&] {
        landed = landed || (rig.Level() && rig.Level()->well.at(5, 19).kind != CellKind::Empty);
    });
    rig.PlayOneLevel(1);
    EXPECT_LT(rig.device.Now(), 2500u + 1000u);
    EXPECT_FALSE(landed);
    EXPECT_EQ(rig.state.gameOver, 0);
}

// A level asked to start after the game was aborted does nothing at all.
TEST(CubeCycleTest, abortedGameStartsNoLevel)
{
    GameRig rig;
    rig.state.abortGame = 1;
    rig.state.levelScore = 42;
    rig.state.timingDisturbed = 1;
    rig.PlayOneLevel(1);
    EXPECT_EQ(rig.state.levelScore, 42);
    EXPECT_EQ(rig.state.timingDisturbed, 1);
    EXPECT_TRUE(rig.surface.Events().empty());
    EXPECT_EQ(rig.device.Now(), 0u);
}

// The numbers of a level depend on the clock at its start only: the generator is seeded
// again whatever it was before.
TEST(CubeCycleTest, levelStartReseedsTheNumbersFromTheClock)
{
    const auto firstCubes = [](uint32_t previousSeed, TimeOfDay start) {
        GameRig rig(start);
        rig.random.Seed(previousSeed);
        rig.Deadline(600000);
        std::vector<int> values;
        bool wasLanded = true;
        rig.device.OnMessages([&] {
            const LevelState* level = rig.Level();
            if (!level)
                return;
            if (wasLanded && !level->landed)
                values.push_back(level->falling.value);
            wasLanded = level->landed;
            if (values.size() == 12)
                rig.state.keys.escape = 1;
        });
        rig.PlayOneLevel(1);
        return values;
    };
    const auto a = firstCubes(1, { 10, 0, 0, 0 });
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(firstCubes(999, { 10, 0, 0, 0 }), a);
    EXPECT_NE(firstCubes(1, { 11, 22, 33, 440 }), a);
}

} // namespace

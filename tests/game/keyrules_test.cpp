// The level loop's key rules as recorded sequences: which key is read where, when the
// cube waits, and where the window's messages are processed, compared with the steps the
// loop is made of.

#include "engine/game/game.h"
#include "tests/game/trace.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;

namespace {

// The number written on a one-digit cube at (column, row) of the large well: columns start
// 41 pixels apart, rows 29; the text stands 3 right and 5 down in the cell.
std::string Cube(int column, int row, int value = 7)
{
    return "text well " + std::to_string(41 * (column - 1) + 3) + ","
        + std::to_string(29 * (row - 1) + 5) + " '  " + std::to_string(value) + "' 12";
}

const std::vector<std::string> LoopLines { "pump", "wait", "text well", "caption" };

// A rig playing level 1 of Adding on the large full-screen well, every cube a 7 unless a
// test says otherwise.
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

void AllSevens(LevelState& level) { level.next = NextCube { 7, ColourClass(7) }; }

struct DrainCase {
    const char* name;
    std::string keys; // pressed at the processings from the wait in row 3 on
    std::vector<std::string> steps;
};

class DrainTest : public ::testing::TestWithParam<DrainCase> { };

// A cube walled in by bricks left and right: the sideways keys it gets are read and used
// up. While a step is pending, further sideways keys are read and dropped until none is
// left; an Escape read among them ends the game at once; and a step taken with a key
// already pending does not wait.
TEST_P(DrainTest, sidewaysKeysWhileAStepIsPending)
{
    const DrainCase& c = GetParam();
    LoopRig r;
    PumpScript script(c.keys);
    bool arranged = false;
    r.rig.device.OnMessages([&] {
        LevelState* level = r.rig.Level();
        if (!level)
            return;
        if (!arranged) {
            arranged = true;
            for (int row = 2; row < WellRows; ++row) {
                level->well.at(4, row) = { 0, CellKind::Brick };
                level->well.at(6, row) = { 0, CellKind::Brick };
            }
        }
        AllSevens(*level);
        if (!script.Started() && !level->landed && level->falling.row == 3) {
            r.trace.Mark("keys");
            script.Start();
        }
        script.Step(r.rig.state);
    });
    r.rig.PlayOneLevel(1);
    EXPECT_TRUE(SameLines(From(r.trace.Steps(LoopLines), "# keys"), c.steps));
    EXPECT_EQ(r.rig.state.abortGame, 1);
    EXPECT_EQ(r.rig.state.exitRequested, 0) << "the game ran into the test's deadline";
}

INSTANTIATE_TEST_SUITE_P(Keys, DrainTest,
    ::testing::Values(DrainCase { "drainedUntilNoneIsLeft", "L.LL...E",
                          { "# keys", "pump", "pump", "pump", "pump", "pump", Cube(5, 4), "pump",
                              "wait", "pump" } },
        DrainCase { "noWaitWithAKeyPending", "L.L.L....E",
            { "# keys", "pump", "pump", "pump", Cube(5, 4), "pump", "pump", "pump", "pump",
                Cube(5, 5), "pump", "wait", "pump" } },
        DrainCase { "escapeReadWhileDraining", "L.E", { "# keys", "pump", "pump" } }),
    [](const auto& info) { return std::string(info.param.name); });

struct MoveCase {
    const char* name;
    std::string keys;
    int column; // where the cube falls on
    bool pumpBeforeWait; // only a move to the left processes messages before its wait
};

class MoveTest : public ::testing::TestWithParam<MoveCase> { };

// A sideways move waits one fall step in the new column; a key other than the drop read
// after that wait is used up and leaves no trace, so the cube falls on with plain steps.
TEST_P(MoveTest, moveWaitsOneStepAndUsesUpTheNextKey)
{
    const MoveCase& c = GetParam();
    LoopRig r;
    PumpScript script(c.keys);
    bool escaped = false;
    r.rig.device.OnMessages([&] {
        LevelState* level = r.rig.Level();
        if (!level)
            return;
        AllSevens(*level);
        if (!script.Started() && !level->landed && level->falling.row == 3) {
            r.trace.Mark("keys");
            script.Start();
        }
        script.Step(r.rig.state);
        if (!escaped && !level->landed && level->falling.row == 6) {
            escaped = true;
            r.trace.Mark("escape");
            r.rig.state.keys.escape = 1;
        }
    });
    r.rig.PlayOneLevel(1);
    std::vector<std::string> expected { "# keys", "pump", Cube(c.column, 3) };
    if (c.pumpBeforeWait)
        expected.push_back("pump");
    for (const std::string& line : { std::string("wait"), std::string("pump"), std::string("pump"),
             Cube(c.column, 4), std::string("wait"), std::string("pump"), std::string("pump"),
             Cube(c.column, 5), std::string("wait"), std::string("pump"), std::string("pump"),
             Cube(c.column, 6), std::string("wait"), std::string("# escape"), std::string("pump") })
        expected.push_back(line);
    EXPECT_TRUE(SameLines(From(r.trace.Steps(LoopLines), "# keys"), expected));
    EXPECT_EQ(r.rig.state.abortGame, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, MoveTest,
    ::testing::Values(MoveCase { "leftThenRight", "L.R", 4, true },
        MoveCase { "rightThenLeft", "R.L", 6, false },
        MoveCase { "rightThenEscapeIsLost", "R.E", 6, false }),
    [](const auto& info) { return std::string(info.param.name); });

// The last key is forgotten when a new cube enters: a cube that was not dropped earns no
// long-drop point, however far the cube before it was dropped, and falls with plain steps.
TEST(LastKeyTest, newCubeForgetsTheDropOfTheCubeBefore)
{
    LoopRig r;
    int cubes = 0;
    bool wasLanded = true;
    bool dropped = false;
    r.rig.device.OnMessages([&] {
        LevelState* level = r.rig.Level();
        if (!level)
            return;
        if (cubes == 0 && level->well.at(5, 19).kind == CellKind::Empty) {
            level->well.at(5, 19) = { 3, ColourClass(3) };
            level->next = { 2, ColourClass(2) };
        }
        if (wasLanded && !level->landed) {
            ++cubes;
            r.trace.Mark("cube " + std::to_string(cubes));
            if (cubes == 3)
                r.rig.state.keys.escape = 1;
        }
        wasLanded = level->landed;
        if (cubes == 1) {
            level->next = { 5, ColourClass(5) };
            if (!dropped && !level->landed && level->falling.row == 2) {
                dropped = true;
                r.rig.state.keys.drop = 1;
            }
        } else if (cubes == 2) {
            level->next = { 9, ColourClass(9) };
        }
    });
    r.rig.PlayOneLevel(1);

    // 5 on 2 over 3: one point for the stack, none for a drop.
    EXPECT_EQ(r.rig.state.levelScore, 1);
    std::vector<std::string> expected { "# cube 2" };
    for (int row = 2; row <= 17; ++row) {
        for (const std::string& line :
            { std::string("pump"), std::string("pump"), Cube(5, row, 5), std::string("wait") })
            expected.push_back(line);
    }
    for (const std::string& line : { std::string("pump"), std::string("caption Panel5 'Level: 1'"),
             std::string("caption Panel6 'Score:  1'"), std::string("pump"),
             std::string("caption Panel8 '    Still: 14'"), Cube(5, 1, 9), std::string("wait"),
             std::string("# cube 3"), std::string("pump") })
        expected.push_back(line);
    EXPECT_TRUE(SameLines(From(r.trace.Steps(LoopLines), "# cube 2"), expected));
}

} // namespace

#include "engine/game/game.h"
#include "tests/support/gamerig.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;

namespace {

struct ReliefCase {
    int startLevel;
    std::array<int16_t, 5> relief;
};

class StartingLevelReliefTest : public ::testing::TestWithParam<ReliefCase> { };

// A game keeps the obstacle relief only in the counters its starting level earns, counts
// its first level as level played 1, and an Escape in the first level still advances the
// level. A fault would change the obstacle rows of every high level.
TEST_P(StartingLevelReliefTest, reliefFollowsTheStartingLevel)
{
    GameRig rig;
    rig.Deadline(600000);
    rig.state.level = int16_t(GetParam().startLevel);
    rig.state.obstacleRelief = { 9, 9, 9, 9, 9 };
    rig.state.levelsPlayed = 7;
    rig.state.timingDisturbed = 1;
    std::array<int16_t, 5> relief {};
    int levelsPlayed = 0;
    int timingDisturbed = -1;
    rig.device.OnMessages([&] {
        if (rig.Level() && levelsPlayed == 0) {
            relief = rig.state.obstacleRelief;
            levelsPlayed = rig.state.levelsPlayed;
            timingDisturbed = rig.state.timingDisturbed;
            rig.state.keys.escape = 1;
        }
    });
    RunGame(rig.engine);
    EXPECT_EQ(relief, GetParam().relief);
    EXPECT_EQ(levelsPlayed, 1);
    EXPECT_EQ(timingDisturbed, 0);
    EXPECT_EQ(rig.state.level, GetParam().startLevel + 1);
    EXPECT_EQ(rig.state.gameOver, 0);
    EXPECT_EQ(rig.state.abortGame, 1);
    EXPECT_EQ(rig.state.levelScore, 0);
}

INSTANTIATE_TEST_SUITE_P(StartingLevels, StartingLevelReliefTest,
    ::testing::Values(ReliefCase { 11, { 0, 0, 0, 0, 0 } }, ReliefCase { 12, { 2, 0, 0, 0, 0 } },
        ReliefCase { 13, { 2, 2, 0, 0, 0 } }, ReliefCase { 14, { 2, 2, 2, 0, 0 } },
        ReliefCase { 15, { 2, 2, 2, 3, 0 } }, ReliefCase { 16, { 2, 2, 2, 3, 3 } },
        ReliefCase { 20, { 2, 2, 2, 3, 3 } }, ReliefCase { 1, { 0, 0, 0, 0, 0 } }),
    [](const auto& info) { return "level" + std::to_string(info.param.startLevel); });

// What the level looked like when its fifteenth stack was made.
struct LevelEndSnapshot {
    int levelScore = -1;
    int emptyRows = -1;
    int raisedRows = -1;
};

void Snapshot(const GameRig& rig, LevelEndSnapshot& snapshot)
{
    const LevelState* level = rig.Level();
    if (level && level->correctStacks >= 15) {
        snapshot.levelScore = level->score;
        snapshot.emptyRows = CountEmptyRows(level->well);
        snapshot.raisedRows = level->raisedRows;
    }
}

// A player who builds only correct stacks finishes level 20 after 15 of them and is paid
// the empty rows and, within a minute, the full bonus of 100. A fault anywhere in the
// cube cycle (steering, landing, judging, the level end) breaks this.
TEST(WholeLevelTest, correctStacksFinishTheLevelWithTheBonus)
{
    GameRig rig;
    rig.Deadline(600000);
    auto builder = MakePlayer(rig);
    LevelEndSnapshot end;
    rig.device.OnMessages([&] {
        builder.Steer();
        Snapshot(rig, end);
    });
    rig.PlayOneLevel(20);

    ASSERT_GE(end.levelScore, 15) << "the level did not end by its stacks";
    EXPECT_EQ(rig.state.gameOver, 0);
    EXPECT_EQ(rig.state.abortGame, 0);
    EXPECT_EQ(end.raisedRows, 0) << "the player made a wrong stack";
    const int seconds = LevelSeconds(rig.state.levelClockStart, rig.state.levelClockEnd);
    ASSERT_LE(seconds, 60);
    EXPECT_EQ(rig.state.levelScore, end.levelScore + end.emptyRows + 100);
    EXPECT_EQ(rig.surface.Caption(Control::BonusLabel), "100 points bonus");
    EXPECT_EQ(
        rig.surface.Caption(Control::ScorePanel), "Score: " + std::to_string(rig.state.levelScore));
    EXPECT_EQ(rig.surface.Caption(Control::StillPanel), "    Still: 0");
}

// A player who never touches a key loses in the first level: the game-over sequence runs,
// the level is not advanced and the level's points are the final score.
TEST(WholeGameTest, passivePlayerLosesInTheFirstLevel)
{
    GameRig rig;
    rig.Deadline(3600000);
    int pointsAtGameOver = -1;
    rig.device.OnMessages([&] {
        if (rig.surface.IsVisible(Control::GameOverLabel) && pointsAtGameOver < 0 && rig.Level()) {
            pointsAtGameOver = rig.Level()->score;
            rig.state.keys.other = 1;
        }
    });
    rig.state.level = 3;
    RunGame(rig.engine);
    EXPECT_EQ(rig.state.gameOver, 1);
    EXPECT_EQ(rig.state.abortGame, 0);
    EXPECT_EQ(rig.state.level, 3);
    EXPECT_EQ(rig.state.levelsPlayed, 1);
    EXPECT_EQ(rig.state.levelScore, pointsAtGameOver);
    EXPECT_EQ(rig.surface.GameOverMark(), 3);
    EXPECT_EQ(rig.surface.Caption(Control::GameOverLabel), "Game Over");
    EXPECT_EQ(rig.device.Recorder().Events().back().divisor, 0);
}

// Escape in the third level ends the game there: the level counts as passed and its
// points so far are part of the final score. A fault would cost the player the points or
// the level reached.
TEST(WholeGameTest, escapeInTheThirdLevelKeepsItsPoints)
{
    GameRig rig;
    rig.Deadline(3600000);
    auto builder = MakePlayer(rig);
    int totalBeforeThird = -1;
    int scoreAtEscape = -1;
    rig.device.OnMessages([&] {
        const LevelState* level = rig.Level();
        if (scoreAtEscape >= 0 || !level)
            return;
        if (rig.state.levelsPlayed == 3 && level->correctStacks >= 2 && !level->landed
            && level->falling.row <= 2 && !rig.state.keys.Any()) {
            totalBeforeThird = rig.state.totalScore;
            scoreAtEscape = rig.state.totalScore + level->score;
            rig.state.keys.escape = 1;
            return;
        }
        builder.Steer();
    });
    rig.state.level = 20;
    RunGame(rig.engine);
    ASSERT_GE(scoreAtEscape, 0) << "the player did not reach the third level";
    EXPECT_EQ(rig.state.level, 23);
    EXPECT_EQ(rig.state.levelsPlayed, 3);
    EXPECT_EQ(rig.state.gameOver, 0);
    EXPECT_EQ(rig.state.levelScore, scoreAtEscape);
    EXPECT_GE(rig.state.levelScore, totalBeforeThird + 2);
    EXPECT_GE(totalBeforeThird, 2 * (15 + 100)) << "two levels with their bonuses";
    EXPECT_EQ(rig.device.Recorder().Events().back().divisor, 0);
}

} // namespace

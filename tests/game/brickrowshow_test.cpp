#include "engine/game/landing.h"
#include "tests/support/gamerig.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;

namespace {

std::string Row(const Well& well, int row)
{
    std::string text;
    for (int c = 1; c <= WellColumns; ++c)
        text += (c > 1 ? " " : "") + TokenOf(well.at(c, row));
    return text;
}

// The painted face of every cell must follow the well after rows were moved.
void ExpectPaintedAsWell(const GameRig& bench)
{
    for (int c = 1; c <= WellColumns; ++c) {
        for (int r = 1; r <= 19; ++r)
            EXPECT_EQ(bench.CellFace(c, r), bench.ExpectedFace(bench.level.well.at(c, r)))
                << "cell " << c << ", " << r;
    }
}

// Nine brick pairs on the floor: the two rows go, everything above comes down two rows;
// a wrong start row or shift would leave bricks behind or lose the cubes above.
TEST(BrickRowsTest, nineBrickPairsAtTheBottomRemoveTwoRows)
{
    GameRig bench(Operation::Adding);
    bench.level.well = WellFromPicture({
        "6 . . . . . . . .",
        "5 7 . . . . . . 2",
        "B1 B B B B B B B B",
        "B2 B B B B B B B B",
    });
    bench.PaintWell();
    int16_t levelScore = 5;

    levelScore = int16_t(ClearBrickRows(bench.engine, 5, 100, 0, levelScore, bench.level.well));

    EXPECT_EQ(levelScore, 13);
    EXPECT_EQ(Row(bench.level.well, 19), "5 7 . . . . . . 2");
    EXPECT_EQ(Row(bench.level.well, 18), "6 . . . . . . . .");
    for (int r = 1; r <= 17; ++r)
        EXPECT_EQ(Row(bench.level.well, r), ". . . . . . . . .") << "row " << r;
    ExpectPaintedAsWell(bench);
    EXPECT_EQ(bench.surface.Caption(Control::ScorePanel), "Score: 113");
}

// The count-up: eight rising tones 450 .. 800 Hz, 30 ms each, each ended in silence.
TEST(BrickRowsTest, removedRowCountsTheScoreUpWithTones)
{
    for (uint8_t slow : { 0, 1 }) {
        GameRig bench(Operation::Adding);
        bench.state.slowMachine = slow;
        bench.level.well = WellFromPicture({ "B B B B B B B B B", "B B B B B B B B B" });
        int16_t levelScore = 0;
        levelScore = int16_t(ClearBrickRows(bench.engine, 1, 0, 0, levelScore, bench.level.well));

        std::vector<int> hz;
        std::vector<uint64_t> times;
        const uint64_t step = slow ? 3 : 30;
        for (int k = 1; k <= 8; ++k) {
            hz.insert(hz.end(), { 400 + 50 * k, 0 });
            times.insert(times.end(), { (k - 1) * step, k * step });
        }
        hz.push_back(0);
        times.push_back(8 * step);
        EXPECT_EQ(RecordedDivisors(bench.device.Recorder().Events()), Divisors(hz));
        std::vector<uint64_t> recorded;
        for (const ToneEvent& e : bench.device.Recorder().Events())
            recorded.push_back(e.at);
        EXPECT_EQ(recorded, times) << "slow machine " << int(slow);
    }
}

// Marks carry over from row to row: once all nine columns held a pair, every further row
// scanned adds 8 points, here the moved-down row and the obstacle row under it. Only the
// full brick row is removed and counted up.
TEST(BrickRowsTest, marksCarryOverToTheRowsBelow)
{
    GameRig bench(Operation::Adding);
    bench.level.well = WellFromPicture({
        "4 . . . . . . . .",
        "B B B B B B B B B",
        "B B B B B B B B B",
        "X X X X X X X X X",
    });
    int16_t levelScore = 0;

    levelScore = int16_t(ClearBrickRows(bench.engine, 18, 0, 0, levelScore, bench.level.well));

    EXPECT_EQ(levelScore, 24);
    EXPECT_EQ(Row(bench.level.well, 18), "4 . . . . . . . .");
    EXPECT_EQ(Row(bench.level.well, 17), ". . . . . . . . .");
    EXPECT_EQ(Row(bench.level.well, 19), "X X X X X X X X X");
    EXPECT_EQ(bench.device.Recorder().Events().size(), 17u) << "one count-up only";
    EXPECT_EQ(bench.surface.Caption(Control::ScorePanel), "Score:  8");
}

// Pairs standing at different heights complete the marks on the lowest row.
TEST(BrickRowsTest, pairsAtDifferentHeightsCount)
{
    GameRig bench(Operation::Adding);
    bench.level.well = WellFromPicture({
        ". . . . . . . . B",
        ". . . . . . . . B",
        "B B B B B B B B B",
        "B B B B B B B B B",
    });
    int16_t levelScore = 0;
    levelScore = int16_t(ClearBrickRows(bench.engine, 3, 0, 0, levelScore, bench.level.well));
    EXPECT_EQ(levelScore, 8);
    EXPECT_EQ(Row(bench.level.well, 19), ". . . . . . . . B");
    EXPECT_EQ(Row(bench.level.well, 18), ". . . . . . . . B");
    EXPECT_EQ(Row(bench.level.well, 17), ". . . . . . . . .");
}

// Eight columns of pairs are not enough; a brick over a number cube is no pair.
TEST(BrickRowsTest, anIncompleteSetScoresNothing)
{
    for (const char* last : { ". . . . . . . . .", "7 . . . . . . . ." }) {
        GameRig bench(Operation::Adding);
        bench.level.well = WellFromPicture({ "B B B B B B B B B", last });
        if (std::string(last)[0] == '.')
            PutColumn(bench.level.well, 9, "3 B B");
        else
            PutColumn(bench.level.well, 1, "B 7");
        const Well before = bench.level.well;
        int16_t levelScore = 3;
        levelScore = int16_t(ClearBrickRows(bench.engine, 5, 0, 0, levelScore, bench.level.well));
        EXPECT_EQ(levelScore, 3);
        EXPECT_TRUE(bench.device.Recorder().Events().empty());
        for (int r = 1; r <= 19; ++r)
            EXPECT_EQ(Row(bench.level.well, r), Row(before, r));
    }
}

// The scan covers 18 - raisedRows rows, one more from level 18 on. Pairs on rows 17/18
// over one raised floor row complete on row 17; a deeper scan scores row 18 as well by the
// carried marks, a shallower one never reaches row 17.
TEST(BrickRowsTest, scanDepthDependsOnLevelAndRaisedRows)
{
    struct Depth {
        int level;
        int raisedRows;
        int points;
    };
    for (const Depth d :
        { Depth { 17, 1, 8 }, Depth { 18, 1, 16 }, Depth { 17, 2, 0 }, Depth { 18, 2, 8 } }) {
        GameRig bench(Operation::Adding);
        bench.level.well = WellFromPicture({
            "B B B B B B B B B",
            "B B B B B B B B B",
            "# # # # # # # # #",
        });
        int16_t levelScore = 0;
        levelScore = int16_t(
            ClearBrickRows(bench.engine, d.level, 0, d.raisedRows, levelScore, bench.level.well));
        EXPECT_EQ(levelScore, d.points) << "level " << d.level << ", raised " << d.raisedRows;
    }
}

// With the floor raised to the top nothing is scanned; the window is still served.
TEST(BrickRowsTest, noRowsToScanOnlyHandlesMessages)
{
    GameRig bench(Operation::Adding);
    bench.level.well = WellFromPicture({ "B B B B B B B B B", "B B B B B B B B B" });
    int16_t levelScore = 0;
    const int before = bench.device.ProcessCount();
    levelScore = int16_t(ClearBrickRows(bench.engine, 5, 0, 18, levelScore, bench.level.well));
    EXPECT_EQ(levelScore, 0);
    EXPECT_EQ(bench.device.ProcessCount(), before + 1);
    EXPECT_EQ(Row(bench.level.well, 19), "B B B B B B B B B");
}

// A full floor row met while all marks are set goes alone: the rows above come down one.
TEST(BrickRowsTest, fullFloorRowIsRemovedAlone)
{
    GameRig bench(Operation::Adding);
    bench.level.well = WellFromPicture({
        "B B B B B B B B B",
        "B B B B B B B B B",
        "# # # # # # # # #",
        "7 . . . . . . . .",
    });
    int16_t levelScore = 0;
    levelScore = int16_t(ClearBrickRows(bench.engine, 18, 0, 0, levelScore, bench.level.well));
    // Row 16 completes (bricks removed, rows move down two), 17 and 18 score by the
    // carried marks; 18 is the floor row, removed with the rows above coming down one.
    EXPECT_EQ(levelScore, 32);
    EXPECT_EQ(Row(bench.level.well, 18), ". . . . . . . . .");
    EXPECT_EQ(Row(bench.level.well, 19), "7 . . . . . . . .");
}

} // namespace

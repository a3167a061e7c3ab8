/*
 * Checks the brick-row rule on wells written as text pictures. A picture is built into a well,
 * ScanBrickRows returns a verdict without touching that well, and RemoveBrickRow then applies the
 * removals in the order of the verdict. The score, the removals and the resulting rows are
 * compared with the case. The listed removals run from top to bottom, so taking out one leaves the
 * row numbers of those below it valid.
 */
#include "engine/rules/brickrows.h"
#include "tests/support/wellpicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;

namespace {

// Holds the fields of a BrickRowRemoval that the cases pin, in a form that can be compared and
// printed. A brick removal names the upper of its two rows, a floor removal its single row.
struct Removal {
    int row;
    bool floorRow;
    int scoreBefore;
    bool operator==(const Removal&) const = default;
};

void PrintTo(const Removal& r, std::ostream* os)
{
    *os << "row " << r.row << (r.floorRow ? " floor" : " brick") << " after " << r.scoreBefore;
}

// One scan of the brick-row rule over a well picture standing on row 19. `after` is the
// well once the removals are made, from row 19 upwards; rows not listed must be empty.
struct ScanCase {
    const char* name;
    // The top row comes first and the last string is row 19, the reverse of the order in after.
    std::vector<std::string_view> picture;
    int level;
    int raisedRows;
    int scoreBefore;
    // False means that no row was left to scan, as with 18 raised rows. A scan that finds nothing
    // still gives true.
    bool scanned;
    int score;
    std::vector<Removal> removals;
    std::vector<std::string> after;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

// Must match the text Row builds, nine tokens with single blanks between them.
const std::string Empty = ". . . . . . . . .";

// A brick pair brings 8 points at levels 3 and 5, and 16 at level 18. In "floorRowGoesAlone" the
// pair raises the score from 0 to 16 and the floor row raises it to 32, hence the 16 in its second
// removal.
const ScanCase ScanCases[] = {
    { "brickPairsAtTheBottomGoWithTheRowUnder",
        { "6 . . . . . . . .", "5 7 . . . . . . 2", "B1 B B B B B B B B", "B2 B B B B B B B B" }, 5,
        0, 5, true, 13, { { 18, false, 5 } }, { "5 7 . . . . . . 2", "6 . . . . . . . ." } },
    { "marksCarryOverToTheRowsBelow",
        { "4 . . . . . . . .", "B B B B B B B B B", "B B B B B B B B B", "X X X X X X X X X" }, 18,
        0, 0, true, 24, { { 17, false, 0 } }, { "X X X X X X X X X", "4 . . . . . . . ." } },
    { "floorRowGoesAlone",
        { "B B B B B B B B B", "B B B B B B B B B", "# # # # # # # # #", "7 . . . . . . . ." }, 18,
        0, 0, true, 32, { { 16, false, 0 }, { 18, true, 16 } }, { "7 . . . . . . . ." } },
    { "pairsAtDifferentHeights",
        { ". . . . . . . . B", ". . . . . . . . B", "B B B B B B B B B", "B B B B B B B B B" }, 3,
        0, 0, true, 8, { { 18, false, 0 } }, { ". . . . . . . . B", ". . . . . . . . B" } },
    { "eightColumnsAreNotEnough", { "B B B B B B B B .", "B B B B B B B B 3" }, 5, 0, 3, true, 3,
        {}, { "B B B B B B B B 3", "B B B B B B B B ." } },
    { "raisedFloorShortensTheScan",
        { "B B B B B B B B B", "B B B B B B B B B", "# # # # # # # # #" }, 17, 2, 0, true, 0, {},
        { "# # # # # # # # #", "B B B B B B B B B", "B B B B B B B B B" } },
    { "levelEighteenScansOneRowMore",
        { "B B B B B B B B B", "B B B B B B B B B", "# # # # # # # # #" }, 18, 1, 0, true, 16,
        { { 17, false, 0 } }, { "# # # # # # # # #" } },
    { "noRowLeftToScan", { "B B B B B B B B B", "B B B B B B B B B" }, 5, 18, 0, false, 0, {},
        { "B B B B B B B B B", "B B B B B B B B B" } },
};

std::string Row(const Well& well, int row)
{
    std::string text;
    for (int c = 1; c <= WellColumns; ++c)
        text += (c > 1 ? " " : "") + TokenOf(well.at(c, row));
    return text;
}

class BrickRowScanTest : public ::testing::TestWithParam<ScanCase> { };

// The points, the rows removed and the well they leave, decided without painting.
TEST_P(BrickRowScanTest, scanDecidesPointsAndRemovals)
{
    const ScanCase& c = GetParam();
    Well well = WellFromPicture({});
    for (size_t i = 0; i < c.picture.size(); ++i) {
        Well line = WellFromPicture({ c.picture[i] });
        // WellFromPicture puts a single line on row 19, from where it is copied to its own row.
        // With four lines, the first goes to row 20 - 4 + 0 = 16 and the last to row 19.
        for (int col = 1; col <= WellColumns; ++col)
            well.at(col, 20 - int(c.picture.size()) + int(i)) = line.at(col, 19);
    }
    const Well before = well;

    const BrickRowsVerdict verdict = ScanBrickRows(c.level, c.raisedRows, c.scoreBefore, well);

    EXPECT_EQ(well, before) << "the scan must not change the well";
    EXPECT_EQ(verdict.scanned, c.scanned);
    EXPECT_EQ(verdict.score, c.score);
    std::vector<Removal> removals;
    for (const BrickRowRemoval& r : verdict.removals) {
        removals.push_back({ r.row, r.floorRow, r.scoreBefore });
        RemoveBrickRow(well, r);
    }
    EXPECT_EQ(removals, c.removals);
    for (int r = 19; r >= 1; --r) {
        const size_t fromBottom = size_t(19 - r);
        // Row 19 takes the first string of after. With two strings, row 17 gives index 2, past the
        // end, so it and the rows above must be empty.
        const std::string expected = fromBottom < c.after.size() ? c.after[fromBottom] : Empty;
        EXPECT_EQ(Row(well, r), expected) << "row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BrickRowScanTest, ::testing::ValuesIn(ScanCases),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

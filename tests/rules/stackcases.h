/*
 * Holds landings written as short token strings, such as "7 3 4", together with the judgement
 * expected for each. A test puts the before string at the bottom of column 5, judges its first
 * cube, settles the column, raises the floor and compares the same rows with the after string.
 */
#pragma once

// The landings of the stack rules as data: the pure verdicts are checked against it in the
// rules tests, the shown effects in the game tests.

#include "engine/core/appstate.h"
#include "engine/core/console.h"

#include <ostream>

namespace sumstack::testing::stackcases {

using namespace sumstack::engine;

constexpr Operation Add = Operation::Adding;
constexpr Operation Sub = Operation::Subtracting;
constexpr Operation Mul = Operation::Multiplying;
constexpr Operation Div = Operation::Dividing;
constexpr uint8_t Drop = key::Drop;
constexpr uint8_t NoKey = key::None;

// In the table, Correct removes the landed cube and turns the two below into bricks; Wrong,
// Removed and Zapped take the cube away and raise the floor by one row; Stays changes nothing.
enum class Outcome { Correct, Wrong, Removed, Zapped, Stays };

// One landing in column 5. `before` is the column from the landed cube down to row 19;
// `after` is the same rows once the cube has been judged.
struct StackCase {
    // Also serves as the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    Operation operation;
    // Read from top to bottom, the landed cube first. For Subtracting, "1 4 3" means 4 - 3 = 1.
    const char* before;
    // Matters for the bonus through the distance fallen: "7 3 4" lands in row 17, so a start at 14
    // is three rows and earns none, while 13 is four rows and does.
    int dropStartRow;
    // The bonus also needs Drop as the last key; a long fall with Left or no key earns one point.
    uint8_t lastKey;
    Outcome outcome;
    int points;
    int floorRows;
    // Since the rows stay the same, a risen floor shows as a new "#" at the end: "8 3 4" becomes
    // "3 4 #".
    const char* after;
};

inline void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

// Some rows guard a fine point. 331 x 198 is 65538, which cut to 16 bits would be 2, so "2 331
// 198" must be Wrong. "1200 40 30" has the right product and is still Zapped, so zapping goes
// before the sum. With a lone cube below, Subtracting keeps only a larger number and Dividing only
// a proper multiple: 24 on 12 stays, 12 on 12 goes.
inline const StackCase StackCases[] = {
    // name, operation, before, drop start, last key -> outcome, points, floor rows, after
    { "addingCorrectAfterLongDrop", Add, "7 3 4", 2, Drop, Outcome::Correct, 2, 0, ". B3 B4" },
    { "addingDropOfThreeRowsEarnsNoBonus", Add, "7 3 4", 14, Drop, Outcome::Correct, 1, 0,
        ". B3 B4" },
    { "addingDropOfFourRowsEarnsBonus", Add, "7 3 4", 13, Drop, Outcome::Correct, 2, 0, ". B3 B4" },
    { "addingSidewaysLastKeyEarnsNoBonus", Add, "7 3 4", 2, key::Left, Outcome::Correct, 1, 0,
        ". B3 B4" },
    { "addingNoKeyEarnsNoBonus", Add, "7 3 4", 2, NoKey, Outcome::Correct, 1, 0, ". B3 B4" },
    { "addingCorrectHigherUpOnBricks", Add, "9 5 4 B B", 3, Drop, Outcome::Correct, 2, 0,
        ". B5 B4 B B" },
    { "addingWrongStackRaisesFloor", Add, "8 3 4", 2, Drop, Outcome::Wrong, 0, 1, "3 4 #" },
    { "addingCubeOnBrickBaseIsNoStack", Add, "7 3 B", 2, Drop, Outcome::Stays, 0, 0, "7 3 B" },
    { "addingRow18IsNeverAStack", Add, "7 3", 2, Drop, Outcome::Stays, 0, 0, "7 3" },
    { "subtractingCorrect", Sub, "1 4 3", 2, NoKey, Outcome::Correct, 1, 0, ". B4 B3" },
    { "subtractingNegativeDifferenceIsWrong", Sub, "1 3 4", 2, NoKey, Outcome::Wrong, 0, 1,
        "3 4 #" },
    { "subtractingEqualOnLoneCubeRemoved", Sub, "5 5", 2, NoKey, Outcome::Removed, 0, 1, "5 #" },
    { "subtractingSmallerOnLoneCubeRemoved", Sub, "2 3 B", 2, NoKey, Outcome::Removed, 0, 1,
        "3 B #" },
    { "subtractingLargerOnLoneCubeStays", Sub, "6 5", 2, NoKey, Outcome::Stays, 0, 0, "6 5" },
    { "subtractingCubeOnBrickStays", Sub, "1 B", 2, NoKey, Outcome::Stays, 0, 0, "1 B" },
    { "subtractingOnFloorStays", Sub, "1", 2, NoKey, Outcome::Stays, 0, 0, "1" },
    { "multiplyingCorrect", Mul, "12 4 3", 2, NoKey, Outcome::Correct, 1, 0, ". B4 B3" },
    { "multiplyingProductIsNotTruncated", Mul, "2 331 198", 2, NoKey, Outcome::Wrong, 0, 1,
        "331 198 #" },
    { "multiplyingHasNoTwoStackRule", Mul, "5 5", 2, NoKey, Outcome::Stays, 0, 0, "5 5" },
    { "multiplyingStarCubeOnMatchingPairIsZapped", Mul, "1200 40 30", 2, Drop, Outcome::Zapped, 0,
        1, "40 30 #" },
    { "starCubeOnFloorIsZapped", Add, "1000", 2, Drop, Outcome::Zapped, 0, 1, "#" },
    { "dividingCorrect", Div, "4 12 3", 5, Drop, Outcome::Correct, 2, 0, ". B12 B3" },
    { "dividingWrong", Div, "5 12 3", 5, Drop, Outcome::Wrong, 0, 1, "12 3 #" },
    { "dividingNonMultipleOnLoneCubeRemoved", Div, "3 12", 2, NoKey, Outcome::Removed, 0, 1,
        "12 #" },
    { "dividingEqualOnLoneCubeRemoved", Div, "12 12", 2, NoKey, Outcome::Removed, 0, 1, "12 #" },
    { "dividingProperMultipleOnLoneCubeStays", Div, "24 12", 2, NoKey, Outcome::Stays, 0, 0,
        "24 12" },
    { "dividingOnZeroBottomIsWrong", Div, "5 0 0", 2, NoKey, Outcome::Wrong, 0, 1, "0 0 #" },
    { "dividingOnLoneZeroIsRemoved", Div, "5 0", 2, NoKey, Outcome::Removed, 0, 1, "0 #" },
};

} // namespace sumstack::testing::stackcases

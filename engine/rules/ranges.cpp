/*
 * Decides how large the random numbers may be. RangeFor picks a band from the level (first, middle
 * or large), and the band picks its value by operation and by the number of levels played in this
 * game. Starting at a high level therefore still begins with the small end of that band's table,
 * and difficulty grows with each level played. Adding and Subtracting share their ranges up to
 * level 8 and part only from level 9 on.
 */
#include "engine/rules/numbers.h"

#include <algorithm>
#include <span>

namespace sumstack::engine {

namespace {

    // Levels 3 to 8 (and level 2 from the third level played on), by levels played;
    // the last entry holds for every later one.
    constexpr std::array<int, 8> MiddleSums { 8, 10, 12, 15, 20, 25, 30, 45 };
    constexpr std::array<int, 8> MiddleProducts { 6, 7, 8, 9, 10, 11, 12, 13 };
    // Dividing reads this table and the next at the same index, so the two must stay paired entry
    // by entry.
    constexpr std::array<int, 8> MiddleDivisors { 5, 6, 7, 8, 9, 10, 11, 12 }; // R1
    constexpr std::array<int, 8> MiddleQuotients { 4, 4, 5, 5, 6, 6, 7, 7 }; // R0

    // Level 9 and up, by levels played, ten a line; the last entry holds for every later
    // one. Every few levels a small range gives an easier level.
    constexpr std::array<int, 60> LargeSums {
        10, 18, 26, 34, 42, 50, 58, 64, 72, 80, //
        88, 96, 104, 112, 10, 120, 128, 136, 144, 15, //
        152, 160, 168, 176, 20, 184, 192, 200, 208, 30, //
        216, 224, 232, 240, 248, 256, 264, 272, 280, 40, //
        288, 296, 304, 312, 320, 328, 336, 344, 352, 30, //
        360, 372, 384, 340, 360, 380, 400, 425, 450, 499, //
    };
    // The dips come at levels played 15, 25, 30, 40, 50 and 60; moving an entry moves the easier
    // level with it.
    constexpr std::array<int, 64> LargeDifferences {
        10, 18, 26, 34, 42, 50, 58, 66, 74, 82, //
        90, 98, 106, 114, 10, 122, 130, 138, 146, 154, //
        162, 170, 178, 186, 10, 194, 202, 210, 218, 10, //
        226, 234, 242, 250, 270, 300, 330, 360, 390, 40, //
        440, 480, 520, 560, 600, 650, 660, 670, 675, 30, //
        680, 685, 690, 695, 700, 705, 710, 720, 725, 25, //
        730, 735, 740, 745, //
    };
    constexpr std::array<int, 25> LargeProducts {
        8, 10, 12, 14, 16, 18, 20, 21, 22, 6, //
        23, 24, 25, 26, 27, 28, 29, 29, 30, 8, //
        31, 31, 31, 31, 31, //
    };

    // Needs levelsPlayed of 1 or more, which RangeFor ensures. The first level reads entry 0, and
    // in a table of 60 level 75 reads entry 59.
    int ByLevelsPlayed(std::span<const int> table, int levelsPlayed)
    {
        const size_t index = std::min<size_t>(size_t(levelsPlayed - 1), table.size() - 1);
        return table[index];
    }

    NumberRange FirstLevels(Operation operation, bool wider)
    {
        switch (operation) {
        case Operation::Multiplying:
            return { wider ? 5 : 4, 0 };
        case Operation::Dividing:
            return { wider ? 5 : 4, 3 };
        default:
            return { wider ? 8 : 5, 0 };
        }
    }

    NumberRange MiddleLevels(Operation operation, int l)
    {
        switch (operation) {
        case Operation::Multiplying:
            return { ByLevelsPlayed(MiddleProducts, l), 0 };
        case Operation::Dividing:
            return { ByLevelsPlayed(MiddleDivisors, l), ByLevelsPlayed(MiddleQuotients, l) };
        default:
            return { ByLevelsPlayed(MiddleSums, l), 0 };
        }
    }

    // The table ends at 25 levels, after which its last value 31 would hold for good, so the later
    // easy levels are named here. Those at 10 and 20 are in the table itself.
    int LargeProductRange(int l)
    {
        switch (l) {
        case 30:
            return 7;
        case 40:
            return 8;
        case 50:
            return 9;
        case 60:
            return 2;
        default:
            return ByLevelsPlayed(LargeProducts, l);
        }
    }

    NumberRange LargeDivisorRange(int l)
    {
        // Both limits climb together: level played 1 gives 8 and 4, level 10 gives 17 and 8, level
        // 19 gives 26 and 13.
        if (l <= 19)
            return { l + 7, 4 + (l - 1) / 2 };
        switch (l) {
        case 20:
        case 30:
        case 70:
            return { 10, 5 };
        case 21:
            return { 28, 14 };
        case 22:
            return { 29, 14 };
        case 23:
            return { 30, 15 };
        case 40:
            return { 9, 4 };
        case 50:
            return { 8, 5 };
        case 60:
            return { 9, 6 };
        case 80:
            return { 10, 4 };
        default:
            // Holds from 24 levels played on, except at the easy levels named above. The product
            // 31 * 19 = 589 keeps the start of a multiple search well below 1000.
            return { 31, 19 };
        }
    }

    NumberRange LargeLevels(Operation operation, int l)
    {
        switch (operation) {
        case Operation::Subtracting:
            return { ByLevelsPlayed(LargeDifferences, l), 0 };
        case Operation::Multiplying:
            return { LargeProductRange(l), 0 };
        case Operation::Dividing:
            return LargeDivisorRange(l);
        default:
            return { ByLevelsPlayed(LargeSums, l), 0 };
        }
    }

} // namespace

NumberRange RangeFor(Operation operation, int level, int levelsPlayed)
{
    const int l = std::max(levelsPlayed, 1);
    if (level <= 1)
        return FirstLevels(operation, false);
    // Level 2 counts as a first level only for the first two levels played. In Adding it gives 5,
    // then 8, and from the third on 12 from the middle table.
    if (level == 2 && l <= 2)
        return FirstLevels(operation, l == 2);
    if (level <= 8)
        return MiddleLevels(operation, l);
    return LargeLevels(operation, l);
}

} // namespace sumstack::engine

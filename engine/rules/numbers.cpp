/*
 * Chooses the value of the next cube. NextNumber lists the stacked pairs in the well and draws
 * which of them, if any, the new cube should complete; when the draw selects none, it falls back
 * on a random number within the level's range. For Subtracting and Dividing that fallback also
 * looks at the lone cubes and free bases, so that the new cube has somewhere to stand. The order
 * and count of draws depend on the well, so changing either changes the whole sequence that
 * follows from a given random state.
 */
#include "engine/rules/numbers.h"

#include <algorithm>
#include <cassert>

namespace sumstack::engine {

namespace {

    constexpr int StarValue = 1000; // the first value shown as a "*" cube

    // a / b rounded to the nearest integer, halves to the even neighbour; b is not 0.
    int RoundedQuotient(int a, int b)
    {
        // Integer division cuts toward zero, so a correction moves away from zero. 7 / 2 gives 3
        // with a tie, and 3 is odd, so the result is 4; 5 / 2 stays at the even 2.
        int q = a / b;
        const int rest = a % b;
        const int away = (a < 0) != (b < 0) ? -1 : 1;
        const int twiceRest = 2 * (rest < 0 ? -rest : rest);
        const int divisor = b < 0 ? -b : b;
        if (twiceRest > divisor || (twiceRest == divisor && q % 2 != 0))
            q += away;
        return q;
    }

    // A proper multiple of v is a multiple of v other than v; nothing is one of 0.
    bool IsProperMultiple(int p, int v) { return v != 0 && p != v && p % v == 0; }

    int ProperMultipleCount(int p, const std::vector<int>& values)
    {
        return int(std::count_if(
            values.begin(), values.end(), [p](int v) { return IsProperMultiple(p, v); }));
    }

    // Counts up from a random start to the first value that is a proper multiple of at
    // least `needed` lone cubes; gives up at 1000, a "*" cube.
    int MultipleSearch(Random& random, NumberRange range, const std::vector<int>& lone, int needed)
    {
        // The loop steps before it tests, so the start value itself is never a candidate. With
        // fewer lone cubes than needed, no value qualifies and the search runs up to the "*" cube.
        int p = random.Next(range.r0 * range.r) + 1;
        do
            ++p;
        while (p < StarValue && ProperMultipleCount(p, lone) < needed);
        return p;
    }

    // Keeps the new cube placeable on every lone cube under the two-stack rule: it must
    // be larger than each of them.
    int RandomDifference(Random& random, NumberRange range, const WellTops& tops)
    {
        // With two free bases the cube can stand on an empty base, so the lone cubes set no limit.
        if (tops.freeBases >= 2)
            return random.Next(range.r) + 1;
        // Searches backwards, so among several lone cubes at or above the range the last in scan
        // order is taken.
        const auto large = std::find_if(
            tops.loneCubes.rbegin(), tops.loneCubes.rend(), [&](int v) { return v >= range.r; });
        int b = 0;
        // Ends because every lone cube is below r here, so a draw of r beats them all. With r 10
        // and lone cubes 4 and 7 it repeats until 8, 9 or 10 comes. When a large cube was found,
        // one number is still drawn and then dropped: a lone 12 gives 13.
        do
            b = random.Next(range.r) + 1;
        while (large == tops.loneCubes.rend()
            && std::any_of(
                tops.loneCubes.begin(), tops.loneCubes.end(), [b](int v) { return v >= b; }));
        return large != tops.loneCubes.rend() ? *large + 1 : b;
    }

    int RandomQuotient(
        Random& random, NumberRange range, const WellTops& tops, const PairList& pairs)
    {
        const int lone = int(tops.loneCubes.size());
        if (tops.freeBases >= 2) {
            // The threshold is drawn from 3 to 6: fewer than three lone cubes never start the
            // search, six or more always do.
            if (lone >= random.Next(4) + 3)
                return MultipleSearch(random, range, tops.loneCubes, 1);
            return random.Next(range.r - 1) + 2;
        }
        if (tops.freeBases == 1)
            return MultipleSearch(random, range, tops.loneCubes, 1);
        // Without a free base the cube has to fit on what stands there, so a multiple of two lone
        // cubes is sought. From six pairs on, a recorded pair's answer is drawn instead.
        if (pairs.count < 6)
            return MultipleSearch(random, range, tops.loneCubes, 2);
        const int recorded = std::min(pairs.count, int(pairs.values.size()));
        return pairs.values[size_t(random.Next(recorded))];
    }

    int RandomNumber(Operation operation, Random& random, NumberRange range, const Well& well,
        const PairList& pairs)
    {
        switch (operation) {
        case Operation::Subtracting:
            return RandomDifference(random, range, FindTops(well));
        case Operation::Multiplying:
            // Starts at 2, so a factor of 0 or 1 is not drawn here; the largest is r + 1.
            return random.Next(range.r) + 2;
        case Operation::Dividing:
            return RandomQuotient(random, range, FindTops(well), pairs);
        default:
            return random.Next(range.r) + 1;
        }
    }

} // namespace

int PairValue(Operation operation, int upper, int lower)
{
    switch (operation) {
    case Operation::Subtracting:
        return upper - lower;
    case Operation::Multiplying:
        // For cubes of 0 and up the product is at most 90 * 350 = 31500. 95 * 100 has no factor of
        // 90 or less and gives 11111, which lands as a "*" cube.
        if ((upper <= 90 || lower <= 90) && upper <= 350 && lower <= 350)
            return upper * lower;
        return 11111;
    case Operation::Dividing:
        return lower == 0 ? StarValue : RoundedQuotient(upper, lower);
    default:
        return upper + lower;
    }
}

PairList CollectPairs(Operation operation, const Well& well)
{
    PairList pairs;
    for (int c = 1; c <= WellColumns; ++c) {
        // Stops early enough that the lower cell is at most row WellRows - 1. Three number cubes
        // in a column give two overlapping pairs.
        for (int k = 1; k < WellRows - 1; ++k) {
            const Cell& upper = well.at(c, k);
            const Cell& lower = well.at(c, k + 1);
            if (!IsNumberCube(upper.kind) || !IsNumberCube(lower.kind))
                continue;
            if (pairs.count < int(pairs.values.size()))
                pairs.values[size_t(pairs.count)] = PairValue(operation, upper.value, lower.value);
            ++pairs.count;
        }
    }
    return pairs;
}

// Higher draws select earlier pairs: k 9 the first, k 8 the second, and so on. With three pairs in
// Dividing, draws 1, 7, 8 and 9 give an answer, 4 chances in 9; in the other operations only 7, 8
// and 9 do. More pairs therefore make an answer more likely.
std::optional<int> AnswerFor(Operation operation, const PairList& pairs, int k)
{
    assert(k >= 1 && k <= 9);
    const int p = std::min(pairs.count, int(pairs.values.size()));
    auto entry = [&](int n) -> std::optional<int> { return pairs.values[size_t(n - 1)]; };

    if (operation == Operation::Dividing) {
        if (k == 1)
            return p >= 1 ? entry(p) : std::nullopt; // the last pair
        if (k == 2)
            return p >= 5 ? entry(p) : std::nullopt;
        if (k == 3)
            return p >= 8 ? entry(7) : std::nullopt;
    } else if (k == 1) {
        return p >= 8 ? entry(p) : std::nullopt; // the ninth, or the eighth of eight
    }
    return p >= 10 - k ? entry(10 - k) : std::nullopt;
}

WellTops FindTops(const Well& well)
{
    WellTops tops;
    for (int c = 1; c <= WellColumns; ++c) {
        for (int r = 1; r < WellRows; ++r) {
            const Cell& cell = well.at(c, r);
            const bool onSolid = IsSolid(well.at(c, r + 1).kind);
            // A number cube with another cell filled above it is no longer open for landing, so it
            // does not count as lone.
            const bool topOfColumn = r == 1 || well.at(c, r - 1).kind == CellKind::Empty;
            if (cell.kind == CellKind::Empty && onSolid)
                ++tops.freeBases;
            else if (IsNumberCube(cell.kind) && onSolid && topOfColumn)
                tops.loneCubes.push_back(cell.value);
        }
    }
    return tops;
}

int NextNumber(Operation operation, int level, int levelsPlayed, const Well& well, Random& random)
{
    assert(operation != Operation::None);
    const NumberRange range = RangeFor(operation, level, levelsPlayed);
    const PairList pairs = CollectPairs(operation, well);
    // The draw is made only when there is a pair. An answer is returned as it is, without regard
    // to the range, and may be 1000 or more.
    if (pairs.count > 0) {
        if (const auto answer = AnswerFor(operation, pairs, random.Next(9) + 1))
            return *answer;
    }
    return RandomNumber(operation, random, range, well, pairs);
}

} // namespace sumstack::engine

// The level-end show as one recorded sequence: every tone with its length, every message
// processing, every panel text and every row painted, compared line by line with the
// sequence the show is made of.

#include "engine/game/game.h"
#include "tests/game/trace.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;

namespace {

// The well area and row height of a size case, and the shades of an operation's plates.
struct Look {
    int wellWidth; // x runs 0 .. wellWidth - 1
    int wellBottom; // the last y the final black fill reaches (row 19's extended edge)
    int rowHeight;
    const char* light;
    const char* mid;
};

// The expected show, written step by step: each call appends the lines the player
// would see or hear and moves the expected clock on by the busy delays.
class Show {
public:
    explicit Show(const Look& look)
        : m_look(look)
    {
    }

    void Line(const std::string& text)
    {
        m_lines.push_back("@" + std::to_string(m_now) + " " + text);
    }
    void Tone(int hz) { Line(ToneLine(hz)); }
    void Silence() { Line("silence"); }
    void Busy(int ms) { m_now += uint64_t(ms); }
    void Pump() { Line("pump"); }
    void PumpDelay1()
    {
        Pump();
        Busy(1);
    }
    void Score(int n)
    {
        Line("caption Panel6 'Score:" + std::string(n < 10 ? "  " : " ") + std::to_string(n) + "'");
    }
    void RowPlate(int r)
    {
        const int y0 = (r - 1) * m_look.rowHeight;
        const int y1 = r * m_look.rowHeight - 1;
        const int x1 = m_look.wellWidth - 1;
        Line(Fill(0, y0, x1, y1, m_look.light));
        Line(Fill(2, y0 + 2, x1 - 2, y1 - 2, m_look.mid));
        Line("poly well #000000");
    }
    void RowBlack(int r)
    {
        Line(Fill(0, (r - 1) * m_look.rowHeight, m_look.wellWidth - 1, r * m_look.rowHeight - 1,
            "#000000"));
    }
    void WellBlack() { Line(Fill(0, 0, m_look.wellWidth - 1, m_look.wellBottom, "#000000")); }

    const std::vector<std::string>& Lines() const { return m_lines; }
    uint64_t Now() const { return m_now; }

private:
    static std::string Fill(int x0, int y0, int x1, int y1, const char* colour)
    {
        return "fill well " + std::to_string(x0) + "," + std::to_string(y0) + " "
            + std::to_string(x1) + "," + std::to_string(y1) + " " + colour;
    }

    Look m_look;
    uint64_t m_now = 0;
    std::vector<std::string> m_lines;
};

struct ShowCase {
    const char* name;
    ScreenClass screen;
    ScreenMode mode;
    Operation operation;
    ColourScheme scheme;
    Look look;
    uint8_t slowMachine;
    int level;
    int seconds; // the level's time
    int emptyRows;
    int totalScore;
    int levelScore;
    int bonus; // the level bonus after the time reduction
    bool levelUpAtRows; // the level message shows during the fill
    bool bonusAtRows; // the bonus message shows during the fill
    const char* levelUpText; // the next level's message
};

// A well whose rows 1 .. emptyRows are empty and whose other rows hold obstacles.
Well WellWithEmptyRows(int emptyRows)
{
    Well well;
    InitWell(well);
    for (int r = emptyRows + 1; r < WellRows; ++r) {
        for (int c = 1; c <= WellColumns; ++c)
            well.at(c, r) = { 0, CellKind::Obstacle };
    }
    return well;
}

std::string BonusText(int b)
{
    return std::to_string(b) + (b == 1 ? " point bonus" : " points bonus");
}

// The show as the level end plays it, from its first silence to its last pause.
Show ExpectedShow(const ShowCase& c)
{
    Show s(c.look);
    const bool slow = c.slowMachine == 1;
    const std::string mid = c.look.mid;
    const int score = c.totalScore + c.levelScore;
    s.Silence();
    s.Line("fontcolour Panel8 #000000");
    s.Line("caption Panel8 '    Still: 0'");
    s.Score(score);
    for (int i = 1; i <= c.emptyRows; ++i) {
        s.RowPlate(i);
        s.Tone(300 + 50 * i);
        s.Busy(slow ? 1 : 20);
        s.Score(score + i);
        s.Pump();
    }
    s.Silence();
    s.Busy(500);
    const auto showBonus = [&] {
        s.Line("colour label1010 " + mid);
        if (c.bonus > 0) {
            s.Line("visible label1010 1");
            s.Line("caption label1010 '" + BonusText(c.bonus) + "'");
        } else {
            s.Line("caption label1010 ''");
            s.Line("visible label1010 0");
        }
    };
    for (int r = 1; r <= 19; ++r) {
        s.RowPlate(r);
        if (c.levelUpAtRows) {
            s.Line("colour label1011 " + mid);
            s.Line("visible label1011 1");
            s.Line(std::string("caption label1011 '") + c.levelUpText + "'");
        }
        if (c.bonusAtRows)
            showBonus();
        s.Line("colour label1011 " + mid);
        s.Line("colour label1010 " + mid);
        s.Pump();
        s.Pump();
        s.Tone(1200 - 24 * r);
        s.Busy(slow ? 1 : 40);
        if (r == 19) {
            s.Tone(744);
            s.Busy(slow ? 1 : 40);
        }
    }
    s.Silence();
    for (int i = 1; i <= c.bonus; ++i) {
        s.Score(score + c.emptyRows + i);
        if (score + c.emptyRows + i > 1000)
            s.Line("fontsize Panel6 7");
        if (c.bonus >= 20 && i % 4 != 0)
            continue;
        s.Tone(505);
        if (!slow)
            s.Busy(c.bonus < 40 ? 20 : 1);
        s.Tone(520);
        if (!slow)
            s.PumpDelay1();
        s.Tone(505);
        if (!slow)
            s.Busy(1);
    }
    s.Silence();
    showBonus();
    s.Line("visible label1011 1");
    for (int i = 0; i < 8; ++i) {
        s.Line("fontcolour label1011 #008000");
        s.Line(std::string("caption label1011 '") + c.levelUpText + "'");
        s.Pump();
        s.Busy(240);
        s.Line("fontcolour label1011 #FFFF00");
        s.Line(std::string("caption label1011 '") + c.levelUpText + "'");
        s.Pump();
        s.Busy(260);
    }
    s.Line("visible label1011 0");
    s.Line("visible label1010 0");
    s.Pump();
    for (int r = 19; r >= 2; --r) {
        s.RowBlack(r);
        s.Pump();
        if (r == 2)
            s.WellBlack();
        s.Tone(1066 - 24 * r);
        s.Busy(slow ? 1 : 20);
    }
    s.Pump();
    s.Silence();
    s.Busy(500);
    return s;
}

class LevelEndShowTest : public ::testing::TestWithParam<ShowCase> { };

// The whole show, line by line and to the millisecond: a changed tone, delay, paint,
// panel text or message processing anywhere in it shows as the first differing line.
TEST_P(LevelEndShowTest, playsTheShowInOrder)
{
    const ShowCase& c = GetParam();
    GameRig rig({ 10, 0, uint16_t(c.seconds % 60), 0 });
    rig.device.ShiftTimeOfDay(int64_t(c.seconds / 60) * 60000);
    rig.state.levelClockStart = { 10, 0, 0, 0 };
    rig.state.screenClass = c.screen;
    rig.state.screenMode = c.mode;
    rig.state.operation = c.operation;
    rig.state.colourScheme = c.scheme;
    rig.state.slowMachine = c.slowMachine;
    Trace trace(rig);
    const std::optional<int> bonus = CheckLevelComplete(
        rig.engine, WellWithEmptyRows(c.emptyRows), 15, c.level, c.totalScore, c.levelScore);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(*bonus, c.emptyRows + c.bonus);

    const Show expected = ExpectedShow(c);
    const std::vector<std::string> got = trace.Timed();
    const size_t n = std::min(got.size(), expected.Lines().size());
    size_t first = 0;
    while (first < n && got[first] == expected.Lines()[first])
        ++first;
    if (first < n || got.size() != expected.Lines().size()) {
        std::string context;
        for (size_t i = first >= 3 ? first - 3 : 0; i < std::min(first + 4, got.size()); ++i)
            context += "  " + got[i] + (i == first ? "   <--" : "") + "\n";
        ADD_FAILURE() << "the show differs at line " << first << " of " << got.size() << " ("
                      << expected.Lines().size() << " expected): expected \""
                      << (first < expected.Lines().size() ? expected.Lines()[first] : "<end>")
                      << "\"; recorded:\n"
                      << context;
    }
    EXPECT_EQ(rig.device.Now(), expected.Now()) << "the closing pause";
}

constexpr Look Large = { 369, 551, 29, "#0000C1", "#000080" };
constexpr Look Medium = { 342, 513, 27, "#0000C1", "#000080" };
constexpr Look SmallRed = { 270, 399, 21, "#FF0000", "#800000" };
constexpr Look LargeMultiplyingFancy = { 369, 551, 29, "#9E0000", "#8A0000" };
constexpr Look LargeDividingFancy = { 369, 551, 29, "#780040", "#680030" };

INSTANTIATE_TEST_SUITE_P(Cases, LevelEndShowTest,
    ::testing::Values(
        // Few empty rows on a middle screen: no messages in the fill, the level panel is
        // made visible for the flash; a bonus of 20 ticks at every fourth step, 20 ms.
        ShowCase { "fewRowsOn600Partial", { 600, 800 }, ScreenMode::Partial, Operation::Adding,
            ColourScheme::Simple, Medium, 0, 13, 45, 2, 30, 15, 20, false, false,
            "You go to level 14 !" },
        // The large full screen shows both messages at every row; 105 s halve the bonus of
        // 100, whose ticks come every fourth step, 1 ms apart.
        ShowCase { "large768FullSlowLevel", { 768, 1024 }, ScreenMode::Full, Operation::Multiplying,
            ColourScheme::Sophisticated, LargeMultiplyingFancy, 0, 20, 105, 4, 0, 7, 50, true, true,
            "You go to level 21 !" },
        // Four empty rows show the bonus message, not the level message; after 151 s the
        // bonus is 0 and its message hidden.
        ShowCase { "noBonusAfter151Seconds", { 600, 800 }, ScreenMode::Full, Operation::Adding,
            ColourScheme::Simple, Large, 0, 20, 151, 4, 5, 0, 0, false, true,
            "You go to level 21 !" },
        // A slow machine: 1 ms steps, the count-up tones without delays; six empty rows
        // show both messages on the small screen.
        ShowCase { "slowMachineOn480", { 480, 640 }, ScreenMode::Partial, Operation::Dividing,
            ColourScheme::Simple, SmallRed, 1, 5, 30, 6, 0, 0, 3, true, true,
            "You go to level 6 !" },
        // A bonus below 20 ticks at every step; the score passes 1000 and shrinks its font.
        ShowCase { "everyTickPastAThousand", { 768, 1024 }, ScreenMode::Partial,
            Operation::Dividing, ColourScheme::Sophisticated, LargeDividingFancy, 0, 12, 30, 0, 990,
            5, 12, false, false, "You go to level 13 !" }),
    [](const auto& info) { return std::string(info.param.name); });

struct RoundingCase {
    int level;
    int seconds;
    int bonus;
};

class BonusRoundingTest : public ::testing::TestWithParam<RoundingCase> { };

// The bonus loses round((seconds - 60) x full / 90): cases on and above a half tell
// rounding from truncation.
TEST_P(BonusRoundingTest, reductionIsRoundedToTheNearest)
{
    const RoundingCase& c = GetParam();
    EXPECT_EQ(TimeReducedBonus(c.level, c.seconds), c.bonus);
}

INSTANTIATE_TEST_SUITE_P(Cases, BonusRoundingTest,
    ::testing::Values(RoundingCase { 20, 65, 94 }, // 5.56 off the full 100
        RoundingCase { 19, 62, 78 }, // 1.78 off 80
        RoundingCase { 35, 69, 157 }, // 17.5 off 175: the half goes to the even 18
        RoundingCase { 16, 61, 49 }, // 0.56 off 50
        RoundingCase { 13, 64, 19 }, // 0.89 off 20
        RoundingCase { 20, 64, 96 }, // 4.44 off 100: below the half
        RoundingCase { 50, 149, 3 })); // 296.67 off 300

// The time-reduced bonus arrives in the level's points as rounded.
TEST(LevelEndBonusTest, levelEndPaysTheRoundedBonus)
{
    GameRig rig({ 10, 1, 5, 0 });
    rig.state.levelClockStart = { 10, 0, 0, 0 };
    const std::optional<int> bonus
        = CheckLevelComplete(rig.engine, WellWithEmptyRows(0), 15, 20, 0, 0);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(*bonus, 94);
}

} // namespace

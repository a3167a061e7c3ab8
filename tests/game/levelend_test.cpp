/*
 * Checks what a level end pays, stores and shows, from the bonus arithmetic up to the whole show
 * on a virtual clock. The arithmetic is called directly with levels and clock readings. The other
 * tests put the level's start time, and where needed the screen or language, into the rig's state
 * before calling CheckLevelComplete, because that one call reads the state and plays the show to
 * its end. They then compare the returned points, the counters left in the state, and the captions
 * and tones recorded on the way.
 */
#include "engine/game/game.h"
#include "tests/support/gamerig.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;

namespace {

using What = RecordingSurface::What;

// A well whose rows 1 .. emptyRows are empty and whose other play rows hold obstacles.
Well WellWithEmptyRows(int emptyRows)
{
    Well well;
    InitWell(well);
    // With 0 the loop fills the play rows from the top down to row 19, and with 19 it does not run
    // at all. Row WellRows itself stays as InitWell left it.
    for (int r = emptyRows + 1; r < WellRows; ++r) {
        for (int c = 1; c <= WellColumns; ++c)
            well.at(c, r) = { 0, CellKind::Obstacle };
    }
    return well;
}

struct LevelBonusCase {
    int level;
    int bonus;
};

class LevelBonusTest : public ::testing::TestWithParam<LevelBonusCase> { };

// The full bonus grows with the level; a wrong entry would change every level's reward.
TEST_P(LevelBonusTest, growsWithTheLevel)
{
    EXPECT_EQ(LevelBonus(GetParam().level), GetParam().bonus);
}

// Both edges of the wide steps are listed, so a limit shifted by one level shows: 29 still gives
// 100 and 30 gives 150. Level 120 shows that the bonus stops growing at 300. The level makes the
// test name, so a level may appear only once.
INSTANTIATE_TEST_SUITE_P(Levels, LevelBonusTest,
    ::testing::Values(LevelBonusCase { 1, 1 }, LevelBonusCase { 2, 1 }, LevelBonusCase { 3, 2 },
        LevelBonusCase { 4, 2 }, LevelBonusCase { 5, 3 }, LevelBonusCase { 6, 3 },
        LevelBonusCase { 7, 4 }, LevelBonusCase { 8, 4 }, LevelBonusCase { 9, 5 },
        LevelBonusCase { 10, 6 }, LevelBonusCase { 11, 8 }, LevelBonusCase { 12, 12 },
        LevelBonusCase { 13, 20 }, LevelBonusCase { 14, 30 }, LevelBonusCase { 15, 40 },
        LevelBonusCase { 16, 50 }, LevelBonusCase { 17, 60 }, LevelBonusCase { 18, 70 },
        LevelBonusCase { 19, 80 }, LevelBonusCase { 20, 100 }, LevelBonusCase { 29, 100 },
        LevelBonusCase { 30, 150 }, LevelBonusCase { 34, 150 }, LevelBonusCase { 35, 175 },
        LevelBonusCase { 39, 175 }, LevelBonusCase { 40, 200 }, LevelBonusCase { 44, 200 },
        LevelBonusCase { 45, 250 }, LevelBonusCase { 49, 250 }, LevelBonusCase { 50, 300 },
        LevelBonusCase { 120, 300 }),
    [](const auto& info) { return "level" + std::to_string(info.param.level); });

// Whole seconds, across midnight and capped; a fault here misjudges every level's time.
TEST(LevelSecondsTest, countsWholeSecondsAcrossMidnightUpToTheCap)
{
    // The true span is 44.01 s, so 45 comes from subtracting the whole seconds alone.
    EXPECT_EQ(LevelSeconds({ 10, 0, 0, 99 }, { 10, 0, 45, 0 }), 45); // hundredths are ignored
    EXPECT_EQ(LevelSeconds({ 10, 59, 50, 0 }, { 11, 0, 5, 0 }), 15);
    // A plain subtraction would be negative here; a day of 86400 s has to be added to get 45.
    EXPECT_EQ(LevelSeconds({ 23, 59, 30, 0 }, { 0, 0, 15, 0 }), 45);
    // 1 h 56 min 40 s is exactly 7000 s, the largest value reported; the 7200 s of the next case
    // are cut to it.
    EXPECT_EQ(LevelSeconds({ 10, 0, 0, 0 }, { 11, 56, 40, 0 }), 7000);
    EXPECT_EQ(LevelSeconds({ 10, 0, 0, 0 }, { 12, 0, 0, 0 }), 7000);
}

// The bonus is full up to a minute and gone after 150 s.
TEST(TimeReducedBonusTest, fallsLinearlyFromSixtyToOneHundredFiftySeconds)
{
    EXPECT_EQ(TimeReducedBonus(20, 60), 100);
    // One second past the minute costs 1 x 100 / 90 = 1.11, rounded to 1 point.
    EXPECT_EQ(TimeReducedBonus(20, 61), 99);
    EXPECT_EQ(TimeReducedBonus(20, 105), 50);
    EXPECT_EQ(TimeReducedBonus(20, 150), 0);
    // The formula alone would take off 101 of 100 points, so this case shows that the bonus does
    // not fall below 0.
    EXPECT_EQ(TimeReducedBonus(20, 151), 0);
    // 36 s over the minute take 36 x 150 / 90 = 60 off the full 150 of level 30.
    EXPECT_EQ(TimeReducedBonus(30, 96), 90);
}

// The level's time is not given directly but follows from start and end. The field bonus is the
// whole payment, empty rows included, while bonusText names only the level bonus and is empty when
// that is 0.
struct LevelEndCase {
    const char* name;
    int level;
    ClockReading start;
    TimeOfDay end;
    int emptyRows;
    int bonus;
    int slowLevels;
    const char* bonusText;
};

class LevelEndTest : public ::testing::TestWithParam<LevelEndCase> { };

// The bonus returned is the empty rows plus the time-reduced level bonus; a fault would
// pay the wrong points at every level end.
TEST_P(LevelEndTest, paysEmptyRowsAndTheTimeReducedBonus)
{
    const LevelEndCase& c = GetParam();
    // The device's clock starts at the level's end time, so the call finds the level just
    // finished.
    GameRig rig(c.end);
    rig.state.levelClockStart = c.start;
    const Well well = WellWithEmptyRows(c.emptyRows);
    const std::optional<int> bonus = CheckLevelComplete(rig.engine, well, 15, c.level, 30, 20);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(*bonus, c.bonus);
    EXPECT_EQ(rig.state.slowLevels, c.slowLevels);
    // The 50 is the total score 30 plus the level score 20 passed in. The panel must end on the
    // sum that was really paid, such as 160 in the fast case.
    EXPECT_EQ(rig.surface.Caption(Control::ScorePanel), "Score: " + std::to_string(50 + c.bonus));
    EXPECT_EQ(rig.surface.Caption(Control::BonusLabel), c.bonusText);
    EXPECT_FALSE(rig.surface.IsVisible(Control::BonusLabel));
    EXPECT_FALSE(rig.surface.IsVisible(Control::LevelUpLabel));
    // The show itself takes virtual time, so this holds only if the end time is read before the
    // show begins.
    EXPECT_EQ(rig.state.levelClockEnd.second, c.end.second);
    ASSERT_FALSE(rig.device.Recorder().Events().empty());
    EXPECT_EQ(rig.device.Recorder().Events().back().divisor, 0) << "the speaker is left on";
}

// The slow case lasts 105 s: 45 x 100 / 90 = 50 is lost, leaving 50 plus 10 rows = 60, and the
// slow counter rises. At 151 s only the 10 rows are paid. The last case pays 1 + 1 and needs the
// singular text.
INSTANTIATE_TEST_SUITE_P(Times, LevelEndTest,
    ::testing::Values(LevelEndCase { "fast", 20, { 10, 0, 0, 0 }, { 10, 0, 45, 0 }, 10, 110, 0,
                          "100 points bonus" },
        LevelEndCase {
            "slow", 20, { 10, 0, 0, 0 }, { 10, 1, 45, 0 }, 10, 60, 1, "50 points bonus" },
        LevelEndCase { "tooSlow", 20, { 10, 0, 0, 0 }, { 10, 2, 31, 0 }, 10, 10, 1, "" },
        LevelEndCase { "acrossMidnight", 20, { 23, 59, 30, 0 }, { 0, 0, 15, 0 }, 10, 110, 0,
            "100 points bonus" },
        LevelEndCase {
            "fullWell", 3, { 10, 0, 0, 0 }, { 10, 0, 20, 0 }, 0, 2, 0, "2 points bonus" },
        LevelEndCase { "oneEmptyRowAtLevelOne", 1, { 10, 0, 0, 0 }, { 10, 0, 20, 0 }, 1, 2, 0,
            "1 point bonus" }),
    [](const auto& info) { return std::string(info.param.name); });

// Fewer than 15 stacks: nothing happens but the speaker is silenced.
TEST(CheckLevelCompleteTest, fourteenStacksDoNotEndTheLevel)
{
    GameRig rig;
    // With 19 empty rows a wrongly ended level would have points to pay, so the missing bonus
    // comes from the stack count alone.
    const Well well = WellWithEmptyRows(19);
    const std::optional<int> bonus = CheckLevelComplete(rig.engine, well, 14, 5, 0, 0);
    EXPECT_FALSE(bonus) << "fourteen stacks pay no bonus";
    EXPECT_TRUE(rig.surface.Events().empty());
    // No virtual time has passed, so no part of the show was played.
    EXPECT_EQ(rig.device.Now(), 0u);
    ASSERT_EQ(rig.device.Recorder().Events().size(), 1u);
    EXPECT_EQ(rig.device.Recorder().Events()[0].divisor, 0);
}

struct ReliefCase {
    const char* name;
    int level;
    int slowBefore;
    int seconds;
    std::array<int16_t, 5> relief;
    int slowAfter;
};

class ObstacleReliefTest : public ::testing::TestWithParam<ReliefCase> { };

// Slow levels take the obstacle relief away from the last counter on; early levels keep
// none. A fault would leave the high levels too easy or too hard.
TEST_P(ObstacleReliefTest, slowLevelsClearTheReliefCounters)
{
    const ReliefCase& c = GetParam();
    GameRig rig({ 10, 0, 0, 0 });
    rig.state.levelClockStart = { 10, 0, 0, 0 };
    // Moves the time of day on from the level's start, which makes the level last c.seconds.
    rig.device.ShiftTimeOfDay(int64_t(c.seconds) * 1000);
    rig.state.obstacleRelief = { 2, 2, 2, 3, 3 };
    rig.state.slowLevels = int16_t(c.slowBefore);
    const std::optional<int> bonus
        = CheckLevelComplete(rig.engine, WellWithEmptyRows(0), 15, c.level, 0, 0);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(rig.state.obstacleRelief, c.relief);
    EXPECT_EQ(rig.state.slowLevels, c.slowAfter);
}

// A level is slow above 100 s, hence the pair 100 and 101. The updated slow count picks the
// counter to clear: 1 clears the fifth, 2 the fourth, 5 the first, and 6 none. The count decides
// even when this level was fast, as in the 50 s case. Up to level 10 all five are cleared.
INSTANTIATE_TEST_SUITE_P(Counters, ObstacleReliefTest,
    ::testing::Values(ReliefCase { "firstSlowLevel", 30, 0, 101, { 2, 2, 2, 3, 0 }, 1 },
        ReliefCase { "notSlowKeepsNone", 30, 0, 100, { 2, 2, 2, 3, 3 }, 0 },
        ReliefCase { "twoSlowEarlierClearFourth", 30, 2, 50, { 2, 2, 2, 0, 3 }, 2 },
        ReliefCase { "fifthSlowClearsFirst", 30, 4, 120, { 0, 2, 2, 3, 3 }, 5 },
        ReliefCase { "sixthClearsNothing", 30, 5, 120, { 2, 2, 2, 3, 3 }, 6 },
        ReliefCase { "earlyLevelClearsAll", 10, 0, 30, { 0, 0, 0, 0, 0 }, 0 },
        ReliefCase { "levelElevenKeeps", 11, 0, 30, { 2, 2, 2, 3, 3 }, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// The two row fields count how many of the 19 rows of the fill set each message's caption, so they
// are either 19 or 0 here.
struct MessageCase {
    const char* name;
    ScreenClass screen;
    ScreenMode mode;
    int emptyRows;
    int levelUpRows;
    int bonusRows;
};

class FillShowMessagesTest : public ::testing::TestWithParam<MessageCase> { };

// Only the large full screen shows both messages at every row; elsewhere they need enough
// empty rows. A fault would cover the well's count-up on the smaller screens.
TEST_P(FillShowMessagesTest, showsTheMessagesWhereThereIsRoom)
{
    const MessageCase& c = GetParam();
    GameRig rig({ 10, 0, 30, 0 });
    rig.state.levelClockStart = { 10, 0, 0, 0 };
    rig.state.screenClass = c.screen;
    rig.state.screenMode = c.mode;
    const std::optional<int> bonus
        = CheckLevelComplete(rig.engine, WellWithEmptyRows(c.emptyRows), 15, 20, 0, 0);
    ASSERT_TRUE(bonus);

    // Everything before the level message first turns green belongs to the fill show and
    // the bonus count-up; the count-up ends with one more bonus message.
    int levelUps = 0;
    int bonuses = 0;
    for (const auto& e : rig.surface.Events()) {
        // The flashing that starts here writes the level message again, which would spoil the
        // count.
        if (e.control == Control::LevelUpLabel && e.what == What::FontColour)
            break;
        if (e.what != What::Caption)
            continue;
        levelUps += e.control == Control::LevelUpLabel && e.text == "You go to level 21 !";
        bonuses += e.control == Control::BonusLabel && e.text == "100 points bonus";
    }
    EXPECT_EQ(levelUps, c.levelUpRows);
    EXPECT_EQ(bonuses, c.bonusRows + 1);
}

// Away from the large full screen the level message needs six empty rows and the bonus message
// four. Five rows therefore show only the bonus, and three show neither.
INSTANTIATE_TEST_SUITE_P(Screens, FillShowMessagesTest,
    ::testing::Values(MessageCase { "large768Full", { 768, 1024 }, ScreenMode::Full, 2, 19, 19 },
        MessageCase { "large768Partial", { 768, 1024 }, ScreenMode::Partial, 2, 0, 0 },
        MessageCase { "sixEmptyRows", { 600, 800 }, ScreenMode::Full, 6, 19, 19 },
        MessageCase { "fiveEmptyRows", { 600, 800 }, ScreenMode::Full, 5, 0, 19 },
        MessageCase { "fourEmptyRows", { 480, 640 }, ScreenMode::Partial, 4, 0, 19 },
        MessageCase { "threeEmptyRows", { 600, 800 }, ScreenMode::Partial, 3, 0, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

struct LanguageCase {
    Language language;
    const char* text;
};

class LevelMessageTest : public ::testing::TestWithParam<LanguageCase> { };

// The level message flashes eight times green then yellow in the player's language.
TEST_P(LevelMessageTest, flashesEightTimesInTheLanguage)
{
    GameRig rig({ 10, 0, 30, 0 });
    rig.state.language = GetParam().language;
    const std::optional<int> bonus
        = CheckLevelComplete(rig.engine, WellWithEmptyRows(0), 15, 4, 0, 0);
    ASSERT_TRUE(bonus);

    std::vector<Rgb> colours;
    for (const auto& e : rig.surface.Events()) {
        if (e.control == Control::LevelUpLabel && e.what == What::FontColour)
            colours.push_back(e.colour);
    }
    std::vector<Rgb> expected;
    for (int i = 0; i < 8; ++i) {
        expected.push_back(Rgb::Hex(0x008000));
        expected.push_back(Rgb::Hex(0xFFFF00));
    }
    EXPECT_EQ(colours, expected);
    const auto captions = rig.surface.CaptionsOf(Control::LevelUpLabel);
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.back(), GetParam().text);
    // Each flash sets the caption once for green and once for yellow, 8 x 2 = 16. A higher count
    // would mean the message was also shown during the fill, where a well without empty rows has
    // no room for it.
    EXPECT_EQ(std::count(captions.begin(), captions.end(), GetParam().text), 16);
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelMessageTest,
    ::testing::Values(LanguageCase { Language::English, "You go to level 5 !" },
        LanguageCase { Language::Spanish, "¡ Pasas al nivel 5 !" },
        LanguageCase { Language::Dutch, "Je gaat naar niveau 5 !" },
        LanguageCase { Language::Frisian, "Giest nei nivo 5 !" }));

// The empty-row count-up paints one plate per empty row from the top with rising tones.
TEST(CheckLevelCompleteTest, countsTheEmptyRowsUpWithRisingTones)
{
    GameRig rig({ 10, 0, 30, 0 });
    const std::optional<int> bonus
        = CheckLevelComplete(rig.engine, WellWithEmptyRows(3), 15, 20, 0, 0);
    ASSERT_TRUE(bonus);
    const auto& tones = rig.device.Recorder().Events();
    ASSERT_GE(tones.size(), 4u);
    // The call silences the speaker first, so the tone of row 1 is the second event.
    EXPECT_EQ(tones[0].divisor, 0);
    // Row i sounds at 300 + 50 x i Hz and lasts 20 ms. The divisor is cut to a whole number:
    // 1193181 / 350 gives 3409, and the higher tones give 2982 and 2651.
    EXPECT_EQ(tones[1], (ToneEvent { 0, uint16_t(1193181 / 350) }));
    EXPECT_EQ(tones[2], (ToneEvent { 20, uint16_t(1193181 / 400) }));
    EXPECT_EQ(tones[3], (ToneEvent { 40, uint16_t(1193181 / 450) }));
    const auto scores = rig.surface.CaptionsOf(Control::ScorePanel);
    ASSERT_GE(scores.size(), 4u);
    // The panel shows the unchanged score before the first row is counted, so index 3 is the score
    // after the third row. The captions of the level bonus follow, which is why only a minimum
    // size is required.
    EXPECT_EQ(scores[0], "Score:  0");
    EXPECT_EQ(scores[3], "Score:  3");
}

} // namespace

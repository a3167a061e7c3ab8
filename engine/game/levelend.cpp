/*
 * Decides whether a level is complete and, if so, computes its bonus and plays the closing show.
 * The time is taken once, before the show, and sets both the slow-level count and the reduction of
 * the bonus. The show then counts up the empty rows, fills the well with plates, counts up the
 * level bonus, flashes the next level and wipes the well. The score is only displayed here; the
 * bonus goes back to the caller to be added.
 */
#include "engine/game/game.h"
#include "engine/render/wellrenderer.h"
#include "engine/render/welltexts.h"

#include <array>

namespace sumstack::engine {

namespace {

    constexpr int StacksPerLevel = 15;
    constexpr int MaxLevelSeconds = 7000;
    constexpr Rgb Green = Rgb::Hex(0x008000);
    constexpr Rgb Yellow = Rgb::Hex(0xFFFF00);

    // n / d rounded to the nearest integer, halves to the even one; d > 0.
    int RoundedQuotient(int n, int d)
    {
        // Division truncates toward zero, so a negative rest is first moved into the range 0 to d
        // by lowering q. Halves then go to the even side: 5 / 2 gives 2, while 7 / 2 gives 4.
        int q = n / d;
        int twiceRest = 2 * (n % d);
        if (twiceRest < 0) {
            q -= 1;
            twiceRest += 2 * d;
        }
        if (twiceRest > d || (twiceRest == d && q % 2 != 0))
            ++q;
        return q;
    }

    // Counts empty rows wherever they lie, leaving out the base row. Rows turned to Floor or
    // Obstacle are not empty, so a raised floor costs bonus points.
    int EmptyRows(const Well& well)
    {
        int rows = 0;
        for (int r = 1; r < WellRows; ++r) {
            bool empty = true;
            for (int c = 1; c <= WellColumns; ++c)
                empty = empty && well.at(c, r).kind == CellKind::Empty;
            rows += empty ? 1 : 0;
        }
        return rows;
    }

    // A level over 100 s counts as slow; the more slow levels, the more of the obstacle
    // relief is gone. Early levels keep no relief at all.
    void CountSlowLevel(AppState& state, int elapsed, int level)
    {
        if (elapsed > 100)
            ++state.slowLevels;
        // The first slow level clears the fifth counter, the fifth slow level the first one. The
        // cleared counters stay cleared for later levels, since nothing here refills them.
        if (state.slowLevels >= 1 && state.slowLevels <= 5)
            state.obstacleRelief[5 - state.slowLevels] = 0;
        if (level <= 10)
            state.obstacleRelief.fill(0);
    }

    void EmptyRowCountUp(Engine& engine, int emptyRows, int score)
    {
        const uint32_t delay = engine.state.slowMachine == 1 ? 1 : 20;
        // Plates go to the top rows by count, not to the rows found empty: 6 empty rows paint rows
        // 1 to 6, with the pitch rising from 350 to 600 Hz.
        for (int i = 1; i <= emptyRows; ++i) {
            engine.render.PaintRowPlate(i);
            engine.console.Tone(uint16_t(300 + 50 * i));
            engine.console.BusyDelay(delay);
            engine.render.ShowScore(score + i);
            engine.console.ProcessMessages();
        }
    }

    // The well fills with plates from the top while the messages show. Only the full
    // screen of the largest class has room for them at every row; elsewhere they would
    // cover the count-up, so they wait for enough empty rows.
    void FillShow(Engine& engine, int level, int emptyRows, int levelBonus)
    {
        const AppState& state = engine.state;
        const bool everyRow
            = state.screenClass.height == 768 && state.screenMode == ScreenMode::Full;
        const uint32_t delay = state.slowMachine == 1 ? 1 : 40;
        for (int r = 1; r < WellRows; ++r) {
            engine.render.PaintRowPlate(r);
            if (everyRow || emptyRows > 5)
                engine.render.ShowLevelUp(level + 1);
            if (everyRow || emptyRows > 3)
                engine.render.ShowBonus(levelBonus);
            engine.render.ColourMessagePanels();
            engine.console.ProcessMessages();
            engine.console.ProcessMessages();
            // The pitch falls from 1176 Hz at row 1 to 744 Hz at row 19, and the last tone is then
            // held for a second delay.
            engine.console.Tone(uint16_t(1200 - 24 * r));
            engine.console.BusyDelay(delay);
            if (r == WellRows - 1) {
                engine.console.Tone(744);
                engine.console.BusyDelay(delay);
            }
        }
    }

    void BonusCountUp(Engine& engine, int levelBonus, int score)
    {
        Console& console = engine.console;
        for (int i = 1; i <= levelBonus; ++i) {
            engine.render.ShowScore(score + i);
            // The panel shows each point, but from a bonus of 20 on only every fourth point
            // sounds, which keeps long counts short. A bonus of 30 gives 7 chirps.
            if (levelBonus >= 20 && i % 4 != 0)
                continue;
            if (engine.state.slowMachine == 1) {
                console.Tone(505);
                console.Tone(520);
                console.Tone(505);
                continue;
            }
            console.Tone(505);
            console.BusyDelay(levelBonus < 40 ? 20 : 1);
            console.Tone(520);
            console.PumpDelay(1);
            console.Tone(505);
            console.BusyDelay(1);
        }
    }

    void FlashLevelMessage(Engine& engine, int nextLevel)
    {
        Panels& panels = engine.panels;
        const std::string text = LevelMessage(engine.state.language, nextLevel);
        const auto show = [&](Rgb colour, uint32_t ms) {
            panels.SetFontColour(Control::LevelUpLabel, colour);
            panels.SetCaption(Control::LevelUpLabel, text);
            engine.console.ProcessMessages();
            engine.console.BusyDelay(ms);
        };
        panels.SetVisible(Control::LevelUpLabel, true);
        // Eight rounds of 240 and 260 ms make the message flash for about 4 seconds.
        for (int i = 0; i < 8; ++i) {
            show(Green, 240);
            show(Yellow, 260);
        }
    }

    void Wipe(Engine& engine)
    {
        const uint32_t delay = engine.state.slowMachine == 1 ? 1 : 20;
        // Wipes from the bottom up while the pitch rises from 610 to 1018 Hz. The loop ends at row
        // 2, where the whole well is painted black, which also covers row 1.
        for (int r = WellRows - 1; r >= 2; --r) {
            engine.render.PaintRowBlack(r);
            engine.console.ProcessMessages();
            if (r == 2)
                engine.render.PaintWellBlack();
            engine.console.Tone(uint16_t(1066 - 24 * r));
            engine.console.BusyDelay(delay);
        }
    }

} // namespace

int LevelBonus(int level)
{
    static constexpr std::array<int, 19> upTo19 { 1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 8, 12, 20, 30, 40,
        50, 60, 70, 80 };
    // Guards the table index below; a level under 1 earns the same as level 1.
    if (level < 1)
        return upTo19[0];
    if (level <= 19)
        return upTo19[level - 1];
    if (level <= 29)
        return 100;
    if (level <= 34)
        return 150;
    if (level <= 39)
        return 175;
    if (level <= 44)
        return 200;
    if (level <= 49)
        return 250;
    return 300;
}

int LevelSeconds(const ClockReading& start, const ClockReading& end)
{
    // A smaller end hour means midnight has passed. From 23:59:50 to 00:00:10 the end hour becomes
    // 24, and 3600 - 3540 - 40 gives 20 seconds.
    int endHour = end.hour;
    if (end.hour < start.hour)
        endHour += 24;
    const int elapsed = (endHour - int(start.hour)) * 3600
        + (int(end.minute) - int(start.minute)) * 60 + (int(end.second) - int(start.second));
    return elapsed > MaxLevelSeconds ? MaxLevelSeconds : elapsed;
}

int TimeReducedBonus(int level, int elapsedSeconds)
{
    const int bonus = LevelBonus(level);
    if (elapsedSeconds > 150)
        return 0;
    // Level 16 has a full bonus of 50. After 105 s the deduction is 45 * 50 / 90 = 25, leaving 25;
    // at 150 s it is the full 50, leaving 0.
    if (elapsedSeconds > 60)
        return bonus - RoundedQuotient((elapsedSeconds - 60) * bonus, 90);
    return bonus;
}

std::optional<int> CheckLevelComplete(
    Engine& engine, const Well& well, int correctStacks, int level, int totalScore, int levelScore)
{
    AppState& state = engine.state;
    Console& console = engine.console;
    // Runs on every call, so a tone still sounding is silenced even when the level goes on.
    console.NoSound();
    if (correctStacks < StacksPerLevel)
        return std::nullopt;

    // Read before any of the show, so the animation does not count as playing time.
    state.levelClockEnd = console.GetTime();
    const int elapsed = LevelSeconds(state.levelClockStart, state.levelClockEnd);
    CountSlowLevel(state, elapsed, level);

    const int score = totalScore + levelScore;
    // Holds only the empty-row points until the level bonus is added further down.
    int bonus = EmptyRows(well);
    engine.render.ShowStill(0);
    engine.render.ShowScore(score);
    EmptyRowCountUp(engine, bonus, score);
    console.NoSound();
    console.BusyDelay(500);

    const int levelBonus = TimeReducedBonus(level, elapsed);
    FillShow(engine, level, bonus, levelBonus);
    console.NoSound();
    // Starts from the score with the row points already shown. It must run before levelBonus is
    // added to bonus, or the panel would count those points twice.
    BonusCountUp(engine, levelBonus, score + bonus);
    console.NoSound();
    bonus += levelBonus;
    engine.render.ShowBonus(levelBonus);

    FlashLevelMessage(engine, level + 1);
    engine.panels.SetVisible(Control::LevelUpLabel, false);
    engine.panels.SetVisible(Control::BonusLabel, false);
    console.ProcessMessages();

    Wipe(engine);
    console.ProcessMessages();
    console.NoSound();
    console.BusyDelay(500);
    return bonus;
}

} // namespace sumstack::engine

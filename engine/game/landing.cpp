#include "engine/game/landing.h"

#include "engine/render/wellrenderer.h"
#include "engine/rules/stackrules.h"

namespace sumstack::engine {

namespace {

    // The rising correct-stack effect of one operation: tone i of `steps` is
    // round(span * i / 6) + base Hz.
    struct RisingEffect {
        int steps = 6;
        int span = 150;
        int base = 270;
        bool handlesMessages = false; // the 1 ms step delay keeps the window alive
    };

    RisingEffect CorrectStackEffect(Operation operation)
    {
        switch (operation) {
        case Operation::Subtracting:
            return { 6, 150, 270, true };
        case Operation::Multiplying:
            return { 7, 150, 270, true };
        case Operation::Dividing:
            return { 6, 170, 250, true };
        default:
            return { 6, 150, 270, false };
        }
    }

    constexpr int64_t HundredthsPerHour = 360000;

    int64_t HundredthsOfDay(const ClockReading& r)
    {
        return int64_t(r.hour) * HundredthsPerHour + HundredthsOfHour(r);
    }

    // T2 is read after T1; a smaller hour means midnight passed in between.
    bool EffectRanLate(const ClockReading& t1, const ClockReading& t2)
    {
        int64_t end = HundredthsOfDay(t2);
        if (t2.hour < t1.hour)
            end += 24 * HundredthsPerHour;
        return end - HundredthsOfDay(t1) > 80;
    }

    void RaiseOneRow(Engine& engine, LevelState& level)
    {
        ++level.raisedRows;
        RaiseFloor(level.well, level.raisedRows);
        engine.render.RedrawAfterRaise(level.well, level.raisedRows);
    }

    // The 1 ms pause after a tone step; a slow machine keeps only the one at keepStep.
    void StepPause(Engine& engine, int step, int keepStep, bool handlesMessages)
    {
        if (engine.state.slowMachine && step != keepStep)
            return;
        if (handlesMessages)
            engine.console.PumpDelay(1);
        else
            engine.console.BusyDelay(1);
    }

    // Runs while the well already shows the stack settled: the bricks are painted at the
    // third tone and the top erased at the sixth.
    void ShowCorrectStack(Engine& engine, int c, int r, const ClockReading& t1)
    {
        Console& console = engine.console;
        const Operation operation = engine.state.operation;
        const RisingEffect effect = CorrectStackEffect(operation);
        for (int i = 1; i <= effect.steps; ++i) {
            if (i == 3) {
                engine.render.DrawBrick(c, r + 2);
                engine.render.DrawBrick(c, r + 1);
            }
            if (i == 6)
                engine.render.EraseCell(c, r);
            console.Tone(static_cast<uint16_t>(CorrectStackTone(operation, i)));
            StepPause(engine, i, 6, effect.handlesMessages);
        }
        console.NoSound();
        if (EffectRanLate(t1, console.GetTime()))
            engine.state.timingDisturbed = 1;
    }

    void ShowWrongStack(Engine& engine, int c, int r)
    {
        Console& console = engine.console;
        for (int i = 1; i <= 10; ++i) {
            if (i == 3) {
                engine.render.EraseCell(c, r);
                if (engine.state.operation != Operation::Dividing)
                    console.ProcessMessages();
            }
            console.Tone(static_cast<uint16_t>(600 - 40 * i));
            StepPause(engine, i, 3, false);
        }
        console.NoSound();
    }

    void ShowMisplacedCube(Engine& engine, int c, int r)
    {
        Console& console = engine.console;
        engine.render.EraseCell(c, r);
        for (int i = 1; i <= 10; ++i) {
            console.Tone(static_cast<uint16_t>(700 - 40 * i));
            StepPause(engine, i, 3, false);
        }
        console.NoSound();
    }

} // namespace

int CorrectStackSteps(Operation operation) { return CorrectStackEffect(operation).steps; }

int CorrectStackTone(Operation operation, int i)
{
    const RisingEffect effect = CorrectStackEffect(operation);
    // span * i / 6 rounded to the nearest integer (never a half for these spans).
    return (effect.span * i * 2 + 6) / 12 + effect.base;
}

void ZapCube(Engine& engine, Well& well, int column, int row)
{
    Console& console = engine.console;
    SettleStack(well, column, row, Verdict::Zapped);
    for (int i = 1; i <= 5; ++i) {
        console.Tone(static_cast<uint16_t>(500 + 10 * i));
        console.BusyDelay(1);
        console.Tone(static_cast<uint16_t>(900 - 10 * i));
        console.BusyDelay(1);
    }
    console.NoSound();
    for (int i = 1; i <= 2; ++i) {
        console.Tone(static_cast<uint16_t>(900 + 10 * i));
        console.BusyDelay(1);
    }
    engine.render.EraseCell(column, row);
    console.NoSound();
}

int JudgeLanding(Engine& engine, LevelState& level, int column, int row, int value, uint8_t lastKey,
    int dropStartRow)
{
    const LandingVerdict verdict
        = JudgeStack(engine.state.operation, level.well, column, row, value, lastKey, dropStartRow);
    // The effect of a correct stack is timed from before the well changes.
    const ClockReading t1
        = verdict.verdict == Verdict::Correct ? engine.console.GetTime() : ClockReading {};
    switch (verdict.verdict) {
    case Verdict::Stays:
        return 0;
    case Verdict::Zapped:
        ZapCube(engine, level.well, column, row);
        break;
    case Verdict::Correct:
        ++level.correctStacks;
        SettleStack(level.well, column, row, verdict.verdict);
        ShowCorrectStack(engine, column, row, t1);
        break;
    case Verdict::Wrong:
        SettleStack(level.well, column, row, verdict.verdict);
        ShowWrongStack(engine, column, row);
        break;
    case Verdict::Removed:
        SettleStack(level.well, column, row, verdict.verdict);
        ShowMisplacedCube(engine, column, row);
        break;
    }
    for (int i = 0; i < verdict.risenRows; ++i)
        RaiseOneRow(engine, level);
    return verdict.points;
}

} // namespace sumstack::engine

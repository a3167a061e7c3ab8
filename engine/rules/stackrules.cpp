#include "engine/rules/stackrules.h"

#include "engine/render/wellrenderer.h"

#include <cassert>

namespace sumstack {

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

    void ScoreCorrectStack(
        Engine& engine, LevelState& level, int c, int r, uint8_t lastKey, int dropStartRow)
    {
        AppState& state = engine.state;
        Console& console = engine.console;
        const ClockReading t1 = console.GetTime();
        ++level.correctStacks;
        ++state.levelScore;
        if (r - dropStartRow > 3 && lastKey == key::Drop)
            ++state.levelScore;

        level.well.at(c, r) = Cell {};
        level.well.at(c, r + 1).kind = CellKind::Brick;
        level.well.at(c, r + 2).kind = CellKind::Brick;

        const RisingEffect effect = CorrectStackEffect(state.operation);
        for (int i = 1; i <= effect.steps; ++i) {
            if (i == 3) {
                engine.render.DrawBrick(c, r + 2);
                engine.render.DrawBrick(c, r + 1);
            }
            if (i == 6)
                engine.render.EraseCell(c, r);
            console.Tone(static_cast<uint16_t>(CorrectStackTone(state.operation, i)));
            StepPause(engine, i, 6, effect.handlesMessages);
        }
        console.NoSound();
        if (EffectRanLate(t1, console.GetTime()))
            state.timingDisturbed = 1;
    }

    void PunishWrongStack(Engine& engine, LevelState& level, int c, int r)
    {
        Console& console = engine.console;
        level.well.at(c, r) = Cell {};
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
        RaiseOneRow(engine, level);
    }

    void RemoveMisplacedCube(Engine& engine, LevelState& level, int c, int r)
    {
        Console& console = engine.console;
        level.well.at(c, r) = Cell {};
        engine.render.EraseCell(c, r);
        for (int i = 1; i <= 10; ++i) {
            console.Tone(static_cast<uint16_t>(700 - 40 * i));
            StepPause(engine, i, 3, false);
        }
        console.NoSound();
        RaiseOneRow(engine, level);
    }

    bool HasTwoStackRule(Operation operation)
    {
        return operation == Operation::Subtracting || operation == Operation::Dividing;
    }

} // namespace

bool StackCorrect(Operation operation, int top, int middle, int bottom)
{
    const int64_t m = middle;
    const int64_t b = bottom;
    switch (operation) {
    case Operation::Adding:
        return top == m + b;
    case Operation::Subtracting:
        return top == m - b;
    case Operation::Multiplying:
        return top == m * b;
    case Operation::Dividing:
        return b != 0 && m == int64_t(top) * b;
    default:
        return false;
    }
}

bool TwoStackRemoves(Operation operation, int top, int middle)
{
    switch (operation) {
    case Operation::Subtracting:
        return top <= middle;
    case Operation::Dividing:
        return middle == 0 || int64_t(top) % middle != 0 || top == middle;
    default:
        return false;
    }
}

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
    well.at(column, row) = Cell {};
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

void JudgeLanding(Engine& engine, LevelState& level, int column, int row, int value,
    uint8_t lastKey, int dropStartRow)
{
    assert(column >= 1 && column <= WellColumns && row >= 1 && row < WellRows);
    const Operation operation = engine.state.operation;
    Well& well = level.well;

    if (value >= 1000) {
        ZapCube(engine, well, column, row);
        RaiseOneRow(engine, level);
        return;
    }

    const Cell middle = well.get(column, row + 1);
    const Cell bottom = well.get(column, row + 2);
    if (row <= 17 && IsNumberCube(middle.kind) && IsNumberCube(bottom.kind)) {
        if (StackCorrect(operation, value, middle.value, bottom.value))
            ScoreCorrectStack(engine, level, column, row, lastKey, dropStartRow);
        else
            PunishWrongStack(engine, level, column, row);
        // The landed cube is gone; after a wrong stack the well has moved up, so the cell
        // at (column, row) now holds the old middle, which must not be judged again.
        return;
    }

    if (HasTwoStackRule(operation) && row <= 18 && IsNumberCube(middle.kind)
        && TwoStackRemoves(operation, value, middle.value))
        RemoveMisplacedCube(engine, level, column, row);
}

} // namespace sumstack

#include "engine/game/game.h"
#include "engine/game/landing.h"
#include "engine/render/wellrenderer.h"
#include "engine/rules/numbers.h"

#include <array>
#include <cassert>

namespace sumstack::engine {

namespace {

    constexpr int StacksPerLevel = 15;
    constexpr int StartColumn = 5;
    constexpr int LowestPlayRow = WellRows - 1;

    // Where the four operations' level loops differ; everything else is shared.
    struct LevelRules {
        // Messages are handled after a new cube is drawn and after a plain fall step, each
        // before its wait. Adding keeps these steps free of handlers.
        bool messagesAroundFallSteps = true;
        // The floor also rises at landing on a number cube that stands on a solid cell.
        bool riseOnNumberOverSolid = false;
        // Messages are handled once more after the tones of a floor rise while falling.
        bool messagesAfterFallingRise = false;
    };

    LevelRules RulesFor(Operation operation)
    {
        switch (operation) {
        case Operation::Adding:
            return { .messagesAroundFallSteps = false, .riseOnNumberOverSolid = true };
        case Operation::Multiplying:
            return { .riseOnNumberOverSolid = true, .messagesAfterFallingRise = true };
        default:
            return {};
        }
    }

    // Makes the level visible to observers for as long as it runs.
    class CurrentLevel {
    public:
        CurrentLevel(Engine& engine, LevelState& level)
            : m_engine(engine)
            , m_previous(engine.current)
        {
            engine.current = &level;
        }
        ~CurrentLevel() { m_engine.current = m_previous; }
        CurrentLevel(const CurrentLevel&) = delete;
        CurrentLevel& operator=(const CurrentLevel&) = delete;

    private:
        Engine& m_engine;
        LevelState* m_previous;
    };

    uint32_t ClockSeed(const ClockReading& t)
    {
        return ((uint32_t(t.hour) * 60 + t.minute) * 60 + t.second) * 100 + t.hundredth;
    }

    bool CellBelowEmpty(const LevelState& level)
    {
        const FallingCube& cube = level.falling;
        return level.well.get(cube.column, cube.row + 1).kind == CellKind::Empty;
    }

    bool IsSideways(uint8_t code) { return code == key::Left || code == key::Right; }

    void DrawFallingCube(Engine& engine, const FallingCube& cube)
    {
        engine.render.DrawCube(cube.value, cube.kind, cube.column, cube.row);
    }

    // One row down when the cell below is free; otherwise the cube has landed.
    bool StepDown(Engine& engine, LevelState& level)
    {
        FallingCube& cube = level.falling;
        if (!CellBelowEmpty(level)) {
            level.landed = true;
            return false;
        }
        ++cube.row;
        engine.render.EraseCell(cube.column, cube.row - 1);
        DrawFallingCube(engine, cube);
        return true;
    }

    // The falling tones of a floor rise, 380 down to 200 Hz. When the cube is still
    // falling it disappears at the third tone; it reappears at its next fall step.
    void RiseTones(Engine& engine, const LevelState& level, bool eraseCube)
    {
        Console& console = engine.console;
        const bool slow = engine.state.slowMachine == 1;
        for (int i = 1; i <= 10; ++i) {
            if (eraseCube && i == 3)
                engine.render.EraseCell(level.falling.column, level.falling.row);
            console.Tone(uint16_t(400 - 20 * i));
            if (!slow)
                console.BusyDelay(1);
            else if (i == 3)
                console.PumpDelay(1);
        }
        console.NoSound();
    }

    // Raises the floor one row; the cube, falling or landed, moves up with the well.
    void RaiseFloorUnderCube(Engine& engine, LevelState& level)
    {
        ++level.raisedRows;
        RaiseFloor(level.well, level.raisedRows);
        engine.render.RedrawAfterRaise(level.well, level.raisedRows);
        engine.state.timingDisturbed = 0;
        if (level.falling.row > 1)
            --level.falling.row;
    }

    int DrawNextNumber(Engine& engine, const Well& well)
    {
        const AppState& state = engine.state;
        return NextNumber(state.operation, state.level, state.levelsPlayed, well, engine.random);
    }

    void StartLevel(Engine& engine, LevelState& level, int levelNumber)
    {
        AppState& state = engine.state;
        state.abortGame = 0;
        state.timingDisturbed = 0;
        engine.random.Seed(ClockSeed(engine.console.GetTime()));
        InitWell(level.well);
        level.score = 0;
        level.correctStacks = 0;
        level.raisedRows = 0;
        level.landed = true; // no cube is in play before the first cycle

        const int next = DrawNextNumber(engine, level.well);
        level.next = NextCube { int16_t(next), ColourClass(next) };

        const int top = PlaceObstacles(level.well, levelNumber, state.obstacleRelief);
        for (int r = LowestPlayRow; r >= top; --r) {
            for (int c = 1; c <= WellColumns; ++c)
                engine.render.DrawObstacle(c, r);
        }
        engine.console.ProcessMessages();
    }

    // The next cube enters at the top centre and waits one fall step there.
    void EnterCube(Engine& engine, const LevelRules& rules, LevelState& level, int levelNumber)
    {
        level.landed = false;
        level.fallDelay = FallDelay(levelNumber);
        level.falling = FallingCube { level.next.value, level.next.kind, StartColumn, 1 };
        const int next = DrawNextNumber(engine, level.well);
        level.next = NextCube { int16_t(next), ColourClass(next) };
        engine.render.ShowNext(next);
        engine.render.ShowStill(StacksPerLevel - level.correctStacks);
        DrawFallingCube(engine, level.falling);
        if (rules.messagesAroundFallSteps)
            engine.console.ProcessMessages();
        engine.console.StepWait(level.fallDelay);
        level.lastKey = key::None;
    }

    // Reads the keys pressed while a step is pending; sideways keys among them are dropped.
    // False when Escape was read.
    bool ReadPendingKeys(Engine& engine, LevelState& level)
    {
        Console& console = engine.console;
        do {
            if (console.KeyPressed())
                level.lastKey = console.ReadKey();
            if (level.lastKey == key::Escape) {
                engine.state.abortGame = 1;
                return false;
            }
        } while (IsSideways(level.lastKey) && console.KeyPressed());
        return true;
    }

    // One round of the fall loop before the check for a floor rise. False when the game
    // was aborted.
    bool FallRound(Engine& engine, const LevelRules& rules, LevelState& level)
    {
        Console& console = engine.console;
        if (!CellBelowEmpty(level)) {
            level.landed = true;
            return true;
        }
        if (console.KeyPressed())
            MoveFallingCube(engine, level);
        if (engine.state.abortGame == 1)
            return false;
        const uint8_t k = level.lastKey;
        if (IsSideways(k) || k == key::Drop || console.KeyPressed()) {
            if (!ReadPendingKeys(engine, level))
                return false;
            if (StepDown(engine, level) && !console.KeyPressed())
                console.StepWait(level.fallDelay);
            return true;
        }
        if (StepDown(engine, level)) {
            if (rules.messagesAroundFallSteps)
                console.ProcessMessages();
            console.StepWait(level.fallDelay);
        }
        return true;
    }

    // The cube falls until it lands or reaches the lowest play row. A step that ran late
    // (or a pause) raises the floor while the cube is still in the air. False when the
    // game was aborted.
    bool Fall(Engine& engine, const LevelRules& rules, LevelState& level)
    {
        while (!level.landed && level.falling.row != LowestPlayRow) {
            if (!FallRound(engine, rules, level))
                return false;
            if (engine.state.timingDisturbed == 1 && !level.landed && CellBelowEmpty(level)) {
                RiseTones(engine, level, true);
                if (rules.messagesAfterFallingRise)
                    engine.console.ProcessMessages();
                RaiseFloorUnderCube(engine, level);
            }
        }
        return true;
    }

    bool StandsForRise(const LevelRules& rules, const Well& well, int column, int row)
    {
        const CellKind below = well.get(column, row + 1).kind;
        if (IsSolid(below))
            return true;
        return rules.riseOnNumberOverSolid && IsNumberCube(below)
            && IsSolid(well.get(column, row + 2).kind);
    }

    void Land(Engine& engine, const LevelRules& rules, LevelState& level)
    {
        FallingCube& cube = level.falling;
        level.landed = true; // also after a fall that ended in the lowest play row
        level.well.at(cube.column, cube.row) = Cell { cube.value, cube.kind };
        bool pushedOut = false;
        if (engine.state.timingDisturbed == 1
            && StandsForRise(rules, level.well, cube.column, cube.row)) {
            RiseTones(engine, level, false);
            pushedOut = cube.row == 1;
            RaiseFloorUnderCube(engine, level);
        }
        // A cube that landed in the top row is pushed out of the well by the rise; what
        // row 1 now holds is the cube it landed on, which must not be judged as if it had
        // just landed. The full top row ends the game at the next check.
        if (!pushedOut)
            level.score = int16_t(level.score
                + JudgeLanding(engine, level, cube.column, cube.row, cube.value, level.lastKey,
                    level.dropStartRow));
    }

} // namespace

int16_t FallDelay(int level)
{
    static constexpr std::array<int16_t, 19> delays { 1000, 800, 600, 550, 500, 450, 400, 390, 370,
        360, 320, 300, 260, 220, 180, 140, 120, 110, 110 };
    if (level < 1)
        return delays[0];
    if (level <= 19)
        return delays[level - 1];
    return 108;
}

void MoveFallingCube(Engine& engine, LevelState& level)
{
    Console& console = engine.console;
    FallingCube& cube = level.falling;
    const uint8_t k = console.ReadKey();
    level.lastKey = k;
    if (k == key::Escape) {
        engine.state.abortGame = 1;
        return;
    }
    if (IsSideways(k)) {
        const int to = cube.column + (k == key::Left ? -1 : 1);
        if (to >= 1 && to <= WellColumns && level.well.at(to, cube.row).kind == CellKind::Empty) {
            engine.render.EraseCell(cube.column, cube.row);
            cube.column = int16_t(to);
            DrawFallingCube(engine, cube);
            if (k == key::Left)
                console.ProcessMessages();
            console.StepWait(level.fallDelay);
            // Only a drop pressed during the wait counts; other keys are used up.
            if (console.KeyPressed())
                level.lastKey = console.ReadKey();
            if (level.lastKey != key::Drop)
                level.lastKey = key::None;
        }
    }
    if (level.lastKey != key::Drop)
        return;
    level.dropStartRow = cube.row;
    while (CellBelowEmpty(level)) {
        engine.render.EraseCell(cube.column, cube.row);
        ++cube.row;
        DrawFallingCube(engine, cube);
    }
}

std::optional<LevelOutcome> PlayLevel(Engine& engine, int level, int totalScore)
{
    AppState& state = engine.state;
    if (state.abortGame == 1)
        return std::nullopt;

    LevelState ls;
    CurrentLevel watched(engine, ls);
    const LevelRules rules = RulesFor(state.operation);
    StartLevel(engine, ls, level);
    for (;;) {
        ls.score
            = int16_t(ClearBrickRows(engine, level, totalScore, ls.raisedRows, ls.score, ls.well));
        if (CheckGameOver(engine, ls.well))
            return LevelOutcome { ls.score, true };
        if (const auto bonus
            = CheckLevelComplete(engine, ls.well, ls.correctStacks, level, totalScore, ls.score))
            return LevelOutcome { int16_t(ls.score + *bonus), false };
        engine.render.ShowLevel(level);
        engine.render.ShowScore(ls.score + totalScore);
        engine.console.ProcessMessages();

        EnterCube(engine, rules, ls, level);
        if (!Fall(engine, rules, ls))
            return LevelOutcome { ls.score, false };
        Land(engine, rules, ls);
    }
}

} // namespace sumstack::engine

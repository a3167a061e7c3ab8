#include "engine/game/game.h"

#include <cassert>

namespace sumstack::engine {

namespace {

    // A game that starts at a low level keeps less relief from the obstacle rows of the
    // levels from 25 on: below 16 the fifth counter goes, below 12 all of them.
    void ReliefForStartingLevel(AppState& state)
    {
        state.obstacleRelief = { 2, 2, 2, 3, 3 };
        for (int i = 4; i >= 0; --i) {
            if (state.level < 12 + i)
                state.obstacleRelief[i] = 0;
        }
    }

} // namespace

void RunGame(Engine& engine)
{
    AppState& state = engine.state;
    assert(state.operation >= Operation::Adding && state.operation <= Operation::Dividing);
    state.abortGame = 0;
    state.slowLevels = 0;
    state.totalScore = 0;
    state.gameOver = 0;
    state.levelScore = 0;
    state.levelsPlayed = 0;
    state.timingDisturbed = 0;
    ReliefForStartingLevel(state);

    do {
        state.levelClockStart = engine.console.GetTime();
        ++state.levelsPlayed;
        state.timingDisturbed = 0;
        if (const auto outcome = PlayLevel(engine, state.level, state.totalScore)) {
            state.levelScore = outcome->score;
            state.gameOver = outcome->gameOver ? 1 : 0;
        }
        // An aborted level counts as left behind: the game resumes above it.
        if (state.gameOver != 1)
            ++state.level;
        state.totalScore = int16_t(state.totalScore + state.levelScore);
    } while (state.gameOver != 1 && state.abortGame != 1);

    state.levelScore = state.totalScore;
    engine.console.NoSound();
}

} // namespace sumstack::engine

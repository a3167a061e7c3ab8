#pragma once

#include "engine/core/engine.h"
#include "engine/core/levelstate.h"

#include <optional>

namespace sumstack::engine {

// Plays one whole game from the starting level in AppState until the well fills up or
// the game is aborted. Needs operation 1..4 and the starting level in level. Leaves the
// final score in levelScore, the level reached in level (advanced past every level that
// did not end in game over, also an aborted one) and ends with the speaker silent.
void RunGame(Engine& engine);

// How a level ended: its points (with the level bonus when completed) and whether the
// well filled up.
struct LevelOutcome {
    int16_t score = 0;
    bool gameOver = false;
};

// Plays one level of the engine's operation. Returns nothing, and does nothing at all,
// when the game has already been aborted. While it runs, engine.current points at the
// level's state, whose score holds the level's points so far.
std::optional<LevelOutcome> PlayLevel(Engine& engine, int level, int totalScore);

// Handles the one key read while the cube falls: Escape aborts the game, left and right
// move the cube one column when that cell is free (then wait one fall step, during which
// only a drop key counts), and a drop lets the cube fall to the first occupied cell
// without waiting.
void MoveFallingCube(Engine& engine, LevelState& level);

// The fall delay of a level, in milliseconds: 1000 at level 1 down to 108 from level 20.
int16_t FallDelay(int level);

// At the start of a cube cycle: when 15 stacks are complete, runs the level-end show and
// returns the bonus, the empty-row points plus the reduced level bonus; nothing while the
// level goes on. Records the end of the level in levelClockEnd and counts a slow level.
std::optional<int> CheckLevelComplete(
    Engine& engine, const Well& well, int correctStacks, int level, int totalScore, int levelScore);

// The full bonus for completing a level.
int LevelBonus(int level);

// Whole seconds from start to end, timed across midnight as if the clock ran past 24:00
// and capped at 7000.
int LevelSeconds(const ClockReading& start, const ClockReading& end);

// The level bonus after elapsed seconds: full up to 60 s, falling linearly to 0 at 150 s.
int TimeReducedBonus(int level, int elapsedSeconds);

// When the top row is occupied: runs the game-over sequence (it ends early when the play
// window is deactivated) and returns true. Clears exitRequested in every case.
bool CheckGameOver(Engine& engine, const Well& well);

// Blinks "Game Over" until a key flag is set or an exit is requested. Leaves the key
// flags as they are.
void PressAnyKey(Engine& engine);

} // namespace sumstack::engine

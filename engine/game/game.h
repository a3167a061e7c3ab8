#pragma once

#include "engine.h"
#include "levelstate.h"

namespace sumstack {

// Plays one whole game from the starting level in AppState until the well fills up or
// the game is aborted. Leaves the final score in levelScore and the level reached in
// level.
void RunGame(Engine& engine);

// Plays one level of the engine's operation; sets levelScore to its points (with the
// level bonus when completed) and gameOver when the well filled up.
void PlayLevel(Engine& engine, int level, int totalScore, int16_t& levelScore, uint8_t& gameOver);

// The fall delay of a level, in milliseconds.
int16_t FallDelay(int level);

// At the start of a cube cycle: when 15 stacks are complete, runs the level-end show and
// returns true with bonus set to the empty-row points plus the reduced level bonus.
bool CheckLevelComplete(Engine& engine, const Well& well, int correctStacks, int level,
    int totalScore, int levelScore, int& bonus);

int LevelBonus(int level);

// When the top row is occupied: runs the game-over sequence and returns true.
bool CheckGameOver(Engine& engine, const Well& well);
void PressAnyKey(Engine& engine);

} // namespace sumstack

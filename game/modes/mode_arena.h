// The arena of the merge challenge and of boss mode: a normal level's arena with no road before
// it, at the world's origin — the player's grid before the halfway line, the enemies' beyond.
#pragma once

#include "game/data/level_data.h"

namespace legion {

inline LevelTemplate ModeArenaLevel() {
    LevelTemplate level;
    level.level = 0;
    ArenaTemplate& a = level.arena;
    a.position = {0, 0, 0};
    a.size = {14, 20};
    a.heightAdd = 0.5f;
    a.grid.origin = {-4, 0, -6};
    a.enemyGrid.origin = {-4, 0, 3};
    return level;
}

}  // namespace legion

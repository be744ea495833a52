// Arena: the 5 × 3 grid where the army stands, and the battle ground.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "game/run/level_data.h"

namespace legion {

class SoldierBase;

class Arena : public Component {
public:
    ArenaTemplate data;
    std::vector<Weak<SoldierBase>> soldiersInArena;
    std::vector<Weak<SoldierBase>> enemyInArena;

    // Readies the grid and the enemy formation for a normal level.
    void SetupEarlyBattle_NormalMode();
    bool isSetUp = false;
};

}  // namespace legion

// SoldierData: the soldier templates of one type, by merge level; GameManager holds one for the
// melee and one for the ranged soldiers. The template count is the type's top merge level.
//
//     const Prefab* lv1 = GameManager::ins()->soldiersMeleeData.Find(1);
//     GameObject* soldier = Instantiate(*lv1, parent);
#pragma once

#include <map>

#include "engine/core/prefab.h"
#include "game/data/challenge_levels.h"  // dataSoldier
#include "game/data/game_save.h"

namespace legion {

struct SoldierData {
    SoldierType type = SoldierType::Melee;
    std::map<int, Prefab> lvPrefabs;  // level -> template

    const Prefab* Find(int level) const {
        auto it = lvPrefabs.find(level);
        return it == lvPrefabs.end() ? nullptr : &it->second;
    }
};

}  // namespace legion

// ArenaCatalog: what the arena needs from the soldier catalogue (GameManager's soldiersMeleeData
// and soldiersRangeData) and from the soldier pool, in one place.
#pragma once

#include <string>

#include "game/data/game_save.h"
#include "game/data/soldier_catalogue.h"

namespace legion {

class GameObject;
class Pool_Soldier;
class SoldierBase;
class Transform;

struct ArenaCatalog {
    // The number of level templates of `type` (its top level); 0 without a catalogue.
    static int TopLevel(SoldierType type);
    // What the roster screens show of a level's template.
    struct Stats {
        std::string Icon;
        int health = 0;
        int damage = 0;
        SoldierLook look;  // the template's model, for its portrait
    };
    // The stats of (type, level)'s template; false when the catalogue has no such level.
    static bool TemplateStats(SoldierType type, int level, Stats& out);
    // A fresh soldier of (type, level) under `parent` (the enemy formation), or nullptr.
    static GameObject* Instantiate(SoldierType type, int level, Transform* parent);
    // Whether the pool can hand out soldiers of `tag`.
    static bool PoolHas(const Pool_Soldier& pool, const std::string& tag);
};

}  // namespace legion

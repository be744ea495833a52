// BattlePools: before a fight, the effects pool and the routines' pool are grown to what the
// arena's armies can have in play at once — every unit's hit effects and projectiles, and the
// timed wait each of them schedules — so that no strike of the fight reaches the heap.
//
//     ReserveBattlePools(arena.soldiersInArena, arena.enemyInArena, arena.data.size);
//
// The need is worked out per unit from its own pace: a unit striking every `intervalAttack`
// seconds has ceil(life / intervalAttack) effects alive, twice that for the twin shot. A hit's
// tag is drawn at random, so each hit tag is sized for every hit at once; a projectile flies at
// most the arena's diagonal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace legion {

class SoldierBase;

struct BattlePoolNeed {
    int hits = 0;   // hit effects alive at once, over all units
    int waits = 0;  // timed waits pending at once (one per effect and projectile)
    struct Shots {
        std::string tag;  // the projectile's tag in the effects pool
        int count = 0;    // in flight at once
    };
    std::vector<Shots> shots;  // by tag, in the order first met
};

// What `sides` need at once on an arena of `arenaSize` (world units, x by z).
BattlePoolNeed BattlePoolNeedOf(const std::vector<const std::vector<Weak<SoldierBase>>*>& sides,
                                Vector2 arenaSize);

// Grows the effects pool (when there is one) and the timers' pool to the need of both armies.
void ReserveBattlePools(const std::vector<Weak<SoldierBase>>& soldiers,
                        const std::vector<Weak<SoldierBase>>& enemies, Vector2 arenaSize);

}  // namespace legion

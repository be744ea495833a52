/*
 * Peak demand for effects, projectiles and timed waits is estimated from each unit's attack pace,
 * then reserved before the fight. BattlePoolNeedOf does the arithmetic without touching a pool,
 * and ReserveBattlePools applies it to both armies and adds the deaths. Counts are rounded up and
 * summed as if all units struck throughout.
 */
#include "game/arena/battle_pools.h"

#include <algorithm>
#include <cmath>

#include "game/core/object_pooler.h"
#include "game/run/battle_support.h"
#include "game/run/soldier_base.h"
#include "game/services/timer.h"

namespace legion {

namespace {

// A unit authored faster than this is sized as if it struck this often (seconds).
constexpr float kShortestInterval = 0.05f;

// How many effects of `life` seconds one unit striking every `interval` seconds has alive.
int AliveAtOnce(float life, float interval) {
    // An effect living 1 second at an interval of 0.3 gives 3.33, rounded up to 4. The lower bound
    // also keeps an interval of 0 from dividing by zero.
    return static_cast<int>(std::ceil(life / std::max(interval, kShortestInterval)));
}

}  // namespace

BattlePoolNeed BattlePoolNeedOf(const std::vector<const std::vector<Weak<SoldierBase>>*>& sides,
                                Vector2 arenaSize) {
    BattlePoolNeed need;
    const float farthest = std::sqrt(arenaSize.x * arenaSize.x + arenaSize.y * arenaSize.y);
    // The side pointers must not be null; dead units inside a side are skipped.
    for (const auto* side : sides)
        for (const Weak<SoldierBase>& w : *side) {
            const SoldierBase* s = w.Get();
            if (!s)
                continue;
            const bool twin = battle::IsTwinShooter(*s);
            const int perStrike = twin ? 2 : 1;
            const int hits = AliveAtOnce(battle::kHitFxSeconds, s->intervalAttack) * perStrike;
            need.hits += hits;
            need.waits += hits;
            // Units without a moving projectile need hit effects alone. The speed test also
            // protects the division below.
            if (s->type != SoldierType::Range || !(s->v_ProjectTile > 0))
                continue;
            char tag[24];
            battle::ProjectileTag(s->level, tag);
            const std::string name = twin ? battle::kTwinShotTag : tag;
            // With a diagonal of 10 and a speed of 8, a shot flies 1.25 seconds; at an interval of
            // 0.5 that makes 3 in flight, or 6 for a twin shooter.
            const int flying =
                AliveAtOnce(farthest / s->v_ProjectTile, s->intervalAttack) * perStrike;
            // Units sharing a projectile tag add to one entry, so each tag is reserved once with
            // its total.
            auto it = std::find_if(need.shots.begin(), need.shots.end(),
                                   [&](const BattlePoolNeed::Shots& x) { return x.tag == name; });
            if (it == need.shots.end())
                need.shots.push_back({name, flying});
            else
                it->count += flying;
            need.waits += flying;
        }
    return need;
}

void ReserveBattlePools(const std::vector<Weak<SoldierBase>>& soldiers,
                        const std::vector<Weak<SoldierBase>>& enemies, Vector2 arenaSize) {
    const BattlePoolNeed need = BattlePoolNeedOf({&soldiers, &enemies}, arenaSize);
    // Every unit dies at most once: a death burst each, with its wait.
    const int deaths = static_cast<int>(soldiers.size() + enemies.size());
    if (ObjectPooler* pooler = ObjectPooler::TryGet()) {
        for (const char* tag : battle::kHitTags)
            pooler->Reserve(tag, need.hits);
        for (const BattlePoolNeed::Shots& shots : need.shots)
            pooler->Reserve(shots.tag, shots.count);
        pooler->Reserve(battle::kDeathPlayerTag, static_cast<int>(soldiers.size()));
        pooler->Reserve(battle::kDeathEnemyTag, static_cast<int>(enemies.size()));
    }
    // The waits are reserved even when no effects pool exists.
    Timer::Reserve(need.waits + deaths);
}

}  // namespace legion

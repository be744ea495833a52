// The templates of the defense scene: enemies and bosses, defenders in their soldier looks,
// bullets, enemy shots, effects, coin bursts, gift boxes and space stones — the objects its
// pools and its army are made of. Sizes in world units.
//
//     Prefab goblin = MakeEnemyPrefab(data.enemies[0], 0, BossId::none, enemyController);
//     enemies->pools.push_back({0, goblin, 20});
#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/core/prefab.h"
#include "game/data/defense_data.h"
#include "game/data/soldier_catalogue.h"

namespace legion {

// Figures of the defense field are drawn this much larger than on the road: the field is seen
// from farther away.
inline constexpr float kDefenseFigureScale = 2.2f;

// The effect pool's tags.
namespace DefenseFx {
inline constexpr int kHitFirst = 0, kHitCount = 5;  // 0..4, one drawn per hit
inline constexpr int kSummon = 5;
inline constexpr int kStoneImpact = 6;
}  // namespace DefenseFx

// An ordinary enemy of pool tag `tag` (boss none) or the boss `boss` (its health, damage and
// speed come from the wave at spawn). `controller` may be null (a still figure).
Prefab MakeEnemyPrefab(const EnemyKind& kind, int tag, BossId boss,
                       std::shared_ptr<const AnimatorController> controller);
// A defender of the catalogue entry `level` (its look) with `damage` per bullet.
Prefab MakeDefenderPrefab(const SoldierLevel& level, int damage,
                          std::shared_ptr<const AnimatorController> controller);
// The bullet of defender kind `id` (its colour grows warmer with the kind).
Prefab MakeBulletPrefab(int id);
// The straight enemy shot of pool tag `idBullet`.
Prefab MakeEnemyShotPrefab(int idBullet);
// The effect of `tag` (see DefenseFx); it gives itself back after it has played.
Prefab MakeEffectPrefab(int tag);
Prefab MakeCoinEffectPrefab();
Prefab MakeGiftBoxPrefab();
Prefab MakeSpaceStonePrefab();
// The snowfall over the lanes: while its object is active, flakes keep falling.
Prefab MakeSnowfallPrefab();

}  // namespace legion

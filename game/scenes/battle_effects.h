// The game's pooled effects (ObjectPooler): the arena's projectiles, hit sparks, death bursts and
// merge sparkle, and the run's puff of a fallen soldier and key sparkle. Made once, in the
// loading scene, and kept for the whole process; the battle and the run spawn them by tag
// (game/run/battle_support.h, game/run/run_fx.h) and they give themselves back after their time.
//
//     BuildBattleEffects();   // while the loading scene is built
#pragma once

namespace legion {

class ObjectPooler;

// The pooler with every tag's template and its starting instances.
ObjectPooler* BuildBattleEffects();

}  // namespace legion

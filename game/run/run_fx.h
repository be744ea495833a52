// The run's pooled effects, and giving a dead soldier back.
#pragma once

#include "engine/math/vector.h"

namespace legion {

class SoldierBase;

namespace RunFx {
inline constexpr const char* DieOnRoad = "DieOnRoad";
inline constexpr const char* CollectKeyFX = "CollectKeyFX";
}  // namespace RunFx

// Spawns the effect from the scene's effect pool when the pool has that tag (a scene without
// the pool, or a test, shows nothing). `eulerAngles` in degrees.
void SpawnRunFx(const char* tag, Vector3 position, Vector3 eulerAngles);

// A soldier that died on the road leaves the scene: back to the soldier pool when it came from
// there (deactivated and queued for reuse, so a long run does not keep making soldiers), else
// just deactivated.
void ReleaseSoldier(SoldierBase& soldier);

}  // namespace legion

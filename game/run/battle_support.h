// Small helpers the battle's states and strikes share: the unit's navigation agent, the nearest
// living opponent, and the battle's pooled effects.
#pragma once

#include "engine/math/vector.h"

namespace legion {

class GameObject;
class NavMeshAgentComponent;
class SoldierBase;

namespace battle {

// Walking speed of a melee unit closing in, world units per second.
inline constexpr float kWalkSpeed = 1.5f;
// The body radius of a unit's agent, world units.
inline constexpr float kAgentRadius = 0.4f;
// Seconds of game time a hit effect plays before it goes back to the pool.
inline constexpr float kHitFxSeconds = 1.0f;
// The hit effects' tags in the effects pool; each hit picks one at random.
inline constexpr const char* kHitTags[3] = {"Hit_1", "Hit_2", "Hit_3"};
// The twin shot's projectile tag: two of them per strike.
inline constexpr const char* kTwinShotTag = "Range_Lv12";

// The unit's agent, joined to the arena's agent system (added on first use, so a unit built
// without one still walks). nullptr when the arena has no navigation.
NavMeshAgentComponent* EnsureAgent(SoldierBase& s);
// The unit's agent if it has one.
NavMeshAgentComponent* AgentOf(SoldierBase& s);
// The living opponent at the smallest 3D distance (a tie goes to the later one in the list), or
// nullptr. The opponents are LevelArena::enemyInArena for a player soldier, soldiersInArena for an
// enemy.
SoldierBase* FindNearestOpponent(const SoldierBase& s);
// An effect or projectile of the effects pool, or nullptr when the pool has no such tag (the
// battle then goes on without the effect rather than logging every hit).
GameObject* SpawnPooled(const char* tag, Vector3 position, float seconds);
// Whether the unit's attack is the twin shot (its animator's "AttackKind" is 2).
bool IsTwinShooter(const SoldierBase& s);
// The effects-pool tag of a ranged unit's projectile, "Range_Lv" + its level: at most 10
// characters, so that making it never allocates.
void ProjectileTag(int level, char (&tag)[24]);
// A unit's death burst in its side's colours, by the side it fought for.
inline constexpr const char* kDeathPlayerTag = "DieBattle_Player";
inline constexpr const char* kDeathEnemyTag = "DieBattle_Enemy";
// "Hit_" + a random 1..3 at the unit's hit point.
void SpawnHitEffect(SoldierBase& target);
// The burst of a unit dying in battle, at its hit point.
void SpawnDeathBurst(SoldierBase& unit);
// Where the unit is hit, where its shots start.
Vector3 HitPoint(const SoldierBase& s);

}  // namespace battle
}  // namespace legion

// The run's numbers that the game and the level checker's run simulation share, so that a level
// the checker passes is played by the same rules (see player.h, controller.h, soldier_prefab.h,
// tnt.h).
#pragma once

namespace legion::run_rules {

inline constexpr float kRunSpeed = 3;          // Player.moveSpd, world units per second
inline constexpr float kSpawnSpacing = 0.42f;  // Player.radius: the spawn spiral's spacing
inline constexpr float kFreePlaceShrink =
    0.05f;  // the free-place test's radius is the spacing less this
inline constexpr float kStandHeight = 0.62f;  // a soldier's pivot above what it stands on
inline constexpr float kSteerLimit = 2.5f;    // outermost soldier's reach from the road's middle

// Every soldier's capsule, whatever its level: radius, and its segment's ends above the ground.
inline constexpr float kSoldierRadius = 0.2f;
inline constexpr float kSoldierHeight = 1.0f;
inline constexpr float kSoldierCenterY = -0.1f;  // from the pivot
inline constexpr float kSoldierSegmentLow =
    kStandHeight + kSoldierCenterY - (kSoldierHeight * 0.5f - kSoldierRadius);

// Explosives: the barrels' offset across the road and the trigger that sets them off.
inline constexpr float kTntBarrelX = 1.76f;
inline constexpr float kTntTriggerWidth = 5.2f;
inline constexpr float kTntTriggerDepth = 1.0f;
// A kamikaze soldier's trigger radius.
inline constexpr float kKamikazeRadius = 0.3f;

}  // namespace legion::run_rules

// The soldier templates: one object tree per catalogue entry (unit, kinematic body, capsule,
// animated model with its look, weapon, health bars, horn and shot points).
//
//     SoldierData melee = MakeSoldierData(catalogue, SoldierType::Melee, controller);
//     GameObject* s = Instantiate(*melee.Find(2), parent);
#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"
#include "game/core/soldier_data.h"
#include "game/data/run_rules.h"
#include "game/data/soldier_catalogue.h"

namespace legion {

// Collider of every soldier, whatever its size, so that crowd spacing does not depend on level.
inline constexpr float kSoldierColliderRadius = run_rules::kSoldierRadius;
inline constexpr float kSoldierColliderHeight = run_rules::kSoldierHeight;
inline constexpr float kSoldierColliderCenterY = run_rules::kSoldierCenterY;

// Above the top of a soldier's head (1.15 × its look's scale over its feet), world units: its
// health bar in battle, and its level badge on the arena. In battle the badge moves to the
// bar's left end (kLevelBadgeBeside from the bar's centre, along the camera's right).
inline constexpr float kHealthBarLift = 0.25f;
inline constexpr float kHealthBarWidth = 1.04f;
inline constexpr float kLevelBadgeBeside = kHealthBarWidth * 0.5f + 0.3f;

// The template of one level. `controller` may be null (no animation: the model stands still).
Prefab MakeSoldierPrefab(const SoldierLevel& stats,
                         std::shared_ptr<const AnimatorController> controller);
// Every level of one type.
SoldierData MakeSoldierData(const SoldierCatalogue& catalogue, SoldierType type,
                            const std::shared_ptr<const AnimatorController>& controller);

}  // namespace legion

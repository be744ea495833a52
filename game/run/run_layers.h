// The object tags and physics layers of the run. A soldier's run state reacts to what it touches
// by the other object's tag (see soldier_run_state.cpp); layers only decide who meets whom, so
// that a crowd of hundreds does not pay for pairs that can never matter.
//
//     RegisterRunLayers(PhysicsModule::Current()->layers());   // once per world; repeatable
//     go->SetLayer(RunLayer::Obstacle);
//     go->SetTag(RunTag::Gate);
#pragma once

#include "engine/physics/collision_layers.h"

namespace legion {

namespace RunTag {
inline constexpr const char* Soldier = "Soldier";
inline constexpr const char* Trap = "Trap";
inline constexpr const char* Fall = "Fall";
inline constexpr const char* Gate = "Gate";
inline constexpr const char* Linh_Cam_Tu = "Linh_Cam_Tu";
inline constexpr const char* Be_Nhay_Cao = "Be_Nhay_Cao";
inline constexpr const char* TNT = "TNT";
inline constexpr const char* TriggerActiveHideTrap = "TriggerActiveHideTrap";
inline constexpr const char* TriggerJumpHigh = "TriggerJumpHigh";
inline constexpr const char* TriggerJumpDown = "TriggerJumpDown";
inline constexpr const char* Key = "Key";
}  // namespace RunTag

namespace RunLayer {
// Crowd soldiers and the army on the arena. Crowd soldiers never touch one another (their spawn
// spacing keeps them apart), so the layer does not meet itself.
inline constexpr int Soldier = 8;
// The arena floor, hit by the grid's drag ray (mask 512).
inline constexpr int Ground = 9;
// The soldiers' pick colliders for the grid's selection ray; meets nothing in the simulation.
inline constexpr int SoldierRaycastArena = 10;
// Soldiers waiting on the road: met only by crowd soldiers, which capture them.
inline constexpr int SoldierRoad = 11;
// Gates, traps, switches, jump pads, keys, explosives and kamikaze soldiers: triggers for the
// crowd only.
inline constexpr int Obstacle = 12;
}  // namespace RunLayer

inline constexpr LayerMask kGroundMask = LayerBit(RunLayer::Ground);

// Names the run's layers and sets which of them meet. Safe to call again.
void RegisterRunLayers(CollisionLayers& layers);
// The same on the current world's physics, when it runs physics.
void RegisterRunLayers();

// The broadphase cell edge for a crowd: the soldiers' capsules are 0.4 wide and stand 0.42
// apart, so a cell of 1.2 holds about nine of them instead of the two dozen of the default cell,
// and the pairs the grid hands the narrow phase drop with it (see bench/run).
inline constexpr float kRunCellSize = 1.2f;
// Layers as above and the crowd's cell size, on the current world's physics.
void ConfigureRunPhysics();

}  // namespace legion

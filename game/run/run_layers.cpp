/*
 * Sets up the physics world for the crowd: layer names, the pairs of layers that ignore each
 * other, and the broadphase cell size. ConfigureRunPhysics applies all three to the current world,
 * while the RegisterRunLayers overloads handle the layers alone. Without a physics module, the
 * overload that takes no argument and ConfigureRunPhysics do nothing.
 */
#include "game/run/run_layers.h"

#include "engine/physics_scene/physics_module.h"

namespace legion {

void RegisterRunLayers(CollisionLayers& layers) {
    layers.SetName(RunLayer::Soldier, "Soldier");
    layers.SetName(RunLayer::Ground, "Ground");
    layers.SetName(RunLayer::SoldierRaycastArena, "SoldierRaycastArena");
    layers.SetName(RunLayer::SoldierRoad, "SoldierRoad");
    layers.SetName(RunLayer::Obstacle, "Obstacle");

    // Soldier with SoldierRoad and Soldier with Obstacle are deliberately not switched off:
    // capturing and triggers depend on those contacts.
    layers.SetCollision(RunLayer::Soldier, RunLayer::Soldier, false);
    layers.SetCollision(RunLayer::Soldier, RunLayer::Ground, false);
    layers.SetCollision(RunLayer::SoldierRoad, RunLayer::SoldierRoad, false);
    layers.SetCollision(RunLayer::SoldierRoad, RunLayer::Obstacle, false);
    layers.SetCollision(RunLayer::SoldierRoad, RunLayer::Ground, false);
    layers.SetCollision(RunLayer::Obstacle, RunLayer::Obstacle, false);
    layers.SetCollision(RunLayer::Obstacle, RunLayer::Ground, false);
    // Pick colliders are for ray casts only, which do not use the matrix.
    for (int other = 0; other < CollisionLayers::Count; ++other)
        layers.SetCollision(RunLayer::SoldierRaycastArena, other, false);
}

void RegisterRunLayers() {
    if (PhysicsModule* physics = PhysicsModule::Current())
        RegisterRunLayers(physics->layers());
}

void ConfigureRunPhysics() {
    PhysicsModule* physics = PhysicsModule::Current();
    if (!physics)
        return;
    RegisterRunLayers(physics->layers());
    PhysicsSettings settings = physics->world().Settings();
    // Only the cell size of the copied settings changes, and a repeated call finds it equal and
    // skips SetSettings.
    if (settings.cellSize != kRunCellSize) {
        settings.cellSize = kRunCellSize;
        physics->world().SetSettings(settings);
    }
}

}  // namespace legion

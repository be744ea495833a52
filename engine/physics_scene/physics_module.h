// PhysicsModule: the world module that runs the physics world for the scene's Collider and
// Rigidbody components — at each fixed step it hands the objects' poses to the world, steps it,
// writes the dynamic bodies' poses back and delivers the trigger and collision messages to the
// components of both objects (active objects, enabled components only), in the world's order.
//
//     world.AddModule<PhysicsModule>();
//     RaycastHit hit;
//     if (Physics::Raycast(ray.origin, ray.direction, 100, mask, hit)) ...
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/world_module.h"
#include "engine/physics/physics_world.h"

namespace legion {

class Collider;
class Rigidbody;

class PhysicsModule final : public WorldModule {
  public:
    explicit PhysicsModule(const PhysicsSettings& settings = {});
    ~PhysicsModule() override;

    // The module of the current world, or nullptr when it runs no physics.
    static PhysicsModule* Current();

    PhysicsWorld& world() { return world_; }
    CollisionLayers& layers() { return world_.Layers(); }

    void OnFixedStep(World& world, float dt) override;
    // Physics steps taken so far: what the world knows of the components is as of the last one
    // (until a Sync or a query through this module).
    std::uint64_t stepsTaken() const { return steps_; }

    // Queries see the objects where they are now. Results name components.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                 RaycastHit& hit, Collider** collider = nullptr,
                 TriggerQuery triggers = TriggerQuery::UseWorldSetting);
    int OverlapSphere(Vector3 center, float radius, LayerMask mask, std::span<Collider*> out,
                      TriggerQuery triggers = TriggerQuery::UseWorldSetting);

    // Brings the world up to date with the components (creations, moves, layers).
    void Sync();

    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& b);
    void Unregister(Rigidbody& b);

  private:
    void SyncBody(Rigidbody& b);
    void SyncCollider(Collider& c);
    void Deliver();

    PhysicsWorld world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<ColliderId> overlapBuffer_;
    std::uint64_t steps_ = 0;
};

// Static shortcuts to the current world's physics module.
struct Physics {
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                        RaycastHit& hit, Collider** collider = nullptr) {
        PhysicsModule* m = PhysicsModule::Current();
        return m && m->Raycast(origin, direction, maxDistance, mask, hit, collider);
    }
    static int OverlapSphere(Vector3 center, float radius, LayerMask mask,
                             std::span<Collider*> out) {
        PhysicsModule* m = PhysicsModule::Current();
        return m ? m->OverlapSphere(center, radius, mask, out) : 0;
    }
};

}  // namespace legion

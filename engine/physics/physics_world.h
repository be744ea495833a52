// PhysicsWorld: colliders, rigid bodies, the fixed step, contact messages and queries.
//
//     PhysicsWorld world;
//     BodyDesc desc;
//     desc.position = {0, 3, 0};
//     BodyId body = world.CreateBody(desc);
//     ColliderDesc knight;
//     knight.shape = ColliderShape::Capsule({0, 0, 0}, 0.25f, 1.2f);
//     knight.body = body;
//     knight.userData = component;            // whatever the bridge maps back from
//     ColliderId id = world.CreateCollider(knight);
//
//     // on each fixed step of the caller's clock (World runs them: engine/core/time.h):
//     // copy moved transforms in (SetBodyPose / SetColliderPose), then
//     world.Step(fixedDeltaTime);
//     for (const ContactEvent& e : world.Events()) Deliver(e);   // see contact_event.h
//     // copy body poses out (GetBodyPosition / GetBodyRotation)
//     ColliderId hits[16];
//     int n = world.OverlapSphere(center, 0.37f, AllLayers, hits);
//
// Ownership: the world owns every collider and body; callers hold handles (physics_handles.h)
// and user-data pointers the world never dereferences. A call with a stale or none handle does
// nothing and getters answer defaults, so the order in which objects are torn down never
// matters. Invalid numbers (not finite, negative sizes, a layer outside 0–31) are refused:
// creation answers a none handle, setters answer false and change nothing.
//
// Allocation: the world grows its arrays (with headroom) when the scene grows; once it has
// seen its largest scene, Step, Events, the queries and the setters do not allocate.
//
// Which pairs message and when: contact_event.h. Units: world units, seconds of game time,
// kilograms; angles are quaternions (the engine's y-up, z-forward, left-handed frame).
#pragma once

#include <memory>
#include <span>

#include "engine/physics/collider_shape.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/contact_event.h"
#include "engine/physics/physics_handles.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_geometry.h"

namespace legion {

struct ColliderDesc {
    ColliderShape shape;
    Pose pose;      // relative to `body` when set, else the world pose
    BodyId body;    // none: a static collider
    int layer = 0;  // 0–31
    bool isTrigger = false;
    bool enabled = true;
    void* userData = nullptr;  // not owned; handed back in events and hits
};

class PhysicsWorld {
  public:
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- World ------------------------------------------------------------------------------
    const PhysicsSettings& Settings() const;
    // Every field is clamped into the range physics_settings.h gives.
    void SetSettings(const PhysicsSettings& settings);
    CollisionLayers& Layers();
    const CollisionLayers& Layers() const;

    // --- Bodies -----------------------------------------------------------------------------
    BodyId CreateBody(const BodyDesc& desc);
    // Its colliders stay, as static colliders at their current world pose.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;

    // Teleport: the body is at this pose now, velocities unchanged, no sweep.
    bool SetBodyPose(BodyId body, Vector3 position, Quaternion rotation);
    Vector3 GetBodyPosition(BodyId body) const;
    Quaternion GetBodyRotation(BodyId body) const;
    // Kinematic bodies: reach this position (rotation) at the next step, pushing dynamic
    // bodies on the way, with the implied velocity. Dynamic bodies: the same as a teleport.
    bool MovePosition(BodyId body, Vector3 position);
    bool MoveRotation(BodyId body, Quaternion rotation);
    // Ignored on kinematic bodies (they move only when told to).
    bool AddForce(BodyId body, Vector3 force, ForceMode mode = ForceMode::Force);
    // Angular counterpart in world axes; the body counts as a unit-inertia sphere of its mass.
    bool AddTorque(BodyId body, Vector3 torque, ForceMode mode = ForceMode::Force);

    Vector3 GetVelocity(BodyId body) const;  // kinematic: the velocity of its last move
    bool SetVelocity(BodyId body, Vector3 velocity);
    Vector3 GetAngularVelocity(BodyId body) const;
    bool SetAngularVelocity(BodyId body, Vector3 angularVelocity);
    BodyType GetBodyType(BodyId body) const;
    bool SetBodyType(BodyId body, BodyType type);
    float GetMass(BodyId body) const;
    bool SetMass(BodyId body, float mass);
    float GetDrag(BodyId body) const;
    bool SetDrag(BodyId body, float drag);
    float GetAngularDrag(BodyId body) const;
    bool SetAngularDrag(BodyId body, float angularDrag);
    bool GetUseGravity(BodyId body) const;
    bool SetUseGravity(BodyId body, bool useGravity);
    BodyConstraints GetConstraints(BodyId body) const;
    bool SetConstraints(BodyId body, BodyConstraints constraints);

    // --- Colliders --------------------------------------------------------------------------
    ColliderId CreateCollider(const ColliderDesc& desc);
    // No Exit is sent for the pairs it was in (contact_event.h).
    void DestroyCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;

    bool SetColliderEnabled(ColliderId collider, bool enabled);
    bool IsColliderEnabled(ColliderId collider) const;
    bool SetColliderTrigger(ColliderId collider, bool isTrigger);
    bool IsColliderTrigger(ColliderId collider) const;
    bool SetColliderLayer(ColliderId collider, int layer);
    int GetColliderLayer(ColliderId collider) const;  // -1 for an invalid handle
    bool SetColliderShape(ColliderId collider, const ColliderShape& shape);
    ColliderShape GetColliderShape(ColliderId collider) const;
    // Relative to its body when it has one, else the world pose.
    bool SetColliderPose(ColliderId collider, const Pose& pose);
    Pose GetColliderPose(ColliderId collider) const;
    // Moves the collider onto `body` with `pose` relative to it, or makes it static at the
    // world `pose` when `body` is none.
    bool AttachCollider(ColliderId collider, BodyId body, const Pose& pose);
    BodyId GetColliderBody(ColliderId collider) const;
    bool SetColliderUserData(ColliderId collider, void* userData);
    void* GetColliderUserData(ColliderId collider) const;
    // The collider's shape as placed in the world now, and its world bounds.
    ShapeGeometry GetColliderGeometry(ColliderId collider) const;
    Aabb GetColliderBounds(ColliderId collider) const;

    // --- Simulation -------------------------------------------------------------------------
    // The world keeps no clock: its caller decides when a step is due and how long it is.
    // One step of `seconds` of game time, (0, kMaxStepSeconds]: moves bodies, finds the
    // touching pairs, pushes dynamic bodies out of solids and makes this step's events (the
    // previous ones are gone). Any other length is refused: false, and nothing changes.
    static constexpr float kMaxStepSeconds = 0.25f;
    bool Step(float seconds);
    std::span<const ContactEvent> Events() const;

    // --- Queries ----------------------------------------------------------------------------
    // They see the colliders as they are now, moves since the last step included.

    // The enabled colliders on layers in `mask` that overlap the sphere, written to `hits`;
    // answers how many were written (never more than hits.size(); the rest are not reported).
    // Hits come in the order of the colliders' handle indices, so a full buffer keeps the same
    // ones wherever the colliders stand.
    int OverlapSphere(Vector3 center, float radius, LayerMask mask, std::span<ColliderId> hits,
                      TriggerQuery triggers = TriggerQuery::UseWorldSetting);
    // The nearest collider the ray enters within maxDistance (infinity allowed); `direction`
    // need not be unit length but must not be zero. False, with `hit` untouched, on no hit.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                 RaycastHit& hit, TriggerQuery triggers = TriggerQuery::UseWorldSetting);
    // The nearest hits.size() colliders the ray enters, nearest first (of equal distances, the
    // lower handle index first); answers the count.
    int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                   std::span<RaycastHit> hits,
                   TriggerQuery triggers = TriggerQuery::UseWorldSetting);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace legion

// Rigidbody: makes an object move with the physics world. A dynamic body falls, is pushed out of
// solids and writes its pose back to the object after each step; a kinematic one follows its
// object (or MovePosition) and pushes dynamic bodies out of the way.
#pragma once

#include "engine/core/game_object.h"
#include "engine/physics/physics_handles.h"
#include "engine/physics/rigid_body.h"

namespace legion {

class PhysicsModule;

class Rigidbody : public Component {
  public:
    using KindFamily = Rigidbody;
    static constexpr ComponentKind kKind = ComponentKind::Rigidbody;
    Rigidbody() { AddKind(kKind); }

    // Settings read when the body is created; change them later through the setters.
    float mass = 1.0f;
    float drag = 0.0f;

    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    BodyConstraints constraints() const { return constraints_; }
    void SetConstraints(BodyConstraints c);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Kinematic bodies reach this position at the next step; dynamic ones are placed there.
    void MovePosition(Vector3 position);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsModule;
    friend class Collider;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    BodyConstraints constraints_ = BodyConstraints::None;
    BodyId id_;
    Vector3 pendingVelocity_;
    bool hasPendingVelocity_ = false;
    // The pose the world last wrote to the object: a different one was set from outside.
    Vector3 writtenPosition_;
    Quaternion writtenRotation_;
    // The transform's version when the world last saw its pose: the sync skips the body while
    // it stays the same.
    std::uint64_t syncedVersion_ = 0;
    bool synced_ = false;
    bool registered_ = false;
};

}  // namespace legion

// Collider components: the shapes an object takes up in the physics world — a box, a sphere or a
// capsule, solid or a trigger. A collider belongs to the nearest Rigidbody on its object or above
// it; without one it is static. The object's scale is baked into the shape's sizes, and the
// object's layer decides what it meets.
//
//     auto* box = gate->AddComponent<BoxCollider>();
//     box->size = {6, 2, 0.5f};
//     box->SetTrigger(true);
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_handles.h"

namespace legion {

class PhysicsModule;
class Rigidbody;

class Collider : public Component {
  public:
    using KindFamily = Collider;
    static constexpr ComponentKind kKind = ComponentKind::Collider;
    Collider() { AddKind(kKind); }

    Vector3 center;  // offset of the shape in the object's frame

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // The body this collider moves with, or nullptr when it is static.
    Rigidbody* attachedRigidbody() const;

    // The shape in the object's frame, sizes multiplied by `scale`.
    virtual ColliderShape Shape(Vector3 scale) const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsModule;
    bool isTrigger_ = false;
    ColliderId id_;
    Weak<Rigidbody> body_;
    int layer_ = -1;  // the layer last handed to the world
    // The body found up the tree, kept while the tree's hierarchy version stays the same.
    Weak<Rigidbody> foundBody_;
    std::uint64_t foundAtVersion_ = UINT64_MAX;
    // What the world was last told: the transform's version then, its scale and the shape it
    // made. The sync skips the collider while none of them changed.
    std::uint64_t syncedVersion_ = 0;
    Vector3 syncedScale_;
    ColliderShape syncedShape_;
    bool registered_ = false;
};

class BoxCollider : public Collider {
  public:
    Vector3 size{1, 1, 1};
    ColliderShape Shape(Vector3 scale) const override;
};

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
    ColliderShape Shape(Vector3 scale) const override;
};

class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;
    CapsuleAxis direction = CapsuleAxis::Y;
    ColliderShape Shape(Vector3 scale) const override;
};

}  // namespace legion

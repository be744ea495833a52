#include "engine/physics_scene/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics_scene/physics_module.h"
#include "engine/physics_scene/rigidbody.h"

namespace legion {

namespace {
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
}  // namespace

void Collider::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (PhysicsModule* m = PhysicsModule::Current(); m && !id_.IsNone())
        m->world().SetColliderTrigger(id_, trigger);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (Rigidbody* b = body_.Get())
        return b;
    return id_.IsNone() ? gameObject().GetComponentInParent<Rigidbody>() : nullptr;
}

// The world object is made at the next step (or query), once every component of the scene
// being built exists — a collider may be added before its object's Rigidbody.
void Collider::Awake() {
    if (PhysicsModule* m = PhysicsModule::Current())
        m->Register(*this);
}

void Collider::OnEnable() {
    if (PhysicsModule* m = PhysicsModule::Current(); m && !id_.IsNone())
        m->world().SetColliderEnabled(id_, true);
}

void Collider::OnDisable() {
    if (PhysicsModule* m = PhysicsModule::Current(); m && !id_.IsNone())
        m->world().SetColliderEnabled(id_, false);
}

void Collider::OnDestroy() {
    if (PhysicsModule* m = PhysicsModule::Current())
        m->Unregister(*this);
}

ColliderShape BoxCollider::Shape(Vector3 scale) const {
    Vector3 s = Abs(scale);
    return ColliderShape::Box(Vector3::Scale(center, scale), Vector3::Scale(size, s) * 0.5f);
}

ColliderShape SphereCollider::Shape(Vector3 scale) const {
    Vector3 s = Abs(scale);
    return ColliderShape::Sphere(Vector3::Scale(center, scale), radius * std::max({s.x, s.y, s.z}));
}

ColliderShape CapsuleCollider::Shape(Vector3 scale) const {
    Vector3 s = Abs(scale);
    // The radius follows the two axes across the capsule, the height the one along it.
    float along = direction == CapsuleAxis::X ? s.x : (direction == CapsuleAxis::Y ? s.y : s.z);
    float across = direction == CapsuleAxis::X   ? std::max(s.y, s.z)
                   : direction == CapsuleAxis::Y ? std::max(s.x, s.z)
                                                 : std::max(s.x, s.y);
    return ColliderShape::Capsule(Vector3::Scale(center, scale), radius * across, height * along,
                                  direction);
}

}  // namespace legion

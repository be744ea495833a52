/*
 * Forwards a component's settings, velocity and forces to its world body, and keeps what it can in
 * the component until that body exists. Awake only registers; the module's next sync creates the
 * body and fills in the id. Until then WorldOf returns null, and creation picks up the stored
 * settings and the pending velocity.
 */
#include "engine/physics_scene/rigidbody.h"

#include "engine/physics_scene/physics_module.h"

namespace legion {

namespace {
PhysicsWorld* WorldOf(const BodyId& id) {
    PhysicsModule* m = PhysicsModule::Current();
    return m && !id.IsNone() ? &m->world() : nullptr;
}
}  // namespace

void Rigidbody::Awake() {
    if (PhysicsModule* m = PhysicsModule::Current())
        m->Register(*this);
}

// An inactive object's body must not keep falling: it waits, kinematic, until it is back.
void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = WorldOf(id_)) {
        // The pose goes over before the type, so a dynamic body resumes from where its object is
        // now.
        w->SetBodyPose(id_, transform().position(), transform().rotation());
        w->SetBodyType(id_, isKinematic_ ? BodyType::Kinematic : BodyType::Dynamic);
        writtenPosition_ = transform().position();
        writtenRotation_ = transform().rotation();
    }
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = WorldOf(id_)) {
        w->SetVelocity(id_, {});
        w->SetBodyType(id_, BodyType::Kinematic);
    }
}

void Rigidbody::OnDestroy() {
    if (PhysicsModule* m = PhysicsModule::Current())
        m->Unregister(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    // While disabled only the flag changes, so the body stays kinematic; OnEnable applies the flag
    // later.
    if (PhysicsWorld* w = WorldOf(id_); w && isActiveAndEnabled())
        w->SetBodyType(id_, kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (PhysicsWorld* w = WorldOf(id_))
        w->SetUseGravity(id_, use);
}

void Rigidbody::SetConstraints(BodyConstraints c) {
    constraints_ = c;
    if (PhysicsWorld* w = WorldOf(id_))
        w->SetConstraints(id_, c);
}

Vector3 Rigidbody::velocity() const {
    // The pending value wins, which lets AddForce build on it before the body exists.
    if (hasPendingVelocity_)
        return pendingVelocity_;
    PhysicsWorld* w = WorldOf(id_);
    return w ? w->GetVelocity(id_) : Vector3{};
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (PhysicsWorld* w = WorldOf(id_)) {
        w->SetVelocity(id_, v);
        return;
    }
    pendingVelocity_ = v;  // the body is made at the next step
    hasPendingVelocity_ = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (PhysicsWorld* w = WorldOf(id_)) {
        w->AddForce(id_, force, mode);
    } else if (mode == ForceMode::VelocityChange) {
        SetVelocity(velocity() + force);
    } else if (mode == ForceMode::Impulse) {
        // With mass 2, an impulse of (0, 10, 0) adds (0, 5, 0). A mass of zero or less counts as
        // 1.
        SetVelocity(velocity() + force / (mass > 0 ? mass : 1));
    }
}

void Rigidbody::MovePosition(Vector3 position) {
    if (PhysicsWorld* w = WorldOf(id_))
        w->MovePosition(id_, position);
    transform().SetPosition(position);
    // Marks the move as already known, so the next sync does not send it again.
    writtenPosition_ = position;
}

}  // namespace legion

// The messages a physics step produces, in the order the bridge must deliver them.
//
// Rules (pinned by tests/engine/physics/contact_events_test.cpp):
// - Only enabled colliders whose layers interact take part, and two colliders on the same body
//   never do.
// - Trigger messages: at least one of the two is a trigger, and at least one of the two is on a
//   body (kinematic or dynamic). Two bodiless colliders never message, whatever their flags,
//   so a trigger that should notice static scenery needs a (kinematic) body.
// - Collision messages: both are solid and at least one is on a dynamic body. A kinematic or
//   static collider against a kinematic or static one is not a collision.
// - Enter comes once when a pair starts overlapping, Stay on every later step while it lasts
//   (TriggerStay only when PhysicsSettings::reportTriggerStay is set), Exit on the first step
//   after it stops. A pair that changes kind (a solid turned trigger while touching) gets the
//   old kind's Exit then the new kind's Enter in the same step.
// - Disabling a collider, changing its layer or the layer matrix so that a touching pair no
//   longer interacts ends the pair with an Exit at the next step, both colliders still valid.
// - Destroying a collider while it touches sends no Exit: the pair is dropped silently,
//   because the destroyed side's user data may already be gone. Whoever destroys an object
//   tells its own side if it must. (Destroying a body keeps its colliders, now static, so
//   pairs that needed the body end with an Exit.)
// - Within a step, events are ordered by the pair (lower collider slot first), which is stable
//   from run to run for the same sequence of calls.
// - One event serves both sides: deliver it to a's owner with b as the other collider, and to
//   b's owner with a, flipping the contact normal and the relative velocity for b.
// - Events describe the step just taken; they are gone when the next Step starts. Changes made
//   while delivering them (disabling, destroying, moving) take effect at the next step.
#pragma once

#include <cstdint>

#include "engine/physics/physics_handles.h"
#include "engine/physics/shape_contact.h"

namespace legion {

enum class ContactEventType : std::uint8_t {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
};

struct ContactEvent {
    ContactEventType type = ContactEventType::TriggerEnter;
    ColliderId a, b;        // a has the lower slot index
    BodyId bodyA, bodyB;    // none for a static collider
    void* userA = nullptr;  // the colliders' user data, not owned
    void* userB = nullptr;
    // Collisions: the contact found at the start of the step (before bodies were pushed apart),
    // normal pointing from b towards a; an Exit repeats the last contact seen. Zero for
    // triggers.
    Contact contact;
    // Velocity of a's body minus b's at that moment, world units/s (zero for triggers).
    Vector3 relativeVelocity;

    bool IsTrigger() const { return type <= ContactEventType::TriggerExit; }
};

}  // namespace legion

// Collision: what a solid contact tells each of the two objects — the other collider, its
// object and body, where they touched and how fast they met.
#pragma once

#include "engine/math/vector.h"

namespace legion {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;  // the other object's collider
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other's body, or nullptr when it is static
    Vector3 point;                   // world position of the contact
    Vector3 normal;                  // unit, pointing from the other object towards this one
    Vector3 relativeVelocity;        // this body's velocity minus the other's, units/s
};

}  // namespace legion

// What the physics world checks in what callers hand it, shared by its source files: numbers
// must be finite, rotations usable, shapes sized. Internal to engine/physics.
#pragma once

#include <cmath>

#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_world.h"

namespace legion::physics_checks {

inline bool Finite(float v) {
    return std::isfinite(v);
}
inline bool Finite(Vector3 v) {
    return Finite(v.x) && Finite(v.y) && Finite(v.z);
}
inline bool Finite(Quaternion q) {
    return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w);
}

// A usable rotation from the caller's quaternion: normalised, or refused when it has no length.
inline bool CleanRotation(Quaternion q, Quaternion& out) {
    if (!Finite(q))
        return false;
    float m2 = Quaternion::Dot(q, q);
    if (!(m2 > 1e-12f))
        return false;
    out = std::fabs(m2 - 1.0f) < 1e-6f ? q : q.Normalized();  // most arrive unit already
    return true;
}

inline bool ValidShape(const ColliderShape& s) {
    if (!Finite(s.center))
        return false;
    switch (s.type) {
        case ShapeType::Box:
            return Finite(s.halfExtents) && s.halfExtents.x >= 0 && s.halfExtents.y >= 0 &&
                   s.halfExtents.z >= 0;
        case ShapeType::Sphere:
            return Finite(s.radius) && s.radius >= 0;
        case ShapeType::Capsule:
            return Finite(s.radius) && s.radius >= 0 && Finite(s.height) && s.height >= 0 &&
                   (s.axis == CapsuleAxis::X || s.axis == CapsuleAxis::Y ||
                    s.axis == CapsuleAxis::Z);
    }
    return false;
}

inline constexpr float MinMass = 1e-4f;

inline bool IsIdentity(const Pose& p) {
    return p.position == Vector3{} && p.rotation == Quaternion{};
}

}  // namespace legion::physics_checks

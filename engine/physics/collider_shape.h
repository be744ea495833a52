// What a collider is made of: its shape in its own frame, and the pose of that frame.
//
// A collider attached to a body has a pose relative to the body; a collider without a body is
// static and its pose is a world pose. Scale is not part of the pose: whoever maps a scaled
// object onto a collider bakes the scale into the sizes (half extents × scale, radius × the
// largest scale of the relevant axes).
#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace legion {

struct Pose {
    Vector3 position;     // world units
    Quaternion rotation;  // unit quaternion

    // The pose `local` expressed in the frame this pose describes, as a world pose.
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
};

enum class ShapeType : std::uint8_t { Box, Sphere, Capsule };

// The collider-frame axis a capsule's core runs along.
enum class CapsuleAxis : std::uint8_t { X, Y, Z };

struct ColliderShape {
    ShapeType type = ShapeType::Box;
    Vector3 center;                         // offset of the shape in the collider's frame
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box: half sizes along the frame's axes, >= 0
    float radius = 0.5f;                    // sphere and capsule, >= 0
    float height = 2.0f;                    // capsule: end to end, caps included; <= 2 × radius
                                            // makes it a sphere
    CapsuleAxis axis = CapsuleAxis::Y;      // capsule only

    bool operator==(const ColliderShape&) const = default;

    static ColliderShape Box(Vector3 center, Vector3 halfExtents) {
        ColliderShape s;
        s.type = ShapeType::Box;
        s.center = center;
        s.halfExtents = halfExtents;
        return s;
    }
    static ColliderShape Sphere(Vector3 center, float radius) {
        ColliderShape s;
        s.type = ShapeType::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
    static ColliderShape Capsule(Vector3 center, float radius, float height,
                                 CapsuleAxis axis = CapsuleAxis::Y) {
        ColliderShape s;
        s.type = ShapeType::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.axis = axis;
        return s;
    }
};

}  // namespace legion

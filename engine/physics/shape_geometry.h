// Shapes placed in the world, the form every exact test works on, and their bounding boxes.
//
// A ColliderShape in its frame plus a world Pose becomes a ShapeGeometry: a sphere (centre,
// radius), a capsule (the two end points of its core segment, radius) or an oriented box
// (centre, three unit axes, half extents). All values are world units.
#pragma once

#include <cmath>

#include "engine/math/vector.h"
#include "engine/physics/collider_shape.h"

namespace legion {

// Plain min and max for hot paths: std::fmin and std::fmax are calls into the maths library
// because of their NaN rules, which bounds do not need.
constexpr float MinOf(float a, float b) {
    return b < a ? b : a;
}
constexpr float MaxOf(float a, float b) {
    return a < b ? b : a;
}
constexpr Vector3 MinOf(Vector3 a, Vector3 b) {
    return {MinOf(a.x, b.x), MinOf(a.y, b.y), MinOf(a.z, b.z)};
}
constexpr Vector3 MaxOf(Vector3 a, Vector3 b) {
    return {MaxOf(a.x, b.x), MaxOf(a.y, b.y), MaxOf(a.z, b.z)};
}

struct Aabb {
    Vector3 min;
    Vector3 max;

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    bool Contains(const Aabb& o) const {
        return o.min.x >= min.x && o.max.x <= max.x && o.min.y >= min.y && o.max.y <= max.y &&
               o.min.z >= min.z && o.max.z <= max.z;
    }
    Aabb Expanded(float by) const {
        return {{min.x - by, min.y - by, min.z - by}, {max.x + by, max.y + by, max.z + by}};
    }
    bool IsFinite() const {
        return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(min.z) &&
               std::isfinite(max.x) && std::isfinite(max.y) && std::isfinite(max.z);
    }
};

struct SphereGeometry {
    Vector3 center;
    float radius = 0;
};

struct CapsuleGeometry {
    Vector3 a, b;  // core segment; equal points make a sphere
    float radius = 0;
};

struct BoxGeometry {
    Vector3 center;
    Vector3 axis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};  // unit, orthogonal
    Vector3 halfExtents;

    // `p` in the box's own frame (origin at the centre, along its axes).
    Vector3 ToLocal(Vector3 p) const {
        Vector3 d = p - center;
        return {Vector3::Dot(d, axis[0]), Vector3::Dot(d, axis[1]), Vector3::Dot(d, axis[2])};
    }
    Vector3 ToWorld(Vector3 local) const {
        return center + axis[0] * local.x + axis[1] * local.y + axis[2] * local.z;
    }
    Vector3 DirectionToWorld(Vector3 local) const {
        return axis[0] * local.x + axis[1] * local.y + axis[2] * local.z;
    }
};

struct ShapeGeometry {
    ShapeType type = ShapeType::Sphere;
    union {
        SphereGeometry sphere;
        CapsuleGeometry capsule;
        BoxGeometry box;
    };

    ShapeGeometry() : sphere() {}
    static ShapeGeometry Of(const SphereGeometry& s) {
        ShapeGeometry g;
        g.type = ShapeType::Sphere;
        g.sphere = s;
        return g;
    }
    static ShapeGeometry Of(const CapsuleGeometry& c) {
        ShapeGeometry g;
        g.type = ShapeType::Capsule;
        g.capsule = c;
        return g;
    }
    static ShapeGeometry Of(const BoxGeometry& b) {
        ShapeGeometry g;
        g.type = ShapeType::Box;
        g.box = b;
        return g;
    }
};

// `shape` (in its collider frame) placed at the world pose of that frame.
ShapeGeometry PlaceShape(const ColliderShape& shape, const Pose& worldPose);

// The tight world-aligned bounds of a placed shape.
Aabb BoundsOf(const ShapeGeometry& g);

}  // namespace legion

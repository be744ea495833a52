/*
 * Turns a collider's local description and a world pose into world-space geometry, and computes
 * the world-aligned box around such geometry. PlaceShape resolves the rotation and offset, so
 * BoundsOf needs nothing but its result. In both, the box is what remains after the switch, so
 * every path returns a value.
 */
#include "engine/physics/shape_geometry.h"

namespace legion {

ShapeGeometry PlaceShape(const ColliderShape& shape, const Pose& worldPose) {
    const Quaternion& q = worldPose.rotation;
    bool centred = shape.center.x == 0 && shape.center.y == 0 && shape.center.z == 0;
    Vector3 center = centred ? worldPose.position : worldPose.position + q * shape.center;
    switch (shape.type) {
        case ShapeType::Sphere:
            return ShapeGeometry::Of(SphereGeometry{center, shape.radius});
        case ShapeType::Capsule: {
            Vector3 local = shape.axis == CapsuleAxis::X   ? Vector3::Right()
                            : shape.axis == CapsuleAxis::Y ? Vector3::Up()
                                                           : Vector3::Forward();
            // The height includes both round caps: height 2 and radius 0.5 leave a core reaching
            // 0.5 each way. A height below twice the radius would go negative and swap the ends;
            // clamped, both ends meet at the centre.
            float half = std::fmax(0.0f, shape.height * 0.5f - shape.radius);
            Vector3 d = q * local * half;
            return ShapeGeometry::Of(CapsuleGeometry{center - d, center + d, shape.radius});
        }
        case ShapeType::Box:
            break;
    }
    BoxGeometry b;
    b.center = center;
    b.axis[0] = q * Vector3::Right();
    b.axis[1] = q * Vector3::Up();
    b.axis[2] = q * Vector3::Forward();
    b.halfExtents = shape.halfExtents;
    return ShapeGeometry::Of(b);
}

Aabb BoundsOf(const ShapeGeometry& g) {
    switch (g.type) {
        case ShapeType::Sphere: {
            Vector3 r{g.sphere.radius, g.sphere.radius, g.sphere.radius};
            return {g.sphere.center - r, g.sphere.center + r};
        }
        case ShapeType::Capsule: {
            const CapsuleGeometry& c = g.capsule;
            float r = c.radius;
            Vector3 rv{r, r, r};
            return {MinOf(c.a, c.b) - rv, MaxOf(c.a, c.b) + rv};
        }
        case ShapeType::Box:
            break;
    }
    const BoxGeometry& b = g.box;
    Vector3 e;
    for (int i = 0; i < 3; ++i) {
        Vector3 a = b.axis[i] * (i == 0   ? b.halfExtents.x
                                 : i == 1 ? b.halfExtents.y
                                          : b.halfExtents.z);
        // An axis may point either way, so its absolute reach counts: a cube with half extents 1
        // turned 45 degrees about Y reaches 0.707 + 0.707 = 1.414 along X.
        e += Vector3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)};
    }
    return {b.center - e, b.center + e};
}

}  // namespace legion

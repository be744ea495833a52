/*
 * Checks RaycastShape against one sphere, box or capsule at a time. Cases() lists rays with
 * answers worked out by hand, built by Hit and Miss, and ShapeRaycastTable runs each as its own
 * test, comparing distance and surface normal only when a hit is expected. The table also fixes
 * the edge rules: a surface exactly at the maximum distance counts, and a ray that starts inside a
 * shape hits nothing.
 */
#include "engine/physics/shape_raycast.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/quaternion.h"

namespace legion::test {
namespace {

struct RayCase {
    std::string name;
    ShapeGeometry shape;
    Vector3 origin, direction;  // direction unit length
    float maxDistance;
    bool hit;
    // Read only for a hit, as is the normal; Miss fills both with zeros.
    float distance = 0;
    Vector3 normal;
};

ShapeGeometry Sphere(Vector3 c, float r) {
    return ShapeGeometry::Of(SphereGeometry{c, r});
}
ShapeGeometry Capsule(Vector3 a, Vector3 b, float r) {
    return ShapeGeometry::Of(CapsuleGeometry{a, b, r});
}
ShapeGeometry Box(Vector3 c, Vector3 half, Quaternion q = {}) {
    return PlaceShape(ColliderShape::Box({}, half), Pose{c, q});
}

RayCase Hit(const char* name, ShapeGeometry shape, Vector3 origin, Vector3 direction,
            float maxDistance, float distance, Vector3 normal) {
    return {name, shape, origin, direction, maxDistance, true, distance, normal};
}
RayCase Miss(const char* name, ShapeGeometry shape, Vector3 origin, Vector3 direction,
             float maxDistance) {
    return {name, shape, origin, direction, maxDistance, false, 0, {}};
}

std::vector<RayCase> Cases() {
    const float s = std::sqrt(0.5f);
    // The ray at x 0.45 meets the cap, centred at y 1, at 1 + 0.218, so it travels 4 - 0.218 =
    // 3.782 from y 5. Dividing the offsets by the radius 0.5 gives the normal (0.9, 0.436, 0).
    const float cap = std::sqrt(0.25f - 0.2025f);  // height of the cap above its centre at x 0.45
    const Vector3 o{0, 0, 0}, fwd{0, 0, 1}, down{0, -1, 0};
    const ShapeGeometry pillar = Capsule({0, -1, 5}, {0, 1, 5}, 0.5f);
    // The turned box has its near edge at 5 - 1.414 = 3.586. A ray 0.1 to the side meets a face
    // sloping at 45 degrees, so it goes 0.1 further, to 3.686. With the sphere's near side at 4, a
    // reach of 4 hits and 3.99 does not.
    return {
        Hit("SphereAhead", Sphere({0, 0, 5}, 1), o, fwd, 100, 4, {0, 0, -1}),
        Miss("SphereBeside", Sphere({2, 0, 5}, 1), o, fwd, 100),
        Miss("SphereJustOutOfReach", Sphere({0, 0, 5}, 1), o, fwd, 3.99f),
        Hit("SphereAtExactReach", Sphere({0, 0, 5}, 1), o, fwd, 4, 4, {0, 0, -1}),
        Miss("SphereBehind", Sphere({0, 0, -5}, 1), o, fwd, 100),
        Miss("StartInsideSphereIsNoHit", Sphere({0, 0, 0.5f}, 1), o, fwd, 100),
        Hit("BoxFace", Box({0, 0, 5}, {1, 1, 1}), o, fwd, 100, 4, {0, 0, -1}),
        Hit("BoxTurned45FaceBesideItsEdge", Box({0, 0, 5}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)),
            {0.1f, 0, 0}, fwd, 100, 5.1f - std::sqrt(2.0f), {s, 0, -s}),
        Miss("BoxMissedAbove", Box({0, 0, 5}, {1, 1, 1}), {0, 1.5f, 0}, fwd, 100),
        Miss("StartInsideBoxIsNoHit", Box({0, 0, 0}, {1, 1, 1}), o, fwd, 100),
        Hit("BoxTopFromAbove", Box({0, -0.5f, 0}, {5, 0.5f, 5}), {1, 10, 2}, down, 100, 10,
            {0, 1, 0}),
        Hit("CapsuleSide", pillar, o, fwd, 100, 4.5f, {0, 0, -1}),
        Hit("CapsuleCapFromAbove", pillar, {0, 5, 5}, down, 100, 3.5f, {0, 1, 0}),
        Hit("CapsuleCapOffCentre", pillar, {0.45f, 5, 5}, down, 100, 4 - cap,
            {0.9f, cap / 0.5f, 0}),
        Miss("CapsuleMissedAlongAxis", pillar, {0.6f, 5, 5}, down, 100),
        Hit("CapsuleAsSphere", Capsule({0, 0, 5}, {0, 0, 5}, 1), o, fwd, 100, 4, {0, 0, -1}),
        Miss("StartInsideCapsuleIsNoHit", Capsule({0, -1, 0}, {0, 1, 0}, 0.5f), o, fwd, 100),
    };
}

class ShapeRaycastTable : public testing::TestWithParam<RayCase> {};

TEST_P(ShapeRaycastTable, MatchesHandComputedHit) {
    const RayCase& c = GetParam();
    RayShapeHit hit;

    bool got = RaycastShape(c.origin, c.direction, c.maxDistance, c.shape, &hit);

    // A wrong answer ends the test here, before the distance and normal of an unexpected result
    // are compared.
    ASSERT_EQ(got, c.hit);
    if (!got)
        return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Rays, ShapeRaycastTable, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace legion::test

/*
 * Checks ContactShapes for spheres, capsules and boxes in two ways. The table from Cases() goes
 * through ShapeContactTable, which compares overlap, depth, normal and, where asked, the contact
 * point with known numbers. The random test builds pairs with RandomShape, moves the first shape
 * by the reported contact with Translated and asks ContactShapes again, so the answer is checked
 * against itself. In both, the normal points the way the first shape must move to leave the
 * second.
 */
#include "engine/physics/shape_contact.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/math/quaternion.h"

namespace legion::test {
namespace {

ShapeGeometry Sphere(Vector3 c, float r) {
    return ShapeGeometry::Of(SphereGeometry{c, r});
}
ShapeGeometry Capsule(Vector3 a, Vector3 b, float r) {
    return ShapeGeometry::Of(CapsuleGeometry{a, b, r});
}
// `half` holds half extents, so {1, 1, 1} is a cube two units wide. PlaceShape applies the pose,
// as it does for the random shapes.
ShapeGeometry Box(Vector3 c, Vector3 half, Quaternion q = {}) {
    return PlaceShape(ColliderShape::Box({}, half), Pose{c, q});
}

struct ContactCase {
    std::string name;
    ShapeGeometry a, b;
    bool overlap;
    float depth = 0;  // checked when overlapping
    Vector3 normal;   // checked when not zero
    bool checkPoint = false;
    Vector3 point;
};

ContactCase Apart(const char* name, ShapeGeometry a, ShapeGeometry b) {
    return {name, a, b, false, 0, {}, false, {}};
}
// `normal` zero: not checked (the shapes leave two ways equally well).
ContactCase Touch(const char* name, ShapeGeometry a, ShapeGeometry b, float depth, Vector3 normal) {
    return {name, a, b, true, depth, normal, false, {}};
}
ContactCase TouchAt(const char* name, ShapeGeometry a, ShapeGeometry b, float depth, Vector3 normal,
                    Vector3 point) {
    return {name, a, b, true, depth, normal, true, point};
}

// Every expected value below is worked out by hand from the shapes' sizes.
std::vector<ContactCase> Cases() {
    const float s2 = std::sqrt(2.0f);
    const ShapeGeometry cube = Box({0, 0, 0}, {1, 1, 1});
    const ShapeGeometry pillar = Capsule({0, 0, 0}, {0, 2, 0}, 0.5f);
    const ShapeGeometry road = Box({0, -0.5f, 0}, {5, 0.5f, 5});
    // The lower core end is at 0.4 with radius 0.5, so the capsule reaches down to -0.1, a tenth
    // below the road's top at 0.
    const ShapeGeometry runner = Capsule({0, 0.4f, 0}, {0, 1.4f, 0}, 0.5f);
    const Quaternion yaw45 = Quaternion::Euler(0, 45, 0);
    // Spheres of radius 1 at x 0 and 1.5 overlap by 2 - 1.5 = 0.5; their surfaces lie at 1 and
    // 0.5, and the expected point is halfway, 0.75. Against a box the point sits on the box's
    // surface, or at the corner that digs in. A sphere centre inside a box must travel to the
    // nearest face and then clear its radius: 0.2 + 0.1 = 0.3. The sphere beside the turned cube
    // has two faces equally near, so its normal is left unchecked.
    return {
        TouchAt("SpheresOverlapping", Sphere({0, 0, 0}, 1), Sphere({1.5f, 0, 0}, 1), 0.5f,
                {-1, 0, 0}, {0.75f, 0, 0}),
        Apart("SpheresApart", Sphere({0, 0, 0}, 1), Sphere({2.5f, 0, 0}, 1)),
        Apart("SpheresJustTouchingDoNotCount", Sphere({0, 0, 0}, 1), Sphere({2, 0, 0}, 1)),
        TouchAt("SphereOnBoxFace", Sphere({0, 1.3f, 0}, 0.5f), cube, 0.2f, {0, 1, 0}, {0, 1, 0}),
        TouchAt("SphereOnBoxEdge", Sphere({1.5f, 1.5f, 0}, 0.8f), cube, 0.8f - std::sqrt(0.5f),
                {1 / s2, 1 / s2, 0}, {1, 1, 0}),
        TouchAt("SphereCentreInsideBoxLeavesByNearestFace", Sphere({0, 0.8f, 0.1f}, 0.1f), cube,
                0.3f, {0, 1, 0}, {0, 1, 0.1f}),
        Apart("SphereMissesUnrotatedBox", Sphere({1.2f, 0, 0}, 0.1f), cube),
        Touch("SphereReachedByBoxCornerTurned45", Sphere({1.2f, 0, 0}, 0.1f),
              Box({0, 0, 0}, {1, 1, 1}, yaw45), 0.1f + 1.0f - 1.2f / s2, {}),
        Touch("BoxSphereIsTheMirror", cube, Sphere({0, 1.3f, 0}, 0.5f), 0.2f, {0, -1, 0}),
        Touch("SphereBesideCapsuleCore", Sphere({0.9f, 1, 0}, 0.5f), pillar, 0.1f, {1, 0, 0}),
        Touch("SphereOnCapsuleCap", Sphere({0, 2.8f, 0}, 0.5f), pillar, 0.2f, {0, 1, 0}),
        Apart("SphereBeyondCapsuleCap", Sphere({0, 3.1f, 0}, 0.5f), pillar),
        TouchAt("CapsulesCrossing", Capsule({-1, 0, 0}, {1, 0, 0}, 0.3f),
                Capsule({0, 0.5f, -1}, {0, 0.5f, 1}, 0.3f), 0.1f, {0, -1, 0}, {0, 0.25f, 0}),
        Apart("ParallelCapsulesApart", pillar, Capsule({1.2f, 0, 0}, {1.2f, 2, 0}, 0.5f)),
        Touch("CapsuleEndsMeeting", Capsule({0, 0, 0}, {0, 1, 0}, 0.5f),
              Capsule({0, 1.8f, 0}, {0, 3, 0}, 0.5f), 0.2f, {0, -1, 0}),
        TouchAt("CapsuleStandingOnRoad", runner, road, 0.1f, {0, 1, 0}, {0, 0, 0}),
        Touch("CapsuleLyingAcrossBox", Capsule({-3, 0.45f, 0}, {3, 0.45f, 0}, 0.5f),
              Box({0, -0.5f, 0}, {1, 0.5f, 1}), 0.05f, {0, 1, 0}),
        Apart("CapsuleBesideBoxCorner", Capsule({1.5f, -3, 1.5f}, {1.5f, 3, 1.5f}, 0.5f), cube),
        Touch("CapsuleCoreThroughBoxLeavesSideways", Capsule({-0.2f, -3, 0}, {-0.2f, 3, 0}, 0.1f),
              cube, 0.9f, {-1, 0, 0}),
        Touch("BoxCapsuleIsTheMirror", road, runner, 0.1f, {0, -1, 0}),
        TouchAt("BoxesStacked", Box({0, 1.9f, 0}, {1, 1, 1}), cube, 0.1f, {0, 1, 0}, {0, 1, 0}),
        Apart("BoxesApart", Box({0, 2.1f, 0}, {1, 1, 1}), cube),
        TouchAt("TurnedBoxCornerInFace", Box({2.3f, 0, 0}, {1, 1, 1}, yaw45), cube,
                1.0f + s2 - 2.3f, {1, 0, 0}, {2.3f - s2, 0, 0}),
        Apart("TurnedBoxCornerShortOfFace", Box({2.5f, 0, 0}, {1, 1, 1}, yaw45), cube),
    };
}

class ShapeContactTable : public testing::TestWithParam<ContactCase> {};

TEST_P(ShapeContactTable, MatchesHandComputedContact) {
    const ContactCase& c = GetParam();
    Contact contact;

    bool hit = ContactShapes(c.a, c.b, &contact);

    EXPECT_EQ(hit, ContactShapes(c.a, c.b, nullptr)) << "answer must not depend on the contact";
    // Stops here on a wrong answer, since depth and normal mean nothing without an overlap.
    ASSERT_EQ(hit, c.overlap);
    if (!hit)
        return;
    EXPECT_NEAR(contact.depth, c.depth, 1e-4f);
    // A real normal has length 1, so a zero vector can stand for "not checked".
    if (c.normal.SqrMagnitude() > 0) {
        EXPECT_NEAR(contact.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(contact.normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(contact.normal.z, c.normal.z, 1e-4f);
    }
    if (c.checkPoint) {
        EXPECT_NEAR(contact.point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(contact.point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(contact.point.z, c.point.z, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, ShapeContactTable, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// Moving a by the reported normal × depth must just separate the pair: a little more does not
// overlap, and clearly less (nine tenths: face contacts are preferred to slightly shallower
// edge ones) still does. This catches flipped normals and depths that disagree with
// the overlap test, for random placements of every pair of shape kinds.
ShapeGeometry Translated(ShapeGeometry g, Vector3 d) {
    // Only positions move; radii, half extents and a box's turn stay, and as `g` is a copy the
    // caller's shape is unchanged.
    switch (g.type) {
        case ShapeType::Sphere:
            g.sphere.center += d;
            break;
        case ShapeType::Capsule:
            g.capsule.a += d;
            g.capsule.b += d;
            break;
        case ShapeType::Box:
            g.box.center += d;
            break;
    }
    return g;
}

// Centres fall within 1 of the origin on each axis while sizes run from 0.2 to 1.2, which makes
// overlaps common.
ShapeGeometry RandomShape(std::mt19937& rng, ShapeType type) {
    std::uniform_real_distribution<float> pos(-1.0f, 1.0f), size(0.2f, 1.2f), angle(0, 360);
    Vector3 c{pos(rng), pos(rng), pos(rng)};
    Quaternion q = Quaternion::Euler(angle(rng), angle(rng), angle(rng));
    switch (type) {
        case ShapeType::Sphere:
            return PlaceShape(ColliderShape::Sphere({}, size(rng)), {c, q});
        case ShapeType::Capsule: {
            // The height exceeds the diameter by 0.4 to 2.4, so the capsule cannot shrink to a
            // sphere.
            float r = size(rng) * 0.5f;
            return PlaceShape(ColliderShape::Capsule({}, r, 2 * r + 2 * size(rng)), {c, q});
        }
        case ShapeType::Box:
            break;
    }
    return PlaceShape(ColliderShape::Box({}, {size(rng), size(rng), size(rng)}), {c, q});
}

TEST(ShapeContact, NormalTimesDepthJustSeparatesEveryKindOfPair) {
    const ShapeType kinds[] = {ShapeType::Sphere, ShapeType::Capsule, ShapeType::Box};
    // The fixed seed repeats the same placements on each run of a build, so the case number in a
    // failure message can be found again.
    std::mt19937 rng(7);
    for (ShapeType ka : kinds) {
        // Both orders of a pair are run, because the normal belongs to the first shape and must
        // flip when they are swapped.
        for (ShapeType kb : kinds) {
            int overlapping = 0;
            for (int i = 0; i < 400; ++i) {
                ShapeGeometry a = RandomShape(rng, ka), b = RandomShape(rng, kb);
                Contact c;
                if (!ContactShapes(a, b, &c))
                    continue;
                ++overlapping;
                ASSERT_NEAR(c.normal.Magnitude(), 1.0f, 1e-3f);
                ASSERT_GT(c.depth, 0.0f);

                // With depth 0.5 the shape moves 0.502 and must be clear; the extra 0.002 absorbs
                // rounding.
                EXPECT_FALSE(ContactShapes(Translated(a, c.normal * (c.depth + 2e-3f)), b, nullptr))
                    << "kinds " << int(ka) << "," << int(kb) << " case " << i;
                // At depth 0.5 a move of 0.45 must leave an overlap. Depths up to 0.004 are
                // skipped, as the tenth left over would be 0.0004 or less, close to rounding
                // error.
                if (c.depth > 4e-3f) {
                    EXPECT_TRUE(
                        ContactShapes(Translated(a, c.normal * (c.depth * 0.9f)), b, nullptr))
                        << "kinds " << int(ka) << "," << int(kb) << " case " << i;
                }
            }
            // Guards against a pass with nothing tested: pairs that miss skip the checks, so more
            // than 50 of the 400 must have reached them.
            EXPECT_GT(overlapping, 50) << "the random placements should mostly overlap";
        }
    }
}

}  // namespace
}  // namespace legion::test

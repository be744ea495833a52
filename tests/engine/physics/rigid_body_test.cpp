// Integration, landing, falling off, forces and constraints of rigid bodies.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/physics_world.h"

namespace legion::test {
namespace {

constexpr float kStep = 0.02f;  // seconds of game time per physics step

// With gravity zeroed, a body's velocity changes only through what the test itself applies, so
// expected values can be worked out by hand. The other settings keep their defaults.
PhysicsSettings NoGravity() {
    PhysicsSettings s;
    s.gravity = {};
    return s;
}

// The default box is centred at y = -0.5 with half height 0.5, which puts its top at y = 0. Rest
// heights in the tests count from that surface. No body is set on the collider, so nothing in a
// step moves it.
ColliderId AddRoad(PhysicsWorld& w, Vector3 center = {0, -0.5f, 0}, Vector3 half = {5, 0.5f, 5}) {
    ColliderDesc d;
    d.shape = ColliderShape::Box({}, half);
    d.pose.position = center;
    return w.CreateCollider(d);
}

// The given position overwrites whatever desc.position held, so callers set only the other fields.
// The collider's id is dropped; a test that must change the collider later has to create it by
// hand.
BodyId AddBody(PhysicsWorld& w, ColliderShape shape, Vector3 at, BodyDesc desc = {}) {
    desc.position = at;
    BodyId body = w.CreateBody(desc);
    ColliderDesc d;
    d.shape = shape;
    d.body = body;
    w.CreateCollider(d);
    return body;
}

void Simulate(PhysicsWorld& w, float seconds) {
    // Rounded rather than truncated, because a float quotient can land just below a whole number
    // and lose a step. For example, 0.5 s gives 25 steps.
    int steps = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < steps; ++i)
        w.Step(kStep);
}

struct LandingCase {
    std::string name;
    ColliderShape shape;
    float restHeight;  // of the body's origin on a road whose top is y = 0
    Quaternion rotation;
};

class LandingTable : public testing::TestWithParam<LandingCase> {};

TEST_P(LandingTable, DroppedBodyComesToRestOnTheRoad) {
    const LandingCase& c = GetParam();
    PhysicsWorld w;
    AddRoad(w);
    BodyDesc desc;
    desc.rotation = c.rotation;
    BodyId body = AddBody(w, c.shape, {0.3f, 3, -0.2f}, desc);

    // Falling 3 units takes about 0.8 s, so more than a second is left for the body to settle.
    Simulate(w, 2.0f);

    Vector3 p = w.GetBodyPosition(body);
    EXPECT_NEAR(p.y, c.restHeight, 0.01f);
    EXPECT_NEAR(p.x, 0.3f, 1e-4f) << "a straight drop does not drift";
    EXPECT_NEAR(p.z, -0.2f, 1e-4f);
    // One step adds 9.81 × 0.02 ≈ 0.196 units/s, so a resting body may still show that much, while
    // one that is really falling exceeds the limit.
    EXPECT_LT(w.GetVelocity(body).Magnitude(), 0.25f) << "no more than one step of gravity";
}

// The rest height is the distance from the body's origin down to the shape's lowest point. An
// upright capsule 1.6 tall gives 1.6 / 2 = 0.8, and a lying one gives its radius, 0.3. The offset
// sphere has its centre 0.5 above the origin and radius 0.5, so its origin ends at 0.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LandingTable,
    testing::Values(
        LandingCase{"Sphere", ColliderShape::Sphere({}, 0.5f), 0.5f, {}},
        LandingCase{"SphereWithOffsetCentre", ColliderShape::Sphere({0, 0.5f, 0}, 0.5f), 0.0f, {}},
        LandingCase{"StandingCapsule", ColliderShape::Capsule({}, 0.3f, 1.6f), 0.8f, {}},
        LandingCase{
            "LyingCapsule", ColliderShape::Capsule({}, 0.3f, 1.6f, CapsuleAxis::X), 0.3f, {}},
        LandingCase{"CapsuleTippedByItsBody", ColliderShape::Capsule({}, 0.3f, 1.6f), 0.3f,
                    Quaternion::Euler(0, 0, 90)},
        LandingCase{"Box", ColliderShape::Box({}, {0.4f, 0.25f, 0.4f}), 0.25f, {}}),
    [](const auto& info) { return info.param.name; });

TEST(RigidBody, BodyWalkingOffTheEdgeFalls) {
    PhysicsWorld w;
    AddRoad(w, {0, -0.5f, 0}, {1, 0.5f, 1});
    BodyDesc desc;
    BodyId body = AddBody(w, ColliderShape::Sphere({}, 0.3f), {0, 0.3f, 0}, desc);
    // Settles the contact before counting starts, so that the walk begins on the road.
    Simulate(w, 0.2f);
    int exits = 0;

    for (int i = 0; i < 100; ++i) {
        // The current y velocity is passed back in, since writing 0 there would cancel the fall at
        // every step. At 0.04 units per step the centre passes the edge at x = 1 after about 25
        // steps, which leaves some 75 for falling.
        w.SetVelocity(body, {2, w.GetVelocity(body).y, 0});  // keeps walking
        w.Step(kStep);
        for (const ContactEvent& e : w.Events())
            exits += e.type == ContactEventType::CollisionExit;
    }

    // Exactly one exit also means that the contact did not flicker while the ball was still on the
    // road.
    EXPECT_EQ(exits, 1);
    EXPECT_LT(w.GetBodyPosition(body).y, -1.0f);
}

TEST(RigidBody, MovingBodyStopsAgainstAWallAndKeepsItsSidewaysVelocity) {
    PhysicsSettings settings = NoGravity();
    // Friction at the wall would slow the slide along z, which the last check expects to be
    // untouched.
    settings.friction = 0;
    PhysicsWorld w(settings);
    AddRoad(w, {3, 0, 0}, {0.25f, 2, 2});
    BodyId body = AddBody(w, ColliderShape::Sphere({}, 0.5f), {0, 0, 0});
    w.SetVelocity(body, {6, 0, 1});

    Simulate(w, 1.0f);

    // The wall's near face is at 3 - 0.25 = 2.75, and the sphere's radius of 0.5 stops its centre
    // at 2.25. It gets there after about 0.375 s and presses on the wall for the rest of the
    // second.
    EXPECT_NEAR(w.GetBodyPosition(body).x, 2.25f, 0.01f);
    EXPECT_NEAR(w.GetVelocity(body).x, 0.0f, 1e-4f);
    EXPECT_NEAR(w.GetBodyPosition(body).z, 1.0f, 1e-4f) << "only the part into the wall goes";
}

// The velocity is read once between the push and the step and once after the step, which tells
// modes that act at once from those that wait for the step.
struct ForceCase {
    std::string name;
    ForceMode mode;
    float velocityBeforeStep;
    float velocityAfterStep;
};

// Mass 2, a push of 10 along x, one 0.02 s step, no gravity or drag.
class ForceModeTable : public testing::TestWithParam<ForceCase> {};

TEST_P(ForceModeTable, PushChangesVelocityAsItsModeSays) {
    const ForceCase& c = GetParam();
    PhysicsWorld w(NoGravity());
    BodyDesc desc;
    desc.mass = 2;
    BodyId body = AddBody(w, ColliderShape::Sphere({}, 0.5f), {}, desc);

    w.AddForce(body, {10, 0, 0}, c.mode);
    float before = w.GetVelocity(body).x;
    w.Step(kStep);
    float after = w.GetVelocity(body).x;
    w.Step(kStep);

    EXPECT_NEAR(before, c.velocityBeforeStep, 1e-5f);
    EXPECT_NEAR(after, c.velocityAfterStep, 1e-5f);
    EXPECT_NEAR(w.GetVelocity(body).x, c.velocityAfterStep, 1e-5f) << "a force lasts one step";
}

// Force gives 10 / 2 × 0.02 = 0.1 and Acceleration, which ignores mass, 10 × 0.02 = 0.2. Impulse
// gives 10 / 2 = 5 at once, and VelocityChange the full 10.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTable,
    testing::Values(ForceCase{"Force", ForceMode::Force, 0, 0.1f},
                    ForceCase{"Acceleration", ForceMode::Acceleration, 0, 0.2f},
                    ForceCase{"Impulse", ForceMode::Impulse, 5, 5},
                    ForceCase{"VelocityChange", ForceMode::VelocityChange, 10, 10}),
    [](const auto& info) { return info.param.name; });

TEST(RigidBody, KinematicBodyIgnoresForcesAndGravity) {
    PhysicsWorld w;
    BodyDesc desc;
    desc.type = BodyType::Kinematic;
    BodyId body = AddBody(w, ColliderShape::Sphere({}, 0.5f), {0, 2, 0}, desc);

    w.AddForce(body, {0, 0, 10}, ForceMode::VelocityChange);
    Simulate(w, 0.5f);

    // Compared exactly, because a kinematic body's position must not change even by rounding.
    EXPECT_EQ(w.GetBodyPosition(body), (Vector3{0, 2, 0}));
}

TEST(RigidBody, DragSlowsByOneOverOnePlusDragTimesStep) {
    PhysicsWorld w(NoGravity());
    BodyDesc desc;
    desc.drag = 5;
    desc.velocity = {10, 0, 0};
    BodyId body = AddBody(w, ColliderShape::Sphere({}, 0.5f), {}, desc);

    w.Step(kStep);

    EXPECT_NEAR(w.GetVelocity(body).x, 10.0f / 1.1f, 1e-4f);
    // The position advances with the velocity already slowed by drag: 10 / (1 + 5 × 0.02) ≈ 9.09,
    // so about 0.182 units. Moving before applying drag would give 0.2.
    EXPECT_NEAR(w.GetBodyPosition(body).x, 10.0f / 1.1f * 0.02f, 1e-5f);
}

struct ConstraintCase {
    std::string name;
    BodyConstraints constraints;
    Vector3 expectedPosition;  // after 0.5 s of gravity and a push of (3, 0, 4) units/s
};

class ConstraintTable : public testing::TestWithParam<ConstraintCase> {};

TEST_P(ConstraintTable, FrozenAxesDoNotMove) {
    const ConstraintCase& c = GetParam();
    PhysicsWorld w;
    BodyDesc desc;
    desc.constraints = c.constraints;
    BodyId body = AddBody(w, ColliderShape::Sphere({}, 0.5f), {0, 10, 0}, desc);

    w.AddForce(body, {3, 0, 4}, ForceMode::VelocityChange);
    Simulate(w, 0.5f);

    Vector3 p = w.GetBodyPosition(body);
    EXPECT_NEAR(p.x, c.expectedPosition.x, 1e-3f);
    // The looser tolerance covers the rounded table value, as the stepped fall ends near 8.725.
    EXPECT_NEAR(p.y, c.expectedPosition.y, 0.05f);
    EXPECT_NEAR(p.z, c.expectedPosition.z, 1e-3f);
}

// Falling 0.5 s from y = 10: 10 - 9.81 × 0.5² / 2 ≈ 8.77 (semi-implicit steps fall a little
// farther: 10 - 9.81 × 0.02² × 25 × 26 / 2 ≈ 8.72).
INSTANTIATE_TEST_SUITE_P(
    Axes, ConstraintTable,
    testing::Values(ConstraintCase{"None", BodyConstraints::None, {1.5f, 8.72f, 2}},
                    ConstraintCase{"FreezeY", BodyConstraints::FreezePositionY, {1.5f, 10, 2}},
                    ConstraintCase{
                        "FreezeXZ",
                        BodyConstraints::FreezePositionX | BodyConstraints::FreezePositionZ,
                        {0, 8.72f, 0}},
                    ConstraintCase{"FreezePosition", BodyConstraints::FreezePosition, {0, 10, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(RigidBody, FrozenPositionAxisIsNotPushedByContacts) {
    PhysicsWorld w(NoGravity());
    AddRoad(w, {0, 0, 0}, {1, 1, 1});
    BodyDesc desc;
    desc.constraints = BodyConstraints::FreezePositionY;
    // The sphere's bottom is at 0.8, which is 0.2 inside the box whose top is y = 1. The shortest
    // way out is up, along the frozen axis.
    BodyId body = AddBody(w, ColliderShape::Sphere({}, 0.5f), {0.2f, 1.3f, 0}, desc);

    w.Step(kStep);

    EXPECT_NEAR(w.GetBodyPosition(body).y, 1.3f, 1e-6f);
}

TEST(RigidBody, FrozenRotationAxesKeepTheirAngle) {
    PhysicsWorld w(NoGravity());
    BodyDesc desc;
    desc.angularVelocity = {2, 3, 0};
    // Angular drag would slow the spin and leave the angle short of 1.5 rad.
    desc.angularDrag = 0;
    desc.constraints = BodyConstraints::FreezeRotationX | BodyConstraints::FreezeRotationZ;
    BodyId body = AddBody(w, ColliderShape::Box({}, {1, 1, 1}), {}, desc);

    Simulate(w, 0.5f);

    Vector3 e = w.GetBodyRotation(body).EulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    EXPECT_NEAR(e.y, 1.5f * Mathf::Rad2Deg, 0.01f) << "3 rad/s about y for 0.5 s";
}

// The runner's fall through a collapsing road: free constraints, a downward velocity change of
// 50, no drag, and a trigger collider so that the road no longer holds it.
TEST(RigidBody, RunnerTurnedTriggerDropsThroughTheRoad) {
    PhysicsWorld w;
    AddRoad(w);
    BodyDesc desc;
    desc.constraints = BodyConstraints::FreezeRotation | BodyConstraints::FreezePositionY;
    desc.drag = 3;
    BodyId body = w.CreateBody(desc);
    ColliderDesc d;
    // Centre height 0.6 is half of the height 1.2, so the capsule's foot is at the body's origin,
    // level with the road's top.
    d.shape = ColliderShape::Capsule({0, 0.6f, 0}, 0.25f, 1.2f);
    d.body = body;
    ColliderId runner = w.CreateCollider(d);
    Simulate(w, 0.2f);

    // The y axis has to be free before the next step, or neither the push nor gravity could move
    // the body down.
    w.SetConstraints(body, BodyConstraints::None);
    w.AddForce(body, {0, -50, 0}, ForceMode::VelocityChange);
    w.SetDrag(body, 0);
    w.SetColliderTrigger(runner, true);
    w.Step(kStep);

    // Gravity joins the push before the move: 50.196 × 0.02 ≈ 1.004 units. The old drag of 3 would
    // have divided that speed by 1.06, and a solid collider would have been held by the road.
    EXPECT_NEAR(w.GetBodyPosition(body).y, -(50 + 9.81f * 0.02f) * 0.02f, 1e-4f);
    Simulate(w, 0.5f);
    EXPECT_LT(w.GetBodyPosition(body).y, -20.0f);
}

TEST(RigidBody, KinematicMovePushesDynamicBodyAndReportsItsVelocity) {
    PhysicsWorld w(NoGravity());
    BodyDesc kinematic;
    kinematic.type = BodyType::Kinematic;
    BodyId pusher = AddBody(w, ColliderShape::Box({}, {0.5f, 1, 1}), {0, 0, 0}, kinematic);
    BodyId ball = AddBody(w, ColliderShape::Sphere({}, 0.5f), {1.2f, 0, 0});

    for (int i = 1; i <= 25; ++i) {
        // A new target is set before every step. The surfaces start 0.2 apart, so the pusher
        // reaches the ball after about five steps.
        w.MovePosition(pusher, {i * 0.04f, 0, 0});
        w.Step(kStep);
    }

    EXPECT_NEAR(w.GetVelocity(pusher).x, 2.0f, 1e-3f) << "0.04 units per 0.02 s step";
    EXPECT_NEAR(w.GetBodyPosition(pusher).x, 1.0f, 1e-5f) << "the pusher is not pushed back";
    // The half width 0.5 plus the radius 0.5 keeps the centres 1 apart; the 0.01 allows for a
    // small remaining overlap.
    EXPECT_GT(w.GetBodyPosition(ball).x, 1.0f + 1.0f - 0.01f) << "kept ahead of the pusher";
}

TEST(RigidBody, EqualMassesSharePushOutEvenly) {
    PhysicsWorld w(NoGravity());
    BodyId left = AddBody(w, ColliderShape::Sphere({}, 0.5f), {-0.4f, 0, 0});
    BodyId right = AddBody(w, ColliderShape::Sphere({}, 0.5f), {0.4f, 0, 0});

    w.Step(kStep);

    float gap = w.GetBodyPosition(right).x - w.GetBodyPosition(left).x;
    // The spheres start 0.8 apart and touch at 1.0. A single step must remove the 0.2 overlap
    // except for the slop that the solver leaves in place.
    EXPECT_NEAR(gap, 1.0f - w.Settings().penetrationSlop, 1e-4f);
    EXPECT_NEAR(w.GetBodyPosition(left).x + w.GetBodyPosition(right).x, 0.0f, 1e-5f);
}

TEST(RigidBody, TeleportKeepsVelocity) {
    PhysicsWorld w(NoGravity());
    BodyDesc desc;
    desc.velocity = {1, 0, 0};
    BodyId body = AddBody(w, ColliderShape::Sphere({}, 0.5f), {}, desc);

    w.SetBodyPose(body, {10, 0, 0}, Quaternion::Euler(0, 90, 0));
    w.Step(kStep);

    // The velocity stays in world axes: the quarter turn does not redirect it, and one step adds 1
    // × 0.02 along x.
    EXPECT_NEAR(w.GetBodyPosition(body).x, 10.02f, 1e-5f);
    EXPECT_NEAR(w.GetVelocity(body).x, 1.0f, 1e-6f);
}

TEST(RigidBody, AStepOfNoLengthOrOfMoreThanAQuarterSecondIsRefused) {
    PhysicsWorld w;
    BodyDesc desc;
    desc.velocity = {1, 0, 0};
    desc.useGravity = false;
    BodyId body = AddBody(w, ColliderShape::Sphere({}, 0.5f), {}, desc);

    // The last value is just above the limit. NAN needs its own case because ordinary comparisons
    // with it are false.
    for (float bad : {0.0f, -0.02f, NAN, INFINITY, 0.2501f})
        EXPECT_FALSE(w.Step(bad)) << bad;
    EXPECT_EQ(w.GetBodyPosition(body).x, 0.0f);

    // The limit itself is accepted, and moves the body 1 × 0.25 units.
    EXPECT_TRUE(w.Step(PhysicsWorld::kMaxStepSeconds));
    EXPECT_NEAR(w.GetBodyPosition(body).x, 0.25f, 1e-6f);
}

TEST(RigidBody, BadNumbersAreRefusedAndStaleHandlesDoNothing) {
    PhysicsWorld w;
    BodyDesc bad;
    bad.position = {NAN, 0, 0};
    EXPECT_TRUE(w.CreateBody(bad).IsNone());
    ColliderDesc negative;
    negative.shape = ColliderShape::Sphere({}, -1);
    EXPECT_TRUE(w.CreateCollider(negative).IsNone());
    ColliderDesc badLayer;
    badLayer.layer = 32;
    EXPECT_TRUE(w.CreateCollider(badLayer).IsNone());

    BodyId body = w.CreateBody({});
    EXPECT_FALSE(w.SetBodyPose(body, {0, INFINITY, 0}, {}));
    // A quaternion of zero length cannot be normalised, so it describes no rotation.
    EXPECT_FALSE(w.SetBodyPose(body, {}, Quaternion{0, 0, 0, 0}));
    w.DestroyBody(body);
    EXPECT_FALSE(w.IsValid(body));
    EXPECT_FALSE(w.SetVelocity(body, {1, 0, 0}));
    // Reading through a destroyed handle gives the zero vector, so callers who need to tell it
    // from a body at the origin must ask IsValid.
    EXPECT_EQ(w.GetBodyPosition(body), Vector3{});
    w.DestroyBody(body);  // twice is harmless
    w.Step(kStep);
}

}  // namespace
}  // namespace legion::test

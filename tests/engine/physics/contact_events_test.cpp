// Which pairs message, and the Enter / Stay / Exit sequence over the life of a contact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics_world.h"

namespace legion::test {
namespace {

constexpr float kStep = 0.02f;  // seconds of game time per physics step

using Type = ContactEventType;

// Keeps dynamic bodies where a test puts them, so contacts come from the set-up and not from
// falling.
PhysicsSettings NoGravity() {
    PhysicsSettings s;
    s.gravity = {};
    return s;
}

// Static means a collider without a body; the other two get a body of that type.
enum class Holder { Static, Kinematic, Dynamic };

struct Side {
    Holder holder;
    bool trigger;
};

// A collider of `shape` at `at`, on a new body of the given kind (or none).
ColliderId Add(PhysicsWorld& w, Side side, ColliderShape shape, Vector3 at, int layer = 0) {
    ColliderDesc d;
    d.shape = shape;
    d.isTrigger = side.trigger;
    d.layer = layer;
    // A collider without a body carries its world position in its own pose. With a body, the body
    // gets the position and the collider's pose stays at its default, otherwise the offset would
    // count twice.
    if (side.holder == Holder::Static) {
        d.pose.position = at;
    } else {
        BodyDesc b;
        b.type = side.holder == Holder::Kinematic ? BodyType::Kinematic : BodyType::Dynamic;
        b.position = at;
        d.body = w.CreateBody(b);
    }
    return w.CreateCollider(d);
}

// Keeps the order of the events, so comparing the result also checks their sequence.
std::vector<Type> Types(const PhysicsWorld& w) {
    std::vector<Type> out;
    for (const ContactEvent& e : w.Events())
        out.push_back(e.type);
    return out;
}

// One row of the pair table. The layers come last with defaults, so rows that are not about layers
// can leave them out.
struct PairRuleCase {
    std::string name;
    Side a, b;
    std::vector<Type> firstStep;  // events of the first step with the two overlapping
    int layerA = 0, layerB = 0;
};

// A pair is silent when both sides are static, when both are solid and neither is dynamic, or when
// their layers do not interact. Otherwise a trigger on either side gives TriggerEnter, and two
// solids give CollisionEnter.
std::vector<PairRuleCase> PairRules() {
    const Side staticSolid{Holder::Static, false}, staticTrigger{Holder::Static, true};
    const Side kinematicSolid{Holder::Kinematic, false}, kinematicTrigger{Holder::Kinematic, true};
    const Side dynamicSolid{Holder::Dynamic, false}, dynamicTrigger{Holder::Dynamic, true};
    return {
        {"DynamicSolidEntersStaticTrigger", dynamicSolid, staticTrigger, {Type::TriggerEnter}},
        {"KinematicSolidEntersStaticTrigger", kinematicSolid, staticTrigger, {Type::TriggerEnter}},
        {"DynamicTriggerTouchesStaticSolid", dynamicTrigger, staticSolid, {Type::TriggerEnter}},
        {"KinematicTriggersTouch", kinematicTrigger, kinematicTrigger, {Type::TriggerEnter}},
        {"StaticSolidInStaticTriggerIsSilent", staticSolid, staticTrigger, {}},
        {"StaticTriggersAreSilent", staticTrigger, staticTrigger, {}},
        {"DynamicSolidHitsStaticSolid", dynamicSolid, staticSolid, {Type::CollisionEnter}},
        {"DynamicSolidHitsKinematicSolid", dynamicSolid, kinematicSolid, {Type::CollisionEnter}},
        {"DynamicSolidsCollide", dynamicSolid, dynamicSolid, {Type::CollisionEnter}},
        {"KinematicSolidOnStaticSolidIsSilent", kinematicSolid, staticSolid, {}},
        {"KinematicSolidsAreSilent", kinematicSolid, kinematicSolid, {}},
        {"LayersThatDoNotInteractAreSilent", dynamicSolid, staticTrigger, {}, 8, 9},
    };
}

class PairRuleTable : public testing::TestWithParam<PairRuleCase> {};

TEST_P(PairRuleTable, FirstStepOfAnOverlapSendsTheExpectedEnter) {
    const PairRuleCase& c = GetParam();
    PhysicsWorld w(NoGravity());
    // Switched off for the whole table, but only the last row puts its colliders on layers 8 and
    // 9; the others stay on layer 0.
    w.Layers().SetCollision(8, 9, false);
    Add(w, c.a, ColliderShape::Sphere({}, 0.5f), {0, 0, 0}, c.layerA);
    // The box spans x from -0.5 to 1.5, so the sphere's centre lies inside it and a silent row
    // cannot be explained by a miss.
    Add(w, c.b, ColliderShape::Box({}, {1, 1, 1}), {0.5f, 0, 0}, c.layerB);

    w.Step(kStep);

    EXPECT_EQ(Types(w), c.firstStep);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, PairRuleTable, testing::ValuesIn(PairRules()),
                         [](const auto& info) { return info.param.name; });

// A runner walking through a gate: however many steps it spends inside, one Enter and one
// Exit, with Stay in between only when asked for.
TEST(ContactEvents, OneEnterAndOneExitPerPassThroughATrigger) {
    for (bool reportStay : {false, true}) {
        PhysicsSettings s = NoGravity();
        s.reportTriggerStay = reportStay;
        PhysicsWorld w(s);
        ColliderId gate =
            Add(w, {Holder::Static, true}, ColliderShape::Box({}, {2, 1, 0.5f}), {0, 0, 5});
        ColliderId runner =
            Add(w, {Holder::Kinematic, false}, ColliderShape::Sphere({}, 0.3f), {0, 0, 0});
        BodyId body = w.GetColliderBody(runner);
        int enters = 0, stays = 0, exits = 0, stepsInside = 0;

        // 220 steps of 0.047 carry the runner from 0 to 10.34, right through the gate at 5 and
        // well out on the far side.
        for (int step = 1; step <= 220; ++step) {
            w.MovePosition(body, {0, 0, step * 0.047f});
            w.Step(kStep);
            // Half the gate's depth plus the runner's radius, 0.5 + 0.3. The runner is inside from
            // step 90 (z = 4.23) to step 123 (z = 5.781), 34 steps, so one Enter and 33 Stays are
            // due.
            if (std::fabs(step * 0.047f - 5) < 0.8f)
                ++stepsInside;
            for (const ContactEvent& e : w.Events()) {
                // The gate was created first and has the lower index, which makes it side a
                // whichever collider moves.
                EXPECT_EQ(e.a, gate);
                EXPECT_EQ(e.b, runner);
                enters += e.type == Type::TriggerEnter;
                stays += e.type == Type::TriggerStay;
                exits += e.type == Type::TriggerExit;
            }
        }

        EXPECT_EQ(enters, 1);
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(stays, reportStay ? stepsInside - 1 : 0) << "stay on every step but the first";
    }
}

// A runner dropped on the road: one Enter, then Stay on every step while it rests there.
TEST(ContactEvents, RestingContactKeepsOneEnterAndStaysEveryStep) {
    PhysicsWorld w;
    ColliderId road =
        Add(w, {Holder::Static, false}, ColliderShape::Box({}, {5, 0.5f, 5}), {0, -0.5f, 0});
    ColliderId runner =
        Add(w, {Holder::Dynamic, false}, ColliderShape::Sphere({}, 0.5f), {0, 1, 0});
    int enters = 0, stays = 0, exits = 0, stepsAfterLanding = 0;

    for (int step = 0; step < 250; ++step) {
        // Counted before the step, so the landing step, which sends Enter, is left out; each later
        // step owes one Stay. A contact that flickered while at rest would break the counts below.
        if (enters > 0)
            ++stepsAfterLanding;
        w.Step(kStep);
        for (const ContactEvent& e : w.Events()) {
            enters += e.type == Type::CollisionEnter;
            stays += e.type == Type::CollisionStay;
            exits += e.type == Type::CollisionExit;
            EXPECT_EQ(e.a, road);
            EXPECT_EQ(e.b, runner);
            // Contacts point from b towards a: from the runner down into the road.
            EXPECT_NEAR(e.contact.normal.y, -1.0f, 1e-4f);
        }
    }

    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(stays, stepsAfterLanding);
}

// Starts a test with a trigger pair already under way: the constructor takes the first step and
// uses up its Enter, so whatever the test sees next comes from its own change.
struct Overlapping {
    PhysicsWorld world{NoGravity()};
    ColliderId trigger, runner;

    Overlapping() {
        trigger = Add(world, {Holder::Static, true}, ColliderShape::Box({}, {1, 1, 1}), {});
        runner =
            Add(world, {Holder::Kinematic, false}, ColliderShape::Sphere({}, 0.5f), {0.2f, 0, 0});
        world.Step(kStep);
        // GoogleTest's fatal ASSERT macros cannot be used in a constructor, so this check reports
        // a failure and carries on.
        EXPECT_EQ(Types(world), std::vector<Type>{Type::TriggerEnter});
    }
};

TEST(ContactEvents, DisablingEitherSideSendsExitNextStepAndReenablingEntersAgain) {
    // Side 0 switches off the trigger, side 1 the runner; the outcome must be the same.
    for (int side = 0; side < 2; ++side) {
        Overlapping s;
        ColliderId off = side == 0 ? s.trigger : s.runner;

        s.world.SetColliderEnabled(off, false);
        s.world.Step(kStep);

        ASSERT_EQ(Types(s.world), std::vector<Type>{Type::TriggerExit});
        // A reference into the event list, which a step fills anew, so it is read before the next
        // Step.
        const ContactEvent& e = s.world.Events()[0];
        EXPECT_EQ(e.a, s.trigger);
        EXPECT_EQ(e.b, s.runner);
        EXPECT_TRUE(s.world.IsValid(e.a) && s.world.IsValid(e.b)) << "both sides still exist";

        // The Exit is sent once; a collider that stays disabled causes no further events.
        s.world.Step(kStep);
        EXPECT_TRUE(Types(s.world).empty());

        s.world.SetColliderEnabled(off, true);
        s.world.Step(kStep);
        EXPECT_EQ(Types(s.world), std::vector<Type>{Type::TriggerEnter});
    }
}

TEST(ContactEvents, DestroyingATouchingColliderSendsNoExit) {
    Overlapping s;

    // Unlike disabling, destroying ends the pair without a message, so code that counts enters
    // against exits has to handle this case itself.
    s.world.DestroyCollider(s.trigger);
    s.world.Step(kStep);

    EXPECT_TRUE(Types(s.world).empty());
}

// The slot of a destroyed collider is reused at once; the newcomer must not inherit the old
// pair (that would turn its Enter into a Stay, or send the old pair's Exit with the new data).
TEST(ContactEvents, ColliderReusingADestroyedSlotGetsItsOwnEnter) {
    PhysicsSettings settings = NoGravity();
    // With Stay reported, a pair wrongly carried over would show up as a Stay instead of passing
    // unnoticed.
    settings.reportTriggerStay = true;
    PhysicsWorld w(settings);
    ColliderId trigger = Add(w, {Holder::Static, true}, ColliderShape::Box({}, {1, 1, 1}), {});
    Add(w, {Holder::Kinematic, false}, ColliderShape::Sphere({}, 0.5f), {0.2f, 0, 0});
    w.Step(kStep);
    int marker = 0;

    w.DestroyCollider(trigger);
    ColliderDesc d;
    d.shape = ColliderShape::Box({}, {1, 1, 1});
    d.isTrigger = true;
    d.userData = &marker;
    // Created before any step runs, so the world gets no step in between to drop the old pair.
    ColliderId again = w.CreateCollider(d);
    w.Step(kStep);

    ASSERT_EQ(again.index, trigger.index) << "the fixture relies on the slot being reused";
    // The index is the same but the old id must still be refused, so an id held from before cannot
    // reach the newcomer.
    EXPECT_FALSE(w.IsValid(trigger));
    ASSERT_EQ(Types(w), std::vector<Type>{Type::TriggerEnter});
    EXPECT_EQ(w.Events()[0].a, again);
    // The marker was set on the new collider only, so it shows that the event carries the
    // newcomer's data.
    EXPECT_EQ(w.Events()[0].userA, &marker);
}

TEST(ContactEvents, ChangingLayersSoTheyNoLongerInteractSendsExit) {
    Overlapping s;
    // Has no effect on the pair yet, since both colliders are still on layer 0; moving the runner
    // to layer 3 is what ends it.
    s.world.Layers().SetCollision(3, 0, false);

    s.world.SetColliderLayer(s.runner, 3);
    s.world.Step(kStep);

    EXPECT_EQ(Types(s.world), std::vector<Type>{Type::TriggerExit});
}

// A falling runner's collider becomes a trigger while it lies on the road: the collision
// ends and a trigger contact begins in the same step, in that order.
TEST(ContactEvents, SolidTurnedTriggerWhileTouchingExitsCollisionThenEntersTrigger) {
    PhysicsWorld w;
    Add(w, {Holder::Static, false}, ColliderShape::Box({}, {5, 0.5f, 5}), {0, -0.5f, 0});
    // The road's surface is at y = 0, so a radius of 0.5 at height 0.49 starts 0.01 deep and the
    // first step already has a contact.
    ColliderId runner =
        Add(w, {Holder::Dynamic, false}, ColliderShape::Sphere({}, 0.5f), {0, 0.49f, 0});
    w.Step(kStep);
    ASSERT_EQ(Types(w), std::vector<Type>{Type::CollisionEnter});

    w.SetColliderTrigger(runner, true);
    w.Step(kStep);

    // Both events concern the same two colliders, so a listener sees the old contact closed before
    // the new one opens.
    EXPECT_EQ(Types(w), (std::vector<Type>{Type::CollisionExit, Type::TriggerEnter}));
}

// Two kinematic solids resting in each other are silent; nothing moves when one of them becomes
// a trigger or its body dynamic, and the pair must start all the same.
TEST(ContactEvents, StillSolidsPairOnceOneBecomesATriggerOrDynamic) {
    for (bool makeTrigger : {true, false}) {
        PhysicsWorld w(NoGravity());
        Add(w, {Holder::Kinematic, false}, ColliderShape::Box({}, {2, 2, 2}), {0, 0, 0});
        ColliderId runner =
            Add(w, {Holder::Kinematic, false}, ColliderShape::Sphere({}, 0.5f), {0.5f, 0, 0});
        // This step records both colliders at rest as a silent pair. The change below moves
        // nothing, so a search that looked only at moved colliders would miss the pair.
        w.Step(kStep);
        ASSERT_TRUE(w.Events().empty());

        if (makeTrigger)
            w.SetColliderTrigger(runner, true);
        else
            w.SetBodyType(w.GetColliderBody(runner), BodyType::Dynamic);
        w.Step(kStep);

        // A trigger needs just one body in the pair, while two solids need a dynamic one; the two
        // changes each meet one of these conditions.
        EXPECT_EQ(Types(w),
                  std::vector<Type>{makeTrigger ? Type::TriggerEnter : Type::CollisionEnter})
            << (makeTrigger ? "trigger" : "dynamic");
    }
}

TEST(ContactEvents, DestroyingTheBodyLeavesStaticCollidersSoTriggerPairsEnd) {
    Overlapping s;
    BodyId body = s.world.GetColliderBody(s.runner);

    // Destroys the body alone. Its collider lives on without one and so counts as static, and two
    // static colliders do not pair, hence the Exit.
    s.world.DestroyBody(body);
    s.world.Step(kStep);

    EXPECT_TRUE(s.world.IsValid(s.runner));
    EXPECT_TRUE(s.world.GetColliderBody(s.runner).IsNone());
    // The collider had no offset of its own, so this 0.2 is the body's last position, taken over
    // when the body went.
    EXPECT_NEAR(s.world.GetColliderPose(s.runner).position.x, 0.2f, 1e-6f);
    EXPECT_EQ(Types(s.world), std::vector<Type>{Type::TriggerExit});
}

TEST(ContactEvents, CollidersOnTheSameBodyNeverPair) {
    PhysicsWorld w(NoGravity());
    BodyId body = w.CreateBody({});
    ColliderDesc d;
    d.body = body;
    d.shape = ColliderShape::Sphere({}, 0.5f);
    w.CreateCollider(d);
    // The descriptor is reused with the same body. The box encloses the sphere, so on separate
    // bodies this overlap would send a TriggerEnter.
    d.isTrigger = true;
    d.shape = ColliderShape::Box({}, {1, 1, 1});
    w.CreateCollider(d);

    w.Step(kStep);

    EXPECT_TRUE(Types(w).empty());
}

TEST(ContactEvents, EventsOfAStepComeOrderedByPair) {
    PhysicsWorld w(NoGravity());
    std::vector<ColliderId> gates;
    // Gates are created from right to left, the first at x = 3 and the last at x = 0, so an order
    // that followed position instead of creation would fail.
    for (int i = 0; i < 4; ++i) {
        gates.push_back(Add(w, {Holder::Static, true}, ColliderShape::Box({}, {0.5f, 1, 0.5f}),
                            {static_cast<float>(3 - i), 0, 0}));
    }
    // Spans x from -1.5 to 4.5 and so overlaps all four gates. Neighbouring gates touch as well,
    // but static triggers are silent among themselves, which keeps the count at four.
    Add(w, {Holder::Kinematic, false}, ColliderShape::Box({}, {3, 0.5f, 0.5f}), {1.5f, 0, 0});

    w.Step(kStep);

    ASSERT_EQ(w.Events().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(w.Events()[i].a, gates[i]);
}

TEST(ContactEvents, CollisionEventCarriesContactAndRelativeVelocity) {
    PhysicsWorld w(NoGravity());
    ColliderId wall =
        Add(w, {Holder::Static, false}, ColliderShape::Box({}, {0.5f, 2, 2}), {2, 0, 0});
    ColliderId ball = Add(w, {Holder::Dynamic, false}, ColliderShape::Sphere({}, 0.5f), {});
    w.SetVelocity(w.GetColliderBody(ball), {5, 0, 0});

    const ContactEvent* hit = nullptr;
    // The wall's face is at x = 1.5 and the ball's front starts at 0.5; at 0.1 per step it arrives
    // after about 10 steps, so 20 is ample. Stepping ends at the first hit because the pointer
    // refers to the event list, which the next Step would replace.
    for (int i = 0; i < 20 && !hit; ++i) {
        w.Step(kStep);
        for (const ContactEvent& e : w.Events()) {
            if (e.type == Type::CollisionEnter)
                hit = &e;
        }
    }

    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->a, wall);
    EXPECT_NEAR(hit->contact.normal.x, 1.0f, 1e-4f) << "from the ball (b) towards the wall (a)";
    EXPECT_NEAR(hit->contact.point.x, 1.5f, 1e-4f);
    // The event holds the speed of the approach, 0 - 5, although the ball has already been stopped
    // by the time the step returns.
    EXPECT_NEAR(hit->relativeVelocity.x, -5.0f, 1e-4f) << "wall velocity minus ball velocity";
    EXPECT_NEAR(w.GetVelocity(w.GetColliderBody(ball)).x, 0.0f, 1e-4f) << "no bounce";
}

}  // namespace
}  // namespace legion::test

/*
 * Drives agents over a flat arena in fixed steps of 1/60 s and checks where they end up, how fast
 * they go and what their handles report. A test usually builds its own arena, adds agents, gives
 * them a destination or another agent to follow, runs the clock, then reads the handles; nothing
 * moves between updates except by a warp. A handle owns its agent, so it has to stay in scope for
 * as long as the agent should take part. Simulated times are chosen longer than the walk needs, so
 * the checks see agents at rest.
 */
#include "engine/navigation/agent_system.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/engine/navigation/arena_fixture.h"

namespace legion::test {
namespace {

using test::Body;
using test::Flat;
using test::kStep;
using test::Simulate;

// NaN makes every ordered comparison false, so a range check written as "reject if x <= 0" would
// let it through. The cases below hold the system to refusing it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(AgentSystemTest, CreateRejectsSettingsOutOfRange) {
    struct Case {
        const char* name;
        AgentSystemSettings settings;
        const char* mentions;
    } cases[] = {
        {"no capacity", {.maxAgents = 0}, "maxAgents"},
        {"zero radius", {.maxAgentRadius = 0}, "maxAgentRadius"},
        {"nan radius", {.maxAgentRadius = kNaN}, "maxAgentRadius"},
        {"no neighbour range", {.collisionQueryRadii = 0}, "collisionQueryRadii"},
        {"negative separation", {.separationWeight = -1}, "separationWeight"},
    };
    // One field is wrong per case and the rest keep their defaults, so the field named in the
    // error can only be the one under test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Create takes the mesh over, so a floor is built afresh for each case.
        NavResult<AgentSystem> built = AgentSystem::Create(
            std::move(NavMesh::BuildFloor({0, 0, 0}, {8, 8}).value), c.settings);
        EXPECT_FALSE(built);
        EXPECT_NE(built.error.find(c.mentions), std::string::npos) << built.error;
    }
    EXPECT_FALSE(AgentSystem::Create(nullptr));
}

TEST(AgentSystemTest, WalksToItsTargetAndStopsAtTheStoppingDistance) {
    for (float stop : {0.0f, 1.0f, 2.5f}) {
        SCOPED_TRACE(testing::Message() << "stopping distance " << stop);
        auto arena = test::MakeArena();
        NavAgent agent = arena->AddAgent({-5, 0, 1}, Body(3.5f));
        agent.SetStoppingDistance(stop);
        agent.SetDestination({5, 0, 1});
        // The answer must change with SetDestination itself, before any update has run; otherwise
        // a caller asking in the same frame would think the walk was over.
        ASSERT_FALSE(agent.reachedTarget());

        float fastest = 0;
        Vector3 last = agent.position();
        for (int frame = 0; frame < 8 * 60; ++frame) {
            arena->Update(kStep);
            // Speed is measured from the ground covered, not from velocity(), so a correction that
            // shifts the body without showing in its velocity would count too.
            fastest = std::max(fastest, Flat(agent.position(), last) / kStep);
            last = agent.position();
        }

        EXPECT_TRUE(agent.reachedTarget());
        // The stopping distance is measured from centre to target point: with 2.5 the agent ends
        // near x = 2.5, short of the target at 5.
        EXPECT_NEAR(Flat(agent.position(), {5, 0, 1}), stop, 0.06f);
        EXPECT_LT(agent.velocity().Magnitude(), 0.05f);
        EXPECT_LE(fastest, 3.5f * 1.001f) << "the speed is the top speed";
        EXPECT_GE(fastest, 3.5f * 0.95f) << "and the agent reaches it on a long walk";
    }
}

TEST(AgentSystemTest, AgentWithZeroSpeedDoesNotMove) {
    // Alone with a target, walked into by one agent, shoved by a group: it stays where it is.
    for (int pushers : {0, 1, 6}) {
        SCOPED_TRACE(testing::Message() << pushers << " agents pushing");
        auto arena = test::MakeArena();
        NavAgent rooted = arena->AddAgent({0, 0, 0}, Body(0));
        rooted.SetDestination({5, 0, 3});
        std::vector<NavAgent> others;
        for (int i = 0; i < pushers; ++i) {
            // Rows 1.1 apart leave a gap between bodies 1.0 wide, so the pushers start without
            // overlapping. Six of them span z from -2.5 to 3.0, inside the arena.
            others.push_back(arena->AddAgent({-4.0f, 0, -2.5f + i * 1.1f}, Body(3.5f)));
            others.back().SetDestination({0, 0, 0});
        }
        const Vector3 start = rooted.position();
        const float startFacing = rooted.facing();

        float drift = 0;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            arena->Update(kStep);
            // The largest drift over all frames is kept, so being shoved aside and walking back
            // would still fail.
            drift = std::max(drift, Flat(rooted.position(), start));
        }

        EXPECT_LE(drift, 1e-4f);
        EXPECT_EQ(rooted.facing(), startFacing);
        EXPECT_EQ(rooted.velocity(), Vector3{});
        for (const NavAgent& other : others) {
            EXPECT_GE(Flat(other.position(), start), 0.5f + 0.5f - 0.01f) << "pushers stay out";
        }

        // The battle gives a unit its speed back when its target walks out of reach.
        rooted.SetSpeed(1.5f);
        // No destination is set again: the one given at speed 0 must have been kept. Free, the
        // agent could cover almost 3 units in this time; the bar is only 0.5 because the pushers
        // may still crowd it.
        Simulate(*arena, 2.0f);
        EXPECT_GT(Flat(rooted.position(), start), 0.5f);
    }
}

TEST(AgentSystemTest, InactiveSystemMovesNothing) {
    auto arena = test::MakeArena();
    NavAgent a = arena->AddAgent({-4, 0, 0}, Body(3.5f));
    NavAgent b = arena->AddAgent({4, 0, 0}, Body(3.5f));
    a.Follow(b);
    b.SetDestination({-6, 0, 2});
    Simulate(*arena, 0.5f);  // both under way, at speed
    ASSERT_GT(a.velocity().Magnitude(), 1.0f);
    const Vector3 posA = a.position(), posB = b.position();
    const float facingA = a.facing(), facingB = b.facing();

    // Going inactive must drop the velocity to zero at once, not brake: the positions below are
    // compared exactly with those taken just before, and a had been moving faster than 1 unit per
    // second.
    arena->SetActive(false);
    Simulate(*arena, 3.0f);

    EXPECT_EQ(a.position(), posA);
    EXPECT_EQ(b.position(), posB);
    EXPECT_EQ(a.facing(), facingA);
    EXPECT_EQ(b.facing(), facingB);
    EXPECT_EQ(a.velocity(), Vector3{});

    // Placing an agent still works while the system rests (units dragged on the grid).
    ASSERT_TRUE(b.Warp({3, 0, -3}));
    EXPECT_NEAR(Flat(b.position(), {3, 0, -3}), 0, 1e-3f);
    // Run again while inactive, to show that the warped agent is not drawn on toward the
    // destination it still holds.
    Simulate(*arena, 1.0f);
    EXPECT_NEAR(Flat(b.position(), {3, 0, -3}), 0, 1e-3f);

    // Neither agent gets a new order, so moving off again proves that the follow of a and the
    // destination of b outlived both the pause and the warp.
    arena->SetActive(true);
    Simulate(*arena, 0.5f);
    EXPECT_GT(Flat(a.position(), posA), 0.5f);
    EXPECT_GT(Flat(b.position(), {3, 0, -3}), 0.5f);
}

TEST(AgentSystemTest, FollowsAnAgentUntilThatAgentIsRemoved) {
    auto arena = test::MakeArena();
    NavAgent hunter = arena->AddAgent({-6, 0, -3}, Body(3.5f));
    NavAgent prey = arena->AddAgent({0, 0, 0}, Body(1.5f));
    hunter.SetStoppingDistance(1.5f);
    ASSERT_TRUE(hunter.Follow(prey));
    prey.SetDestination({6, 0, 3});

    // The prey needs about 4.5 s for its 6.7 units and the hunter about 4 s for its longer way, so
    // after 8 s both stand and the gap is steady.
    Simulate(*arena, 8.0f);

    EXPECT_TRUE(hunter.reachedTarget());
    EXPECT_NEAR(Flat(hunter.position(), prey.position()), 1.5f, 0.1f);
    // Equal without tolerance: a follower's destination is the followed agent's current position,
    // not the one it had when Follow was called.
    EXPECT_EQ(hunter.destination(), prey.position());

    // Reset on the handle removes the agent from the system. The hunter then has to lose its
    // target instead of walking on to the last known place; the first second lets it come to rest
    // before the second one is measured.
    prey.Reset();
    Simulate(*arena, 1.0f);
    const Vector3 rest = hunter.position();
    Simulate(*arena, 1.0f);

    EXPECT_FALSE(hunter.hasTarget());
    EXPECT_LT(Flat(hunter.position(), rest), 1e-3f);
}

TEST(AgentSystemTest, FollowerWalksRightUpToAStandingTarget) {
    // A melee unit walks at its target until it is within reach; with a stopping distance of
    // 0 it ends with the bodies touching, not held off by the crowd's spacing.
    struct Case {
        // With a stop of 0 the expected 1.0 is the sum of the two radii, 0.5 + 0.5, since bodies
        // cannot get closer. Larger stops are distances between centres, not gaps between bodies,
        // so 1.2 leaves 0.2 between them.
        float stop, expected, tolerance;
    } cases[] = {{0.0f, 1.0f, 0.1f}, {1.2f, 1.2f, 0.06f}, {2.0f, 2.0f, 0.06f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stopping distance " << c.stop);
        auto arena = test::MakeArena();
        // Speed 0 roots the target, so the final distance is the follower's doing alone and not
        // the result of a shove.
        NavAgent target = arena->AddAgent({3, 0, 0.5f}, Body(0));
        NavAgent melee = arena->AddAgent({-4, 0, -1}, Body(1.5f));
        melee.SetStoppingDistance(c.stop);
        melee.Follow(target);

        Simulate(*arena, 8.0f);

        EXPECT_NEAR(Flat(melee.position(), target.position()), c.expected, c.tolerance);
    }
}

TEST(AgentSystemTest, FollowRefusesItselfAndOtherSystems) {
    auto arena = test::MakeArena();
    auto other = test::MakeArena();
    NavAgent a = arena->AddAgent({0, 0, 0});
    NavAgent b = other->AddAgent({1, 0, 0});
    NavAgent empty;

    EXPECT_FALSE(a.Follow(a));
    EXPECT_FALSE(a.Follow(b));
    EXPECT_FALSE(a.Follow(empty));
    EXPECT_FALSE(a.SetDestination({kNaN, 0, 0}));
    // Each refused call above must also leave no half-set target behind.
    EXPECT_FALSE(a.hasTarget());
}

TEST(AgentSystemTest, StoppedAgentKeepsItsTargetButStands) {
    auto arena = test::MakeArena();
    NavAgent agent = arena->AddAgent({-6, 0, 0}, Body(3.5f));
    agent.SetDestination({6, 0, 0});
    Simulate(*arena, 1.0f);

    agent.SetStopped(true);
    Simulate(*arena, 1.5f);  // brakes at its acceleration
    // Taken only once braking is over; measured from the moment of SetStopped, the braking
    // distance would count as movement.
    const Vector3 held = agent.position();
    Simulate(*arena, 1.0f);

    EXPECT_TRUE(agent.isStopped());
    EXPECT_TRUE(agent.hasTarget());
    EXPECT_LT(Flat(agent.position(), held), 1e-3f);

    // Lifting the stop is enough to resume, because the destination was kept all along.
    agent.SetStopped(false);
    Simulate(*arena, 5.0f);
    EXPECT_TRUE(agent.reachedTarget());
}

TEST(AgentSystemTest, FacingTurnsTowardTheVelocityAtTheTurnSpeed) {
    struct Case {
        Vector3 destination;
        // Facing is in degrees clockwise from +z, so +x is 90 and -x is 270. A new agent faces 0:
        // after 0.25 s at 120°/s it has turned 30°, to 30 on the right or 330 on the left.
        float turnSpeed, seconds, facing;
    } cases[] = {
        {{6, 0, 0}, 120, 0.25f, 30},    // turning right at 120°/s
        {{6, 0, 0}, 120, 2.0f, 90},     // and settling on the walking direction
        {{-6, 0, 0}, 120, 0.25f, 330},  // left is the short way round to -x
        {{6, 0, 0}, 0, 2.0f, 0},        // no turn speed: the facing holds
        {{0, 0, 4}, 120, 1.0f, 0},      // already facing the way it walks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to x " << c.destination.x << ", turn " << c.turnSpeed
                                        << "°/s, " << c.seconds << " s");
        auto arena = test::MakeArena();
        NavAgentParams params = Body(1.5f);
        params.turnSpeed = c.turnSpeed;
        NavAgent agent = arena->AddAgent({0, 0, 0}, params);
        agent.SetDestination(c.destination);

        Simulate(*arena, c.seconds);

        // DeltaAngle wraps, so 359 and 0 differ by 1, not 359. The tolerance is a little over one
        // frame's turn, 120 / 60 = 2°.
        EXPECT_NEAR(Mathf::DeltaAngle(agent.facing(), c.facing), 0, 2.5f);
    }
}

TEST(AgentSystemTest, PositionsAreKeptOnTheArena) {
    test::ArenaLayout layout;  // 16 × 10, radius 0.5
    auto arena = test::MakeArena(layout);
    // The limit is for the centre of a body: 16 / 2 - 0.5 = 7.5 in x and 10 / 2 - 0.5 = 4.5 in z,
    // plus a millimetre for rounding.
    const float maxX = layout.width / 2 - layout.radius + 1e-3f;
    const float maxZ = layout.depth / 2 - layout.radius + 1e-3f;
    // The height is checked too, as the points below are given 4 above or 3 under the floor and
    // must be brought onto it.
    auto onArena = [&](Vector3 p) {
        return std::fabs(p.x) <= maxX && std::fabs(p.z) <= maxZ && std::fabs(p.y) < 0.2f;
    };

    NavAgent added = arena->AddAgent({30, 4, -30});
    EXPECT_TRUE(onArena(added.position()));
    EXPECT_NEAR(added.position().x, maxX, 0.25f);

    NavAgent warped = arena->AddAgent({0, 0, 0});
    ASSERT_TRUE(warped.Warp({-100, -3, 2}));
    EXPECT_TRUE(onArena(warped.position()));
    // Only x was out of range, so z has to survive: the agent goes to the nearest point of the
    // floor, not to some default place.
    EXPECT_NEAR(warped.position().z, 2, 1e-3f);
    const Vector3 before = warped.position();
    EXPECT_FALSE(warped.Warp({kNaN, 0, 0}));
    EXPECT_EQ(warped.position(), before);

    // A target off the floor draws the agent to the edge nearest it, and no further.
    NavAgent runner = arena->AddAgent({0, 0, 0}, Body(3.5f));
    runner.SetDestination({0, 0, 40});
    for (int frame = 0; frame < 5 * 60; ++frame) {
        arena->Update(kStep);
        // Asserted in every frame, so stepping over the edge and being pulled back cannot pass
        // unnoticed.
        ASSERT_TRUE(onArena(runner.position())) << "frame " << frame;
    }
    EXPECT_NEAR(runner.position().z, maxZ, 0.25f);

    EXPECT_FALSE(arena->AddAgent({kNaN, 0, 0}).valid());
}

TEST(AgentSystemTest, HandleOwnsItsAgent) {
    auto arena = test::MakeArena({.maxAgents = 2});
    NavAgent a = arena->AddAgent({-2, 0, 0});
    NavAgent b = arena->AddAgent({2, 0, 0});
    EXPECT_FALSE(arena->AddAgent({0, 0, 2}).valid()) << "the system is full";

    std::vector<NavAgent> moved;
    moved.push_back(std::move(a));
    // Reading the moved-from handle is deliberate: it must be empty, or two handles would remove
    // the same agent.
    EXPECT_FALSE(a.valid());
    moved[0].SetSpeed(2.0f);
    moved[0].SetDestination({-2, 0, 3});
    Simulate(*arena, 3.0f);
    EXPECT_NEAR(Flat(moved[0].position(), {-2, 0, 3}), 0, 0.05f) << "the moved handle drives it";

    // Destroying the handle removes its agent, leaving only b.
    moved.clear();
    EXPECT_EQ(arena->agentCount(), 1);
    NavAgent c = arena->AddAgent({0, 0, 2});
    EXPECT_TRUE(c.valid()) << "a removed agent frees its place";

    // Two agents before, one after: the assignment first gives up what b held, then takes over c's
    // agent without adding another.
    b = std::move(c);
    EXPECT_EQ(arena->agentCount(), 1) << "the agent b held went with the assignment";
}

TEST(AgentSystemTest, HandlesOutliveTheirSystemSafely) {
    auto arena = test::MakeArena();
    NavAgent agent = arena->AddAgent({1, 0, 1});
    NavAgent empty;

    // The system goes first and the handles later, at the end of the scope, so their destructors
    // too must cope with its absence.
    arena.reset();

    for (NavAgent* h : {&agent, &empty}) {
        EXPECT_FALSE(h->valid());
        h->SetSpeed(3);
        h->SetDestination({0, 0, 0});
        EXPECT_FALSE(h->Warp({0, 0, 0}));
        EXPECT_EQ(h->position(), Vector3{});
        // Without an agent the answer is true, so code waiting for an arrival is not left waiting
        // forever.
        EXPECT_TRUE(h->reachedTarget());
        EXPECT_EQ(h->speed(), NavAgentParams{}.speed);
        h->Reset();
    }
}

TEST(AgentSystemTest, DisabledAgentIsOutOfTheCrowd) {
    auto arena = test::MakeArena();
    NavAgent resting = arena->AddAgent({0, 0, 0}, Body(3.5f));
    resting.SetDestination({0, 0, 4});
    resting.SetEnabled(false);
    NavAgent walker = arena->AddAgent({-5, 0, 0}, Body(3.5f));
    walker.SetDestination({5, 0, 0});

    float closest = 1e9f;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        arena->Update(kStep);
        // The walker covers at most 3.5 / 60, about 0.06 units, per frame, so a straight pass is
        // sampled within 0.1 of the origin. An enabled body there would keep it about 1.0 away.
        closest = std::min(closest, Flat(walker.position(), {0, 0, 0}));
    }

    EXPECT_LT(closest, 0.1f) << "the walker went straight through the disabled agent's place";
    EXPECT_EQ(resting.position().x, 0);
    EXPECT_EQ(resting.position().z, 0);
    EXPECT_TRUE(resting.hasTarget());

    // Enabling puts the agent back with the target it was given before; 4 units at 3.5 per second
    // fit well into the 3 s.
    resting.SetEnabled(true);
    Simulate(*arena, 3.0f);
    EXPECT_TRUE(resting.reachedTarget());
}

TEST(AgentSystemTest, ParametersAreClampedToTheirRanges) {
    auto arena = test::MakeArena({.radius = 0.5f});
    NavAgentParams wild;
    wild.speed = -2;
    wild.turnSpeed = -10;
    wild.radius = 3;
    wild.stoppingDistance = -1;
    NavAgent agent = arena->AddAgent({0, 0, 0}, wild);

    EXPECT_EQ(agent.speed(), 0);
    EXPECT_EQ(agent.turnSpeed(), 0);
    EXPECT_EQ(agent.radius(), 0.5f) << "no larger than the system's largest radius";
    EXPECT_EQ(agent.stoppingDistance(), 0);

    // A valid value comes first, to tell "ignored" from "reset": after the NaN the speed must
    // still be 1.5, not 0 or the default.
    agent.SetSpeed(1.5f);
    agent.SetSpeed(kNaN);
    EXPECT_EQ(agent.speed(), 1.5f) << "a non-finite value is ignored";
}

TEST(AgentSystemTest, ZeroRadiusAgentStillWalksAsAPoint) {
    // Fallen units get radius 0; one that is still walking must not break the crowd.
    auto arena = test::MakeArena();
    NavAgent point = arena->AddAgent({-3, 0, 0}, Body(1.5f, 0));
    NavAgent body = arena->AddAgent({3, 0, 0}, Body(1.5f));
    point.SetDestination({3, 0, 2});
    body.SetDestination({-3, 0, 0});

    // The longer way is about 6.3 units, some 4.2 s at 1.5 per second; the rest is for getting
    // round each other.
    Simulate(*arena, 6.0f);

    EXPECT_TRUE(point.reachedTarget());
    EXPECT_TRUE(body.reachedTarget());
}

}  // namespace
}  // namespace legion::test

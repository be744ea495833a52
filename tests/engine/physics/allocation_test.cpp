// Once warm, a step with contacts, events and queries must not allocate: this program counts
// every global allocation while a game-like scene runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/physics/physics_world.h"
#include "tests/support/allocation_counter.h"

namespace legion::test {
namespace {

constexpr float kStep = 0.02f;  // seconds of game time per physics step

TEST(PhysicsAllocation, WarmStepsAndQueriesDoNotAllocate) {
    PhysicsSettings settings;
    // Adds an event on each step a trigger overlap lasts, so the event list is tested under a
    // heavier load.
    settings.reportTriggerStay = true;
    PhysicsWorld w(settings);
    ColliderDesc road;
    road.shape = ColliderShape::Box({}, {6, 0.5f, 40});
    // Half a unit thick on either side of y = -0.5, which puts the road's surface at y = 0.
    road.pose.position = {0, -0.5f, 20};
    w.CreateCollider(road);
    for (int i = 0; i < 10; ++i) {
        ColliderDesc gate;
        gate.shape = ColliderShape::Box({}, {3, 1, 0.3f});
        gate.pose.position = {0, 1, 4.0f * i};
        gate.isTrigger = true;
        w.CreateCollider(gate);
    }
    std::vector<BodyId> runners;
    for (int i = 0; i < 120; ++i) {
        BodyDesc desc;
        // Twelve columns from x = -2.5 to 2.12 and ten rows deep; with a radius of 0.2 the 0.42
        // spacing leaves small gaps between neighbours.
        desc.position = {(i % 12) * 0.42f - 2.5f, 0.3f, (i / 12) * 0.42f};
        BodyId b = w.CreateBody(desc);
        ColliderDesc d;
        d.shape = ColliderShape::Capsule({}, 0.2f, 0.6f);
        d.body = b;
        w.CreateCollider(d);
        runners.push_back(b);
    }
    auto frame = [&](int n) {
        for (BodyId b : runners) {
            Vector3 p = w.GetBodyPosition(b);
            w.SetBodyPose(b, {p.x, p.y, p.z + 0.05f}, {});  // the crowd runs down the road
        }
        w.Step(kStep);
        // Results go into fixed arrays on the stack, so the queries have no reason to allocate on
        // the caller's side.
        ColliderId found[16];
        RaycastHit hits[8];
        RaycastHit hit;
        for (int q = 0; q < 20; ++q) {
            w.OverlapSphere({(q % 5) * 1.0f - 2, 0.3f, n * 0.05f + q * 0.3f}, 0.37f, AllLayers,
                            found);
            w.Raycast({(q % 5) * 1.0f - 2, 10, n * 0.05f + q}, {0, -1, 0}, 20, AllLayers, hit);
            w.RaycastAll({0, 0.3f, 0}, {0, 0, 1}, 50, AllLayers, hits);
        }
    };
    // Lets buffers grow to their working size before counting starts.
    for (int n = 0; n < 60; ++n)
        frame(n);
    // Without contacts the zero at the end would prove nothing.
    ASSERT_FALSE(w.Events().empty()) << "the scene should be making contacts";

    test::StartCountingAllocations();
    // The crowd moves on by about 10 units here, through several gates, so pairs begin and end
    // while allocations are counted.
    for (int n = 60; n < 260; ++n)
        frame(n);
    // Counting stops before the check, whose own reporting might allocate.
    long long allocations = test::StopCountingAllocations();

    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace legion::test

// Bodies in a crowd stay apart and on the floor, however hard the agents press together.
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/navigation/arena_fixture.h"

namespace legion::test {
namespace {

using test::Body;
using test::Flat;
using test::kStep;

TEST(CrowdSpacingTest, TwoAgentsSentToOnePointStayApart) {
    struct Case {
        const char* name;
        Vector3 startA, startB, goal;
        float radiusA, radiusB;
    } cases[] = {
        {"head on", {-4, 0, 0}, {4, 0, 0}, {0, 0, 0}, 0.5f, 0.5f},
        {"one behind the other", {-4, 0, 0}, {-6, 0, 0}, {3, 0, 0}, 0.5f, 0.5f},
        {"from the side", {-4, 0, 1}, {1, 0, -4}, {1, 0, 1}, 0.5f, 0.5f},
        {"small and large", {-4, 0, 0}, {4, 0, 0}, {0, 0, 0}, 0.25f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto arena = test::MakeArena();
        ASSERT_TRUE(arena);
        NavAgent a = arena->AddAgent(c.startA, Body(3.5f, c.radiusA));
        NavAgent b = arena->AddAgent(c.startB, Body(3.5f, c.radiusB));
        a.SetDestination(c.goal);
        b.SetDestination(c.goal);
        const float contact = c.radiusA + c.radiusB;

        float closest = 1e9f;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            arena->Update(kStep);
            closest = std::min(closest, Flat(a.position(), b.position()));
        }

        EXPECT_GE(closest, contact - 0.05f);
        // Both pressed in on the point: neither gave up far from it.
        EXPECT_LT(Flat(a.position(), c.goal) + Flat(b.position(), c.goal), contact + 0.3f);
    }
}

// Two groups of 30 charge head-on, each agent at its opposite number, and keep pushing for
// 20 s. This is the battle's worst case: the crowd's neighbour limits are what let bodies
// overlap in a packed melee (see AgentSystemSettings::collisionQueryRadii).
// Bodies that find themselves overlapping (placed so, or shoved into a unit that strikes) are
// parted within a frame: a rooted agent (speed 0) holds its place and the other gives way the
// whole distance; two rooted or two standing agents give way half each.
TEST(CrowdSpacingTest, OverlappingBodiesArePartedAndRootedOnesHold) {
    struct Case {
        const char* name;
        float speedA, speedB;
        float shareA;  // of the parting that A makes
    } cases[] = {
        {"both rooted", 0, 0, 0.5f},
        {"both standing, free to move", 1.5f, 1.5f, 0.5f},
        {"A rooted, B free", 0, 1.5f, 0},
        {"A free, B rooted", 1.5f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto arena = test::MakeArena();
        ASSERT_TRUE(arena);
        NavAgent a = arena->AddAgent({0, 0, 0}, Body(c.speedA, 0.4f));
        NavAgent b = arena->AddAgent({0.5f, 0, 0}, Body(c.speedB, 0.4f));  // 30 cm into A
        const Vector3 startA = a.position(), startB = b.position();

        arena->Update(kStep);

        EXPECT_GE(Flat(a.position(), b.position()), 0.8f - 0.01f);
        EXPECT_NEAR(Flat(a.position(), startA), 0.3f * c.shareA, 0.02f);
        EXPECT_NEAR(Flat(b.position(), startB), 0.3f * (1 - c.shareA), 0.02f);
    }
}

TEST(CrowdSpacingTest, ChargingGroupsNeverOverlapOrLeaveTheArena) {
    const float radius = 0.5f;
    for (float speed : {1.5f, 3.5f}) {  // the battle's walking speed, and a harder charge
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        test::ArenaLayout layout;
        layout.width = 24;
        layout.depth = 16;
        layout.radius = radius;
        auto arena = test::MakeArena(layout);
        ASSERT_TRUE(arena);
        std::vector<NavAgent> left, right;
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 5; ++col) {
                const float x = 6.0f + col * 1.2f, z = -3.0f + row * 1.2f;
                left.push_back(arena->AddAgent({-x, 0, z}, Body(speed, radius)));
                right.push_back(arena->AddAgent({x, 0, z}, Body(speed, radius)));
            }
        }
        std::vector<const NavAgent*> all;
        for (size_t i = 0; i < left.size(); ++i) {
            left[i].Follow(right[i]);
            right[i].Follow(left[i]);
            all.push_back(&left[i]);
            all.push_back(&right[i]);
        }
        ASSERT_EQ(arena->agentCount(), 60);
        const float edgeX = layout.width / 2 - radius + 0.01f;
        const float edgeZ = layout.depth / 2 - radius + 0.01f;

        float closest = 1e9f, closestOpponents = 1e9f;
        int offArena = 0;
        for (int frame = 0; frame < 20 * 60; ++frame) {
            arena->Update(kStep);
            for (size_t i = 0; i < all.size(); ++i) {
                const Vector3 p = all[i]->position();
                if (std::fabs(p.x) > edgeX || std::fabs(p.z) > edgeZ)
                    ++offArena;
                for (size_t j = i + 1; j < all.size(); ++j) {
                    closest = std::min(closest, Flat(p, all[j]->position()));
                }
            }
            for (size_t i = 0; i < left.size(); ++i) {
                closestOpponents =
                    std::min(closestOpponents, Flat(left[i].position(), right[i].position()));
            }
        }

        EXPECT_GE(closest, radius);
        EXPECT_EQ(offArena, 0) << "agent-frames with a body over the arena's edge";
        EXPECT_LT(closestOpponents, 2 * radius + 0.2f) << "the groups never met";
    }
}

}  // namespace
}  // namespace legion::test

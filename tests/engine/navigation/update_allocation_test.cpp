// A battle frame allocates nothing once the agents exist. This program replaces the global
// allocation functions (and the crowd library's allocator) with counting ones, which is why it
// is a program of its own.
#include <DetourAlloc.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "tests/engine/navigation/arena_fixture.h"
#include "tests/support/allocation_counter.h"

namespace legion::test {
namespace {

TEST(NavigationAllocationTest, BattleFramesAllocateNothingOnceWarm) {
    dtAllocSetCustom(
        [](size_t size, dtAllocHint) {
            test::NoteAllocation();
            return std::malloc(size ? size : 1);
        },
        std::free);
    test::ArenaLayout layout;
    layout.width = 20;
    layout.depth = 12;
    const long long atStart = test::AllocationCount();
    auto arena = test::MakeArena(layout);
    ASSERT_TRUE(arena);
    ASSERT_GT(test::AllocationCount(), atStart) << "the counters see the set-up's allocations";
    std::vector<NavAgent> left, right;
    left.reserve(15);
    right.reserve(15);
    for (int i = 0; i < 15; ++i) {
        const float x = 3.0f + (i / 5) * 1.2f, z = -2.4f + (i % 5) * 1.2f;
        left.push_back(arena->AddAgent({-x, 0, z}, test::Body(1.5f)));
        right.push_back(arena->AddAgent({x, 0, z}, test::Body(1.5f)));
    }
    for (int i = 0; i < 15; ++i)
        right[static_cast<size_t>(i)].Follow(left[static_cast<size_t>(i)]);

    // What a battle frame does: fresh destinations, speed dropped on reaching and restored,
    // a unit stopped, a unit leaving the crowd, one dying (removed).
    auto frame = [&](int n) {
        for (size_t i = 0; i < left.size(); ++i) {
            NavAgent& a = left[i];
            a.SetDestination(right[i].position());
            a.SetSpeed(Vector3::Distance(a.position(), right[i].position()) < 1.2f ? 0.0f : 1.5f);
        }
        left[3].SetStopped(n % 90 < 30);
        left[4].SetEnabled(n % 120 < 60);
        arena->Update(test::kStep);
    };
    for (int n = 0; n < 240; ++n)
        frame(n);
    right[7].Reset();

    const long long before = test::AllocationCount();
    for (int n = 240; n < 240 + 10 * 60; ++n)
        frame(n);
    const long long during = test::AllocationCount() - before;

    dtAllocSetCustom(nullptr, nullptr);
    EXPECT_EQ(during, 0);
}

}  // namespace
}  // namespace legion::test

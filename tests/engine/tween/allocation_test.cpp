// A warm tween pool must neither allocate to advance its tweens nor to replace the ones that die.
// The program counts its heap allocations (tests/support/allocation_counter.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/allocation_counter.h"

namespace legion::test {
namespace {

struct Meter : Object {
    float fill = 0.0f;
    int shown = 0;
};

TEST(TweenAllocation, WarmPoolAdvancesAndReplacesTweensWithoutAllocating) {
    World world;
    TweenManager& tweens = TweenManager::Get(world);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 100; ++i)
        objects.push_back(GameObject::Create("Unit"));
    std::vector<Meter> meters(100);
    const Vector3 road[] = {{0, 0, 5}, {2, 0, 10}, {0, 0, 20}, {-2, 0, 30}};
    const AnimationCurve pulse{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};

    // Every kind of tween the game makes, each one short so that many die and are replaced
    // every frame; a replacement is created by the completion callback of the one that died.
    int made = 0;
    SmallFunction<void(int)> spawn;
    auto respawn = [&spawn](int i) { return [&spawn, i] { spawn(i); }; };
    spawn = [&](int i) {
        Transform& t = objects[static_cast<std::size_t>(i % 100)]->transform();
        Meter& m = meters[static_cast<std::size_t>(i % 100)];
        const float d = 0.05f + 0.01f * static_cast<float>(i % 7);
        Tween tw;
        switch (made++ % 8) {
            case 0:
                tw = tweens.Move(t, {1, 2, 3}, d).SetEase(Ease::OutBack);
                break;
            case 1:
                tw = tweens.Path(t, road, d, {.orientToPath = true});
                break;
            case 2:
                tw = tweens.ShakePosition(t, d, 0.3f);
                break;
            case 3:
                tw = tweens
                         .ToProperty(
                             m, [](const Meter& x) { return x.fill; },
                             [](Meter& x, float v) { x.fill = v; }, 1.0f, d)
                         .SetEase(pulse);
                break;
            case 4:
                tw = tweens.FromTo(&m, 0, 1000, d, [p = &m](int v) { p->shown = v; });
                break;
            case 5:
                tw = tweens.CreateSequence()
                         .Append(tweens.Scale(t, 1.2f, d))
                         .Join(tweens.RotateLocal(t, {0, 90, 0}, d))
                         .AppendCallback([p = &m] { ++p->shown; });
                break;
            case 6:
                tw = tweens.Jump(t, {0, 0, 4}, 2.0f, 1, d);
                break;
            default:
                tw = tweens.DelayedCall(d, [] {});
                break;
        }
        tw.OnComplete(respawn(i));
    };
    for (int i = 0; i < 1000; ++i)
        spawn(i);

    auto frames = [&](int n) {
        for (int f = 0; f < n; ++f)
            world.Step(1.0f / 60.0f);
    };
    // Warm-up: the seven lifetimes (3 to 7 frames) line up every few hundred frames, when most
    // tweens die and are replaced in the same frame; after that the pools have their working size.
    frames(900);
    const int capacity = tweens.capacity();
    const int madeBefore = made;

    test::StartCountingAllocations();
    tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    for (int f = 0; f < 300; ++f)
        tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    long long allocations = test::StopCountingAllocations();

    EXPECT_GT(made - madeBefore, 10000);  // thousands of tweens died and were replaced
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(tweens.capacity(), capacity);
    EXPECT_GE(tweens.activeCount(), 1000);  // sequences count their children too
}

}  // namespace
}  // namespace legion::test

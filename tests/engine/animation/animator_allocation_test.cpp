// A crowd of animators allocates nothing per frame once warm: triggers, parameters, transitions
// with exit times, crossfades, events to a receiver and a listener, direct play and the pose a
// renderer reads. The program counts its heap allocations (tests/support/allocation_counter.h).
#include <gtest/gtest.h>

#include "tests/engine/animation/animation_fixture.h"
#include "tests/support/allocation_counter.h"

namespace legion::test {
namespace {

// Puts 200 animators that share one controller through a scripted day and compares heap allocation
// counts taken before and after the measured frames. A warm-up comes first, so memory that is
// acquired once and then reused stays out of the count. The receiver here changes triggers from
// inside an event, which puts re-entrant use on the measured path as well. The count of events
// heard and the sum of pose times show that the frames did real work.
struct Relay : Component, AnimationEventReceiver {
    int heard = 0;
    void OnAnimationEvent(const std::string& name) override {
        ++heard;
        if (name != "once.end")
            return;
        Animator* anim = gameObject().GetComponent<Animator>();
        anim->ResetAllTriggers();
        anim->SetTrigger("Go");
    }
};

TEST(AnimatorAllocationTest, FramesAllocateNothingOnceWarm) {
    const long long atStart = legion::test::AllocationCount();
    World world;
    std::shared_ptr<const AnimatorController> controller = BuildTestController();
    constexpr int kUnits = 200;
    std::vector<Animator*> units;
    int heard = 0;
    for (int i = 0; i < kUnits; ++i) {
        GameObject* go = GameObject::Create("unit");
        Animator* anim = go->AddComponent<Animator>();
        anim->SetController(controller);
        // Units 0, 3, 6 and so on get 0 and keep looping in "lap"; the others get 9, which meets
        // the exit at 0.75 yet fails the "less than 5" test from "idle".
        anim->SetInteger("Kind", i % 3 == 0 ? 0 : 9);
        go->AddComponent<Relay>();
        anim->AddEventListener([&heard](const std::string&) { ++heard; });
        units.push_back(anim);
    }
    ASSERT_GT(legion::test::AllocationCount(), atStart) << "the counter sees the set-up";
    float played = 0;
    // A unit's day, staggered per unit: it walks, runs its one-shot, holds, laps and idles.
    auto frame = [&](int n) {
        for (int i = 0; i < kUnits; ++i) {
            Animator* a = units[size_t(i)];
            // 7 shares no factor with 240, so the 200 units sit at different points of the cycle:
            // unit 1 reaches case 40 at frame 33.
            switch ((n + i * 7) % 240) {
                case 0:
                    a->ResetAllTriggers();
                    a->SetTrigger("Go");
                    break;
                case 40:
                    a->ResetAllTriggers();
                    a->SetTrigger("Once");
                    break;
                case 100:
                    a->CrossFade("walk", 0.2f);
                    break;
                case 130:
                    a->SetTrigger("Hold");
                    break;
                case 170:
                    a->SetFloat("Speed", 0.5f + 0.01f * float(i % 50));
                    break;
                case 190:
                    a->SetBool("Fast", true);
                    break;
                case 215:
                    a->SetBool("Fast", false);
                    a->Play("idle");
                    break;
                case 230:
                    a->SetBool("Fast", true);
                    break;
                default:
                    break;
            }
            a->Advance(1.0f / 60.0f);
            played += a->pose().current.normalizedTime;
        }
    };
    // 480 frames are two full cycles, so each unit has been through each case twice before
    // counting starts.
    for (int n = 0; n < 480; ++n)
        frame(n);

    const long long before = legion::test::AllocationCount();
    const int heardBefore = heard;
    for (int n = 480; n < 480 + 10 * 60; ++n)
        frame(n);
    const long long during = legion::test::AllocationCount() - before;

    EXPECT_EQ(during, 0);
    EXPECT_GT(heard, heardBefore) << "the frames did fire events";
    EXPECT_GT(played, 0.0f);
}

}  // namespace
}  // namespace legion::test

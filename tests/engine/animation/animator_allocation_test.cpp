// A battle's worth of soldier animators allocates nothing per frame once warm: triggers,
// parameters, transitions with crossfades, events to a receiver and a listener, direct play and
// pose evaluation. The program counts its heap allocations (tests/support/allocation_counter.h).
#include <gtest/gtest.h>

#include "engine/animation/soldier_poses.h"
#include "tests/engine/animation/animation_fixture.h"
#include "tests/support/allocation_counter.h"

namespace legion::test {
namespace {

struct Relay : Component, AnimationEventReceiver {
    int heard = 0;
    void OnAnimationEvent(const std::string& name) override {
        ++heard;
        if (name != "OnAttackEnd")
            return;
        Animator* anim = gameObject().GetComponent<Animator>();
        anim->ResetAllTriggers();
        anim->SetTrigger("Idle");
    }
};

TEST(AnimatorAllocationTest, SoldierFramesAllocateNothingOnceWarm) {
    const long long atStart = legion::testing::AllocationCount();
    World world;
    auto controller = LoadSoldierController();
    ASSERT_TRUE(controller);
    constexpr int kUnits = 200;
    std::vector<Animator*> units;
    int heard = 0;
    for (int i = 0; i < kUnits; ++i) {
        GameObject* go = GameObject::Create("soldier");
        Animator* anim = go->AddComponent<Animator>();
        anim->SetController(controller);
        anim->SetInteger("AttackKind", i % 3);
        go->AddComponent<Relay>();
        anim->AddEventListener([&heard](const std::string&) { ++heard; });
        units.push_back(anim);
    }
    ASSERT_GT(legion::testing::AllocationCount(), atStart) << "the counter sees the set-up";
    float sway = 0;
    // What the soldiers' states do to their animators over a battle, staggered per unit.
    auto frame = [&](int n) {
        for (int i = 0; i < kUnits; ++i) {
            Animator* a = units[size_t(i)];
            switch ((n + i * 7) % 240) {
                case 0:
                    a->ResetAllTriggers();
                    a->SetTrigger("Run");
                    break;
                case 40:
                    a->ResetAllTriggers();
                    a->SetTrigger("Attack");
                    break;
                case 100:
                    a->SetTrigger("Jump");
                    break;
                case 170:
                    a->SetFloat("Speed", 0.5f + 0.01f * float(i % 50));
                    break;
                case 190:
                    a->SetTrigger("Victory");
                    break;
                case 215:
                    a->SetTrigger("Die");
                    break;
                case 230:
                    a->Play("idle");
                    break;
                default:
                    break;
            }
            a->Advance(1.0f / 60.0f);
            sway += EvaluateSoldierPose(a->pose())[SoldierPart::Root].offset.y;
        }
    };
    for (int n = 0; n < 480; ++n)
        frame(n);

    const long long before = legion::testing::AllocationCount();
    const int heardBefore = heard;
    for (int n = 480; n < 480 + 10 * 60; ++n)
        frame(n);
    const long long during = legion::testing::AllocationCount() - before;

    EXPECT_EQ(during, 0);
    EXPECT_GT(heard, heardBefore) << "the frames did fire events";
    EXPECT_GT(sway, 0.0f);
}

}  // namespace
}  // namespace legion::test

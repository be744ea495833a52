// A battle's worth of soldier animators allocates nothing per frame once warm: triggers,
// parameters, transitions with crossfades, events to a receiver and a listener, direct play and
// pose evaluation. This program replaces the global allocation functions to count them, which
// is why it is a program of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/animation/soldier_poses.h"
#include "tests/engine/animation/animation_fixture.h"

namespace {
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace legion::test {
namespace {

struct Relay : Component, AnimationEventReceiver {
    int heard = 0;
    void OnAnimationEvent(const std::string& name) override {
        ++heard;
        if (name != "OnAttackEnd") return;
        Animator* anim = gameObject().GetComponent<Animator>();
        anim->ResetAllTriggers();
        anim->SetTrigger("Idle");
    }
};

TEST(AnimatorAllocationTest, SoldierFramesAllocateNothingOnceWarm) {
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
    float sway = 0;
    // What the soldiers' states do to their animators over a battle, staggered per unit.
    auto frame = [&](int n) {
        for (int i = 0; i < kUnits; ++i) {
            Animator* a = units[size_t(i)];
            switch ((n + i * 7) % 240) {
                case 0: a->ResetAllTriggers(); a->SetTrigger("Run"); break;
                case 40: a->ResetAllTriggers(); a->SetTrigger("Attack"); break;
                case 100: a->SetTrigger("Jump"); break;
                case 170: a->SetFloat("Speed", 0.5f + 0.01f * float(i % 50)); break;
                case 190: a->SetTrigger("Victory"); break;
                case 215: a->SetTrigger("Die"); break;
                case 230: a->Play("idle"); break;
                default: break;
            }
            a->Advance(1.0f / 60.0f);
            sway += EvaluateSoldierPose(a->pose())[SoldierPart::Root].offset.y;
        }
    };
    for (int n = 0; n < 480; ++n) frame(n);

    const long before = allocations;
    const int heardBefore = heard;
    for (int n = 480; n < 480 + 10 * 60; ++n) frame(n);
    const long during = allocations - before;

    EXPECT_EQ(during, 0);
    EXPECT_GT(heard, heardBefore) << "the frames did fire events";
    EXPECT_GT(sway, 0.0f);
}

}  // namespace
}  // namespace legion::test

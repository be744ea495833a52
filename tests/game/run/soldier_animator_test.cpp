// The soldier controller (assets/data/animations/soldier.json) driven the way the soldier code
// drives it: triggers from the unit's states, and a relay on the model object that answers the
// attack's events like the soldier's event relay does (at the end of an attack: reset the
// triggers, then "Idle", or "Die" when the unit has died meanwhile).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_json.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/run/soldier_poses.h"

namespace legion::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<const AnimatorController> LoadSoldierController() {
    AnimatorControllerLoad load = LoadAnimatorController(std::filesystem::path(LEGION_SOURCE_DIR) /
                                                         "assets/data/animations/soldier.json");
    EXPECT_TRUE(load) << load.error;
    return load.controller;
}

TEST(SoldierControllerTest, AssetHasTheNamesTheSoldierCodeUses) {
    auto soldier = LoadSoldierController();
    ASSERT_TRUE(soldier);

    for (const char* trigger : {"Idle", "Run", "Jump", "Attack", "Die", "Victory"}) {
        const int i = soldier->FindParameter(trigger);
        ASSERT_GE(i, 0) << trigger;
        EXPECT_EQ(soldier->parameters()[size_t(i)].type, AnimatorParameterType::Trigger);
    }
    EXPECT_GE(soldier->FindParameter("AttackKind"), 0);
    EXPECT_GE(soldier->FindParameter("Speed"), 0);
    EXPECT_EQ(soldier->states()[size_t(soldier->defaultState())].name, "idle");

    struct Timed {
        const char* clip;
        bool loop;
        std::vector<std::pair<float, std::string>> events;
    };
    const Timed clips[] = {
        {"idle", true, {}},
        {"run", true, {}},
        {"jump", false, {}},
        {"attack", false, {{0.4f, "OnAttack"}, {1.0f, "OnAttackEnd"}}},
        {"shoot", false, {{0.4f, "OnAttack"}, {1.0f, "OnAttackEnd"}}},
        {"shoot_twin", false, {{0.4f, "OnAttackRange2"}, {1.0f, "OnAttackEnd"}}},
        {"die", false, {}},
        {"victory", true, {}},
    };
    for (const Timed& t : clips) {
        SCOPED_TRACE(t.clip);
        const int i = soldier->FindClip(t.clip);
        ASSERT_GE(i, 0);
        const AnimationClip& clip = soldier->clips()[size_t(i)];
        EXPECT_EQ(clip.loop(), t.loop);
        std::vector<std::pair<float, std::string>> events;
        for (const AnimationEvent& e : clip.events())
            events.emplace_back(e.time, e.name);
        EXPECT_EQ(events, t.events);
        EXPECT_GE(soldier->FindState(t.clip), 0) << "each clip has its state of the same name";
    }
    // Every state's pose tag is one the renderer knows, so no soldier silently stands idle.
    for (const AnimatorState& s : soldier->states())
        EXPECT_TRUE(SoldierPoseKindFromName(s.pose.empty() ? s.name : s.pose)) << s.name;
}

struct AttackRelay : Component, AnimationEventReceiver {
    bool alive = true;
    std::vector<std::pair<std::string, double>> heard;  // event, game time of the frame's end

    void OnAnimationEvent(const std::string& name) override {
        heard.emplace_back(name, Time::time() + Time::deltaTime());
        if (name != "OnAttackEnd")
            return;
        Animator* anim = gameObject().GetComponent<Animator>();
        anim->ResetAllTriggers();
        anim->SetTrigger(alive ? "Idle" : "Die");
    }
};

class SoldierAnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        anim->SetController(LoadSoldierController());
        relay = object->AddComponent<AttackRelay>();
        world.Step(kFrame);  // Start; the unit stands idle
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i)
            world.Step(kFrame);
    }

    World world;
    GameObject* object = GameObject::Create("soldier");
    Animator* anim = object->AddComponent<Animator>();
    AttackRelay* relay = nullptr;
};

TEST_F(SoldierAnimatorTest, AttackPicksTheClipOfTheAttackKindAndHitsAtFortyPercent) {
    struct Case {
        int kind;
        const char* state;
        const char* hit;
        float length;  // seconds of the clip
    };
    const Case cases[] = {{0, "attack", "OnAttack", 0.6f},
                          {1, "shoot", "OnAttack", 0.6f},
                          {2, "shoot_twin", "OnAttackRange2", 0.7f},
                          {9, "attack", "OnAttack", 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        anim->Play("idle");
        relay->heard.clear();
        anim->SetInteger("AttackKind", c.kind);

        anim->SetTrigger("Attack");
        world.Step(kFrame);
        const double start = Time::time();  // the start of the frame that began the attack
        EXPECT_EQ(anim->currentStateName(), c.state);
        Run(c.length + 1.0f);

        ASSERT_EQ(relay->heard.size(), 2u);
        EXPECT_EQ(relay->heard[0].first, c.hit);
        EXPECT_NEAR(relay->heard[0].second - start, 0.4 * c.length, kFrame + 1e-4);
        EXPECT_EQ(relay->heard[1].first, "OnAttackEnd");
        EXPECT_NEAR(relay->heard[1].second - start, c.length, kFrame + 1e-4);
        EXPECT_EQ(anim->currentStateName(), "idle") << "the end handler's Idle trigger";
        EXPECT_FALSE(anim->GetTrigger("Idle"));
    }
}

TEST_F(SoldierAnimatorTest, RepeatedAttacksStrikeOncePerAnimationPlusTheWait) {
    // The fight state's rhythm: attack, wait intervalAttack (0.75 s) after the end, attack again.
    int strikes = 0;
    anim->AddEventListener([&](const std::string& e) { strikes += e == "OnAttack"; });

    for (int i = 0; i < 4; ++i) {
        anim->ResetAllTriggers();
        anim->SetTrigger("Attack");
        Run(0.6f + 0.75f);
    }

    EXPECT_EQ(strikes, 4);
}

TEST_F(SoldierAnimatorTest, AnAttackEndingAfterDeathLeavesTheUnitLying) {
    anim->SetTrigger("Attack");
    Run(0.3f);
    relay->alive = false;  // killed mid-swing; the death state fires "Die" itself as well

    Run(3.0f);

    EXPECT_EQ(anim->currentStateName(), "die");
    const SoldierPose pose = EvaluateSoldierPose(anim->pose());
    EXPECT_LT(SoldierPartPoint(pose, SoldierPart::Head, {0, 0.18f, 0}).y, 0.35f);
}

TEST_F(SoldierAnimatorTest, DieHoldsItsLastFrameUntilAnotherTriggerComes) {
    anim->SetTrigger("Die");
    Run(5.0f);

    EXPECT_EQ(anim->currentStateName(), "die");
    EXPECT_FLOAT_EQ(anim->pose().current.normalizedTime, 1.0f);
    EXPECT_FALSE(anim->IsInTransition());

    // A pooled unit put back on the grid: the merge state resets and fires "Idle".
    anim->ResetAllTriggers();
    anim->SetTrigger("Idle");
    world.Step(kFrame);
    EXPECT_EQ(anim->currentStateName(), "idle");
}

TEST_F(SoldierAnimatorTest, JumpLandsBackInTheRun) {
    anim->SetTrigger("Run");
    Run(0.5f);
    anim->SetTrigger("Jump");
    world.Step(kFrame);
    EXPECT_EQ(anim->currentStateName(), "jump");

    Run(1.05f);

    EXPECT_EQ(anim->currentStateName(), "run");
}

TEST_F(SoldierAnimatorTest, RunCrossfadesFromIdleAndItsCycleFollowsSpeed) {
    anim->SetTrigger("Run");
    world.Step(kFrame);

    EXPECT_EQ(anim->currentStateName(), "run");
    EXPECT_TRUE(anim->IsInTransition());
    EXPECT_EQ(anim->pose().previous.state, "idle");
    Run(0.2f);
    EXPECT_FALSE(anim->IsInTransition()) << "the crossfade lasts 0.15 s";

    anim->Play("run");
    anim->SetFloat("Speed", 0.5f);
    Run(0.6f);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 0.02f) << "half a 0.6 s cycle at half speed";
}

TEST_F(SoldierAnimatorTest, VictoryLoopsUntilTheSceneEnds) {
    anim->SetTrigger("Victory");
    Run(3.5f);

    EXPECT_EQ(anim->currentStateName(), "victory");
    EXPECT_NEAR(anim->normalizedTime(), 3.5f, 0.05f);
    EXPECT_NEAR(anim->pose().current.normalizedTime, 0.5f, 0.05f);
}

TEST_F(SoldierAnimatorTest, AStaleTriggerWaitsUntilReset) {
    // Why every soldier state resets the triggers before setting its own: an "Idle" fired while
    // idle would otherwise cut the next run short.
    anim->SetTrigger("Idle");
    world.Step(kFrame);
    EXPECT_TRUE(anim->GetTrigger("Idle"));

    anim->SetTrigger("Run");
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(anim->currentStateName(), "idle") << "the waiting Idle took over again";

    anim->ResetAllTriggers();
    anim->SetTrigger("Run");
    Run(0.5f);
    EXPECT_EQ(anim->currentStateName(), "run");
}

}  // namespace
}  // namespace legion::test

// Shared set-up of the animation tests: a small controller whose timings are exact binary
// fractions (so frame sums land exactly on event times), a world with one animated object, and
// a recorder of the events it hears.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_controller_json.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace legion::test {

// States (clip lengths 1 s unless said):
//   idle   loop, no events (the default)
//   walk   loop, "walk.start" 0, "walk.mid" 0.5, "walk.end" 1; rate times the float "Speed"
//   once   no loop, "once.a" 0.25, "once.end" 1; exit at 1 to "after"
//   after  loop of 0.5 s, "after.start" 0
//   hold   no loop, "hold.mid" 0.5, "hold.end" 1; exit at 1 to "after" once "Fast" is true
//   lap    loop; exit at 0.75 to "idle" when the int "Kind" equals 9 at that moment
// Any state: trigger "Go" → walk; "Once" → once (may restart itself); "Hold" → hold.
// From idle: "Speed" > 2 → walk; "Fast" → lap; "Kind" ≠ 0 and < 5 → once.
// From walk: "Speed" < 0.5 → idle; "Kind" = 7 → hold.
inline std::shared_ptr<AnimatorController> BuildTestController() {
    auto c = std::make_shared<AnimatorController>("test");
    c->AddParameter(AnimatorParameter::Trigger("Go"));
    c->AddParameter(AnimatorParameter::Trigger("Once"));
    c->AddParameter(AnimatorParameter::Trigger("Hold"));
    c->AddParameter(AnimatorParameter::Bool("Fast"));
    c->AddParameter(AnimatorParameter::Float("Speed", 1.0f));
    c->AddParameter(AnimatorParameter::Int("Kind"));

    c->AddClip(AnimationClip("idle", 1.0f, true));
    AnimationClip& walk = c->AddClip(AnimationClip("walk", 1.0f, true));
    walk.AddEvent(1.0f, "walk.end");  // added out of order on purpose: the clip sorts them
    walk.AddEvent(0.0f, "walk.start");
    walk.AddEvent(0.5f, "walk.mid");
    AnimationClip& once = c->AddClip(AnimationClip("once", 1.0f, false));
    once.AddEvent(0.25f, "once.a");
    once.AddEventAtSeconds(1.0f, "once.end");
    AnimationClip& after = c->AddClip(AnimationClip("after", 0.5f, true));
    after.AddEvent(0.0f, "after.start");
    AnimationClip& hold = c->AddClip(AnimationClip("hold", 1.0f, false));
    hold.AddEvent(0.5f, "hold.mid");
    hold.AddEvent(1.0f, "hold.end");
    c->AddClip(AnimationClip("lap", 1.0f, true));

    c->AddState({.name = "idle", .clip = "idle"});
    c->AddState({.name = "walk", .clip = "walk", .speedParameter = "Speed"});
    c->AddState({.name = "once", .clip = "once"});
    c->AddState({.name = "after", .clip = "after"});
    c->AddState({.name = "hold", .clip = "hold"});
    c->AddState({.name = "lap", .clip = "lap"});

    c->AddAnyStateTransition({.to = "walk", .conditions = {AnimatorCondition::Trigger("Go")}});
    c->AddAnyStateTransition({.to = "once",
                              .conditions = {AnimatorCondition::Trigger("Once")},
                              .canTransitionToSelf = true});
    c->AddAnyStateTransition({.to = "hold", .conditions = {AnimatorCondition::Trigger("Hold")}});
    c->AddTransition("idle",
                     {.to = "walk", .conditions = {AnimatorCondition::Greater("Speed", 2)}});
    c->AddTransition("idle", {.to = "lap", .conditions = {AnimatorCondition::Bool("Fast", true)}});
    c->AddTransition("idle", {.to = "once",
                              .conditions = {AnimatorCondition::NotEqual("Kind", 0),
                                             AnimatorCondition::Less("Kind", 5)}});
    c->AddTransition("walk",
                     {.to = "idle", .conditions = {AnimatorCondition::Less("Speed", 0.5f)}});
    c->AddTransition("walk", {.to = "hold", .conditions = {AnimatorCondition::Equals("Kind", 7)}});
    c->AddTransition("once", {.to = "after", .hasExitTime = true, .exitTime = 1.0f});
    c->AddTransition("hold", {.to = "after",
                              .conditions = {AnimatorCondition::Bool("Fast", true)},
                              .hasExitTime = true,
                              .exitTime = 1.0f});
    c->AddTransition("lap", {.to = "idle",
                             .conditions = {AnimatorCondition::Equals("Kind", 9)},
                             .hasExitTime = true,
                             .exitTime = 0.75f});
    c->SetDefaultState("idle");
    const std::string error = c->Finalize();
    EXPECT_EQ(error, "");
    return c;
}

// A world with one object carrying an animator that records every event it hears.
class AnimatorFixture : public ::testing::Test {
  protected:
    void SetUp() override { Use(BuildTestController()); }

    void Use(std::shared_ptr<const AnimatorController> controller) {
        anim->SetController(std::move(controller));
        events.clear();
    }
    // Advances in steps of `step` game seconds, `count` times, straight through the animator.
    void Advance(float step, int count = 1) {
        for (int i = 0; i < count; ++i)
            anim->Advance(step);
    }

    World world;
    GameObject* object = GameObject::Create("unit");
    Animator* anim = object->AddComponent<Animator>();
    std::vector<std::string> events;
    int listener = anim->AddEventListener([this](const std::string& e) { events.push_back(e); });
};

}  // namespace legion::test

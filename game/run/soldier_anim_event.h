// SoldierAnimEvent: on a soldier's animated model, relays the clips' events to the unit. The
// animator delivers "OnAttack", "OnAttackEnd" and "OnAttackRange2".
//
// The soldier controller (assets/data/animations/soldier.json).
// The soldier code drives it with these names; the asset and the soldier code must agree.
//   Triggers "Idle", "Run", "Jump", "Attack", "Die", "Victory": any-state transitions to the
//     states idle, run, jump, the attack kind's state, die and victory. A trigger aimed at the
//     state already playing waits unconsumed, which is why every soldier state reset-triggers
//     (ResetAllTriggers) before it sets its own.
//   int "AttackKind": which state "Attack" leads to: 0 melee strike (state "attack"),
//     1 ranged shot ("shoot"), 2 twin shot ("shoot_twin"); any other value strikes. Set it
//     whenever the soldier is (re)enabled: parameters keep values, but a fresh soldier starts
//     at the default 0.
//   float "Speed": multiplies the run cycle's rate (1 = the road run; the battle walk is slower).
//   States and their clips: idle (loop), run (loop), jump (once, then back to run),
//     attack (once; event "OnAttack" at 40 %, "OnAttackEnd" at 100 %), shoot (once; "OnAttack"
//     at 40 %, "OnAttackEnd" at 100 %), shoot_twin (once; "OnAttackRange2" at 40 %,
//     "OnAttackEnd" at 100 %), die (once, holds lying), victory (loop).
//   The event names are the relay's operations (OnAttack, OnAttackEnd, OnAttackRange2): the
//     relay component is an AnimationEventReceiver on the soldier's model object.
//   Pose tags (soldier_poses.h, drawn by soldier_model.h): idle, run, jump, strike, shoot, die,
//     victory.
#pragma once

#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace legion {

class SoldierBase;

class SoldierAnimEvent : public Component, public AnimationEventReceiver {
  public:
    Weak<SoldierBase> soldierBase;
    std::function<void()> onAttack;     // optional, before the unit's own OnAttack
    std::function<void()> onAttackEnd;  // optional, before the attack is closed

    void OnAttack();
    void OnAttackEnd();
    void OnAttackRange2();

    void OnAnimationEvent(const std::string& name) override;
};

}  // namespace legion

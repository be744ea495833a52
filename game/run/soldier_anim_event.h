// SoldierAnimEvent: on a soldier's animated model, relays the clips' events to the unit. The
// animator delivers "OnAttack", "OnAttackEnd" and "OnAttackRange2" (see engine/animation/
// animator.h for the soldier controller).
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

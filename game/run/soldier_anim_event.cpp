/*
 * Passes the attack clip's events on to the soldier, running the optional callbacks first. Closing
 * an attack clears its timer and flag, so the fight state can count towards the next one.
 */
#include "game/run/soldier_anim_event.h"

#include "game/run/soldier_base.h"

namespace legion {

void SoldierAnimEvent::OnAttack() {
    if (onAttack)
        onAttack();
    if (SoldierBase* s = soldierBase.Get())
        s->OnAttack();
}

void SoldierAnimEvent::OnAttackEnd() {
    if (onAttackEnd)
        onAttackEnd();
    SoldierBase* s = soldierBase.Get();
    if (!s)
        return;
    s->currentTimeAttack = 0;
    s->isAttackAnim = false;
    s->ResetAllTriggerAnim();
    // The reset above also drops a "Die" still waiting, so a unit killed in mid-swing has it set
    // again here.
    s->SetAnimTrigger(s->isAlive ? "Idle" : "Die");
}

void SoldierAnimEvent::OnAttackRange2() {
    if (SoldierBase* s = soldierBase.Get())
        s->OnAttackRange2();
}

void SoldierAnimEvent::OnAnimationEvent(const std::string& name) {
    if (name == "OnAttack")
        OnAttack();
    else if (name == "OnAttackEnd")
        OnAttackEnd();
    else if (name == "OnAttackRange2")
        OnAttackRange2();
}

}  // namespace legion

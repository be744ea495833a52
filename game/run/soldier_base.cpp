/*
 * Runs a soldier's shared machinery around its current state object. The engine's frame and
 * contact callbacks are forwarded to that state, and SwitchState replaces it; a lethal BeAttack
 * switches to the battle death by itself. Jumps are tween sequences on the transform's height,
 * kept in one handle so that a new jump replaces the old. Until the first switch, made by Start at
 * the latest, the state is null and callbacks are dropped.
 */
#include "game/run/soldier_base.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/rigidbody.h"
#include "engine/tween/tween_manager.h"
#include "game/core/palette.h"
#include "game/core/sound_manager.h"
#include "game/run/camera_follow.h"
#include "game/run/health_bar.h"
#include "game/run/run_layers.h"
#include "game/run/soldier_model.h"
#include "game/run/world_text.h"

namespace legion {

const char* SoldierStateName(SoldierState state) {
    switch (state) {
        case SoldierState::Normal:
            return "Normal";
        case SoldierState::Run:
            return "Run";
        case SoldierState::Merge:
            return "Merge";
        case SoldierState::Fight:
            return "Fight";
        case SoldierState::DieBattle:
            return "DieBattle";
        case SoldierState::DieRun:
            return "DieRun";
        case SoldierState::Lock:
            return "Lock";
        case SoldierState::victory:
            return "victory";
    }
    return "Normal";
}

void SoldierBase::SwitchState(SoldierBaseState& next) {
    state = &next;
    // EnterState writes stateE, which the badge code below reads, so it has to run first.
    next.EnterState(*this);
    if (WorldText* badge = levelBadge.Get()) {
        const bool onArena = stateE == SoldierState::Merge || stateE == SoldierState::Fight;
        badge->badge = isEnemy ? palette::kEnemyBadge : palette::kPlayerBadge;
        badge->gameObject().SetActive(onArena);
        // Over the head while the unit stands on its cell (the fight state moves it beside the
        // health bar, which stands at the same height).
        if (stateE == SoldierState::Merge)
            if (HealthBar* bar = healthBarPlayer.Get())
                badge->transform().SetLocalPosition(bar->transform().localPosition());
    }
}

// Leaves the state object and stateE as they were, so the caller still has to switch the unit into
// its next state.
void SoldierBase::InitFromPool() {
    isAlive = true;
    isAttackAnim = false;
    isSpawn = false;
    currentTimeAttack = 0;
    health = maxHealth;
    // An overkill leaves a bar below 0 (it has no lower bound); from there +maxHealth would not
    // fill it, so the refill starts from an empty bar.
    for (HealthBar* bar : {healthBarEnemy.Get(), healthBarPlayer.Get()})
        if (bar) {
            bar->value = std::max(bar->value, 0.0f);
            bar->ChangeValue(static_cast<float>(maxHealth));
        }
    ResetAllTriggerAnim();
}

void SoldierBase::BeAttack(int amount) {
    if (!isAlive)
        return;
    health -= amount;
    if (SoldierModel* figure = model.Get())
        figure->Flash();
    if (health <= 0) {
        health = 0;
        // Cleared before the switch, so that what the death state sets off, such as the arena's
        // result check, already sees this unit as dead.
        isAlive = false;
        SwitchState(dieBattleState);
        SoundManager::Play(SoundEffect::Death);
    }
    // The bar drops by the full amount even when health stops at 0: a hit of 12 on 5 health leaves
    // health 0 but takes 12 off the bar.
    if (HealthBar* bar = healthBar.Get())
        bar->ChangeValue(static_cast<float>(-amount));
}

void SoldierBase::StartJump(float upTo, float upSeconds, float downTo, float downSeconds) {
    // Without this, the old and the new sequence would both be moving the same height.
    jump_.Kill();
    TweenManager& tweens = TweenManager::Current();
    Transform& t = transform();
    jump_ = tweens.CreateSequence()
                .Append(tweens.MoveY(t, upTo, upSeconds).SetEase(easeJump))
                .Append(tweens.MoveY(t, downTo, downSeconds).SetEase(easeJump));
}

void SoldierBase::Jump() {
    // A pad touched again in mid-air must not raise the standing height.
    float h0 = jump_.IsActive() ? jumpBaseY_ : transform().position().y;
    jumpBaseY_ = h0;
    // Standing at 0 and touching a pad again at height 2, the unit still peaks at 3 and lands at
    // 0, not at 5 and 2.
    StartJump(h0 + 3, 0.4f, h0, 0.6f);
}

void SoldierBase::JumpUp(float landingPosY) {
    // The base becomes the landing height at once, so a plain Jump begun during this flight comes
    // down on the new level. For landingPosY 2 the unit peaks at 5 and settles at 2.4.
    jumpBaseY_ = landingPosY + 0.4f;
    StartJump(landingPosY + 3, 0.5f, landingPosY + 0.4f, 0.2f);
    if (CameraFollow* cam = CameraFollow::TryGet())
        cam->posYCenter = landingPosY + 0.4f;
}

void SoldierBase::JumpDown(float landingPosY) {
    jumpBaseY_ = landingPosY;
    // The rise counts from the current height, even in mid-air, unlike Jump: from 4 with
    // landingPosY 0 the unit climbs to 7, then drops to 0.
    StartJump(transform().position().y + 3, 0.2f, landingPosY, 0.5f);
    if (CameraFollow* cam = CameraFollow::TryGet())
        cam->posYCenter = 0;
}

void SoldierBase::ResetAllTriggerAnim() {
    if (Animator* a = anim.Get())
        a->ResetAllTriggers();
}

void SoldierBase::SetAnimTrigger(const char* trigger) {
    if (Animator* a = anim.Get())
        a->SetTrigger(trigger);
}

void SoldierBase::ResetRunBody() {
    TweenManager::Current().Kill(transform());
    // With the handle emptied, the next Jump measures the real height instead of reusing
    // jumpBaseY_ from the unit's earlier use.
    jump_ = {};
    if (Rigidbody* body = rb.Get()) {
        body->SetKinematic(true);
        body->SetUseGravity(false);
        body->SetConstraints(BodyConstraints::FreezeAll);
        body->SetVelocity({});
    }
    if (CapsuleCollider* c = col.Get()) {
        c->SetTrigger(false);
        c->SetEnabled(true);
    }
    gameObject().SetLayer(RunLayer::Soldier);
}

void SoldierBase::SetWeaponVisible(bool visible) {
    if (GameObject* weapon = obj_weapon.Get())
        weapon->SetActive(visible);
}

void SoldierBase::Awake() {
    // References assigned beforehand are kept; only empty ones are looked up.
    if (!col)
        col = gameObject().GetComponent<CapsuleCollider>();
    if (!rb)
        rb = gameObject().GetComponent<Rigidbody>();
    if (!anim)
        anim = gameObject().GetComponentInChildren<Animator>(true);
    if (!healthBar)
        healthBar = isEnemy ? healthBarEnemy : healthBarPlayer;
}

void SoldierBase::Start() {
    // A unit switched already (a spawn, a capture) keeps the state it was given.
    if (!state)
        SwitchState(isSpawn ? static_cast<SoldierBaseState&>(runState) : normalState);
    if (GameObject* horn = obj_horn.Get())
        horn->SetActive(isEnemy);
}

void SoldierBase::Update() {
    // A state may call SwitchState from inside its own update: the state objects are members of
    // the unit, so the one still running stays valid.
    if (state)
        state->UpdateState(*this);
}

void SoldierBase::OnCollisionEnter(const Collision& collision) {
    if (state)
        state->OnCollisionEnterState(*this, collision);
}

void SoldierBase::OnCollisionStay(const Collision& collision) {
    if (state)
        state->OnCollisionStayState(*this, collision);
}

void SoldierBase::OnCollisionExit(const Collision& collision) {
    if (state)
        state->OnCollisionExitState(*this, collision);
}

void SoldierBase::OnTriggerEnter(Collider& other) {
    if (state)
        state->OnTriggerEnterState(*this, other);
}

}  // namespace legion

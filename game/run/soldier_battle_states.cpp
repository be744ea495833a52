// The battle's states of a main-scene soldier: fight, die and victory.
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/navigation_scene/nav_mesh_agent_component.h"
#include "engine/physics_scene/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "game/core/main_camera.h"
#include "game/run/battle_support.h"
#include "game/run/health_bar.h"
#include "game/run/level_arena.h"
#include "game/run/soldier_base.h"
#include "game/run/soldier_prefab.h"
#include "game/run/world_text.h"

namespace legion {

namespace {

// A unit whose model plays no attack clip (no animator, or one without a controller) would never
// reach the clip's hit and end events: it strikes and closes the attack at once instead.
bool PlaysAttackClip(const SoldierBase& s) {
    const Animator* a = s.anim.Get();
    return a && a->controller();
}

void StartAttack(SoldierBase& s) {
    s.ResetAllTriggerAnim();
    s.SetAnimTrigger("Attack");
    s.isAttackAnim = true;
    s.currentTimeAttack = 0;
    if (!PlaysAttackClip(s)) {
        if (battle::IsTwinShooter(s))
            s.OnAttackRange2();
        else
            s.OnAttack();
        s.isAttackAnim = false;
    }
}

// The bar turns to the viewer, and the level badge sits at its left end.
void FaceCamera(SoldierBase& s) {
    HealthBar* bar = s.healthBar.Get();
    MainCamera* cam = MainCamera::main();
    if (!bar || !cam)
        return;
    Transform& t = bar->transform();
    t.SetRotation(cam->transform().rotation());
    if (WorldText* badge = s.levelBadge.Get())
        badge->transform().SetPosition(t.position() - t.right() * kLevelBadgeBeside);
}

}  // namespace

void SoldierBase_FightState::EnterState(SoldierBase& s) {
    s.stateE = SoldierState::Fight;
    s.healthBar = s.isEnemy ? s.healthBarEnemy : s.healthBarPlayer;
    if (HealthBar* bar = s.healthBar.Get()) {
        bar->gameObject().SetActive(true);
        bar->maxValue = static_cast<float>(s.health);
        bar->value = static_cast<float>(s.health);
        bar->ChangeValue(0);
    }
    isPlayAnimRun = false;
    if (NavMeshAgentComponent* agent = battle::EnsureAgent(s)) {
        // Everyone stands until the first frame decides; a ranged unit never walks, and at speed
        // 0 it cannot be pushed out of its place either.
        agent->speed = 0;
        agent->turnSpeed = 360;
        agent->radius = battle::kAgentRadius;
        agent->stoppingDistance = s.type == SoldierType::Melee ? s.rangeAttack_Melee * 0.5f : 0;
        agent->followTarget.Reset();
    }
}

void SoldierBase_FightState::UpdateState(SoldierBase& s) {
    if (!s.isAlive)
        return;
    FaceCamera(s);
    SoldierBase* target = battle::FindNearestOpponent(s);
    s.targetAttack = target;
    NavMeshAgentComponent* agent = battle::AgentOf(s);
    if (!target) {
        // Nobody left to fight: stand still.
        if (agent) {
            agent->speed = 0;
            agent->followTarget.Reset();
        }
        return;
    }
    const float dt = Time::deltaTime();
    const Vector3 targetPos = target->transform().position();
    lookAt.Kill();
    lookAt = TweenManager::Current().LookAt(s.transform(), targetPos, 5 * dt, AxisConstraint::Y);

    if (s.type == SoldierType::Melee) {
        const float distance = Vector3::Distance(s.transform().position(), targetPos);
        if (distance <= s.rangeAttack_Melee) {
            if (agent)
                agent->speed = 0;
            if (s.currentTimeAttack >= s.intervalAttack) {
                isPlayAnimRun = false;
                StartAttack(s);
            } else if (!s.isAttackAnim) {
                s.currentTimeAttack += dt;
            }
        } else {
            if (!isPlayAnimRun) {
                s.ResetAllTriggerAnim();
                s.SetAnimTrigger("Run");
                isPlayAnimRun = true;
            }
            if (agent) {
                agent->speed = battle::kWalkSpeed;
                agent->followTarget = &target->gameObject();
            }
            s.isAttackAnim = false;
            // Full on arrival: the first strike comes as soon as the unit is in reach.
            s.currentTimeAttack = s.intervalAttack;
        }
        return;
    }
    if (s.currentTimeAttack >= s.intervalAttack)
        StartAttack(s);
    else if (!s.isAttackAnim)
        s.currentTimeAttack += dt;
}

void SoldierBase_DieBattleState::EnterState(SoldierBase& s) {
    s.stateE = SoldierState::DieBattle;
    s.fightState.lookAt.Kill();
    battle::SpawnDeathBurst(s);
    if (HealthBar* bar = s.healthBar.Get())
        bar->gameObject().SetActive(false);
    s.ResetAllTriggerAnim();
    s.SetAnimTrigger("Die");
    if (Rigidbody* body = s.rb.Get())
        body->SetKinematic(true);
    if (NavMeshAgentComponent* agent = battle::AgentOf(s)) {
        agent->speed = 0;
        agent->turnSpeed = 0;
        agent->radius = 0;
        agent->followTarget.Reset();
    }
    if (LevelArena* arena = LevelArena::TryGet())
        arena->CheckBattleResult();
}

void SoldierBase_VictoryState::EnterState(SoldierBase& s) {
    if (!s.isAlive)
        return;
    s.fightState.lookAt.Kill();
    if (HealthBar* bar = s.healthBar.Get())
        bar->gameObject().SetActive(false);
    s.stateE = SoldierState::victory;
    s.ResetAllTriggerAnim();
    s.SetAnimTrigger("Victory");
    s.transform().SetEulerAngles({0, 0, 0});
    Log("VictoryState");
}

void SoldierBase_VictoryState::UpdateState(SoldierBase& s) {
    if (!s.isAlive)
        return;
    s.transform().SetRotation(Quaternion::Slerp(
        s.transform().rotation(), Quaternion::Euler(0, 180, 0), 5 * Time::deltaTime()));
}

}  // namespace legion

/*
 * Runs a defender as a small state machine driven by its attack animation. The find state polls
 * FindClosestEnemy and moves on to the attack state, which only starts the animation; from there
 * the animation's events, passed on by AttackEventAnim_soldier, call Attack and LookAtEnemy. A
 * full Attack fires at closestEnemy and then searches again, falling back to the find state when
 * nothing is in range. The states are members of the defender, so changing state only swaps a
 * pointer. Awake must run before any search or shot, because these use the _transform it caches.
 */
#include "game/defense/soldier_challenge.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/tween/tween_manager.h"
#include "game/core/data_manager.h"
#include "game/defense/booster_manager.h"
#include "game/defense/bullet.h"
#include "game/defense/defense_pools.h"
#include "game/defense/enemy.h"
#include "game/defense/game_speed.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/mode_game_manager.h"

namespace legion {

namespace {

constexpr float kMuzzleUp = 4;  // bullets leave this high above the defender's feet
constexpr float kSideUp = 2, kSideRight = 1.5f;  // the second bullet beside the first
constexpr float kSearchPeriod = 1;               // seconds between two searches while idle
constexpr int kCandidates = 2;                   // per lane: the two oldest living spawns

}  // namespace

// ---- states ---------------------------------------------------------------------------------

void Soldier_findEnemyState::OnEnter(Soldier_challenge& s) {
    // Starting above kSearchPeriod makes the first OnExecute search at once, since 2 plus one
    // frame is already past 1. Later searches count from 0 and wait the full second.
    timeCount = 2;
    s.ChangeAnim(Anim::idle);
    s.TurnTo(0, 0.5f);
}

void Soldier_findEnemyState::OnExecute(Soldier_challenge& s) {
    timeCount += Time::deltaTime();
    if (timeCount < kSearchPeriod)
        return;
    timeCount = 0;
    if (s.FindClosestEnemy())
        s.ChangeState(s.soldier_AttackState);
}

void Soldier_AttackState::OnEnter(Soldier_challenge& s) {
    s.ChangeAnim(Anim::attack);
}

void Soldier_idleState::OnEnter(Soldier_challenge& s) {
    if (Animator* a = s._animator.Get()) {
        a->ResetAllTriggers();
        s.currentAnim = Anim::die;  // so that the idle trigger below is fired
        s.ChangeAnim(Anim::idle);
        a->Play("idle");
    }
    s.closestEnemy.Reset();
}

void Soldier_winState::OnEnter(Soldier_challenge& s) {
    s.TurnTo(180, 0.5f);
    s.ChangeAnim(Anim::win);
}

// ---- the defender ---------------------------------------------------------------------------

void Soldier_challenge::Awake() {
    _transform = &transform();
    if (!_animator)
        _animator = gameObject().GetComponentInChildren<Animator>(true);
}

void Soldier_challenge::OnEnable() {
    SetAtkSpeed();
    // A defender that is enabled again starts without the extra shot, which has to be granted
    // anew.
    canDoubleShot = false;
    if (GameObject* fx = fx_PowerUp.Get())
        fx->SetActive(false);
    if (Animator* a = _animator.Get())
        a->SetSpeed(DefenseGameSpeed());
}

void Soldier_challenge::Update() {
    if (currentState)
        currentState->OnExecute(*this);
}

// The old state's OnExit runs while currentState still points at it, the new state's OnEnter once
// the pointer has moved. A state may call this from its own OnExecute, as the find state does,
// because neither object is destroyed by the change.
void Soldier_challenge::ChangeState(IState<Soldier_challenge>& state) {
    if (currentState)
        currentState->OnExit(*this);
    currentState = &state;
    currentState->OnEnter(*this);
}

void Soldier_challenge::ChangeAnim(Anim anim) {
    if (anim == currentAnim)
        return;
    Animator* a = _animator.Get();
    // Clears the old trigger, so that one the animator has not consumed yet cannot fire after the
    // new one.
    if (a)
        a->ResetTrigger(AnimName(currentAnim));
    currentAnim = anim;
    if (a)
        a->SetTrigger(AnimName(anim));
}

void Soldier_challenge::SetAtkSpeed() {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    ModeGameManager* mode = ModeGameManager::ins.Get();
    float base = 1;
    // An id outside the table keeps the base of 1.
    if (m && id >= 0 && id < static_cast<int>(m->atkSpeedSoldiers.size()))
        base = m->atkSpeedSoldiers[static_cast<std::size_t>(id)];
    const float buff = BoosterManager::AtkFactor();
    const float ratio = mode ? mode->ratioAtkSpeed : 1.0f;
    // A larger base means a slower attack: with buff and ratio at 1, a base of 0.8 gives 0.4 / 0.8
    // = 0.5, and a ratio of 1.5 raises that to 0.75.
    if (Animator* a = _animator.Get())
        a->SetFloat("atkSpeed", buff * ratio * 0.4f / base);
    if (GameObject* fx = fx_PowerUp.Get())
        fx->SetActive(buff >= 1.1f);
}

void Soldier_challenge::TurnTo(float y, float seconds) {
    // Only one turn may run at a time: the half-second turn of the find state would otherwise pull
    // against the aim that follows it.
    turn_.Kill();
    turn_ = TweenManager::Current().Rotate(transform(), {0, y, 0}, seconds);
}

// Makes two passes: best is the nearest enemy over all lanes, best2 the nearest in the defender's
// own lane and its neighbours. best2 wins if it is at most kLaneNearSlack farther and best stands
// at z above 0. With best at 20 and such a z, a best2 at 34 is taken (34 <= 35) and one at 36 is
// not. Both old targets are dropped first, so a false return leaves none behind.
bool Soldier_challenge::FindClosestEnemy() {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    closestEnemy.Reset();
    closestEnemy2.Reset();
    if (!m)
        return false;
    const Vector3 me = _transform->position();
    const float range = m->rangeAttack;
    minDis = std::numeric_limits<float>::max();
    Enemy* best = nullptr;
    for (const auto& lane : m->matrixEnemy) {
        for (std::size_t i = 0; i < lane.size() && i < kCandidates; ++i) {
            Enemy* e = lane[i].Get();
            if (!e)
                continue;
            dis = Vector3::Distance(me, e->transform().position());
            if (dis < range && dis < minDis) {
                minDis = dis;
                best = e;
            }
        }
    }
    Enemy* best2 = nullptr;
    minDis2 = std::numeric_limits<float>::max();
    // The own lane comes first and the comparison below is strict, so it keeps the target at equal
    // distance. On an outer lane one neighbour does not exist and is skipped.
    for (int offset : {0, -1, 1}) {
        int line = laneIndex + offset;
        if (line < 0 || line >= IngameManager_challenge::kLanes)
            continue;
        const auto& lane = m->matrixEnemy[static_cast<std::size_t>(line)];
        for (std::size_t i = 0; i < lane.size() && i < kCandidates; ++i) {
            Enemy* e = lane[i].Get();
            if (!e)
                continue;
            float d = Vector3::Distance(me, e->transform().position());
            if (d < range && d < minDis2) {
                minDis2 = d;
                best2 = e;
            }
        }
    }
    Enemy* target = best;
    if (best2 && best && minDis2 <= minDis + kLaneNearSlack && best->transform().position().z > 0)
        target = best2;
    closestEnemy = target;
    closestEnemy2 = best2;
    return target != nullptr;
}

void Soldier_challenge::FindFollowLine(int line) {
    laneIndex = line;
}

void Soldier_challenge::LookAtEnemy() {
    Enemy* target = closestEnemy.Get();
    if (!target)
        return;
    Vector3 to = target->transform().position() - _transform->position();
    // The angle between the world's forward axis and the direction to the target, in degrees.
    float a = 0;
    // A direction of (3, 0, 3) has length 4.24, so z / len is 0.707 and the angle 45 degrees. The
    // clamp stops rounding from pushing the ratio past 1, where acos gives NaN. A target at the
    // defender's own position keeps the angle 0.
    if (float len = to.Magnitude(); len > 1e-5f)
        a = std::acos(std::clamp(to.z / len, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    if (!std::isfinite(a))
        a = 0;
    TurnTo(target->transform().position().x > 0 ? a : -a, 0.2f);
}

Enemy* Soldier_challenge::NearestOutsideLane(int skipLane) const {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (!m)
        return nullptr;
    const Vector3 me = _transform->position();
    float bestDis = std::numeric_limits<float>::max();
    Enemy* best = nullptr;
    for (int l = 0; l < IngameManager_challenge::kLanes; ++l) {
        if (l == skipLane)
            continue;
        const auto& lane = m->matrixEnemy[static_cast<std::size_t>(l)];
        for (std::size_t i = 0; i < lane.size() && i < kCandidates; ++i) {
            Enemy* e = lane[i].Get();
            if (!e)
                continue;
            float d = Vector3::Distance(me, e->transform().position());
            if (d < m->rangeAttack && d < bestDis) {
                bestDis = d;
                best = e;
            }
        }
    }
    return best;
}

void Soldier_challenge::Launch(Enemy& target, Vector3 from, float dmg, bool crit) {
    Bullet_ObjectPooling* pool = Bullet_ObjectPooling::ins();
    // With no pool or no bullet to spawn the shot is dropped, and the attack carries on.
    Bullet* b = pool ? pool->SpawnFromPool(id) : nullptr;
    if (!b)
        return;
    b->transform().SetPosition(from);
    b->Setup(&target, dmg, this, crit);
    bullet = b;
}

// With canDouble set, the method first calls itself once with false for the extra shot, then fires
// the main one. The inner call returns before the new search, so both work from the same
// closestEnemy. Without a target the outer call fires nothing and goes straight to the search.
void Soldier_challenge::Attack(bool canDouble) {
    Enemy* target = closestEnemy.Get();
    if (target) {
        ModeGameManager* mode = ModeGameManager::ins.Get();
        IngameManager_challenge* m = IngameManager_challenge::ins.Get();
        float d = (mode ? mode->ratioDame : 1.0f) * static_cast<float>(damage);
        const float critRate = mode ? mode->rateCrit_base : 0.0f;
        bool crit = false;
        // Each call makes its own roll, so one bullet of a pair can be critical and the other not.
        // Damage 10 at a ratio of 1.2 gives 12, and 18 when critical.
        if (critRate > 0 && m && critRate > static_cast<float>(m->RandomRange(0, 100))) {
            crit = true;
            d *= kCritFactor;
        }
        const Vector3 me = _transform->position();
        auto toward = [&](const Enemy& e) {
            Vector3 dir = e.transform().position() - me;
            return dir.Magnitude() > 1e-5f ? dir.Normalized() : Vector3::Forward();
        };
        if (canDouble) {
            if (canDoubleShot)
                Attack(false);
            Launch(*target, me + Vector3::Up() * kMuzzleUp + toward(*target), d, crit);
        } else {
            // The lane skipped is the main target's, not the defender's, so the extra bullet
            // spreads to another lane. If no enemy is in range there, it goes to the main target
            // too, but starts lower and to the side of the main bullet.
            if (Enemy* other = NearestOutsideLane(target->laneIndex))
                Launch(*other, me + Vector3::Up() * kMuzzleUp + toward(*other), d, crit);
            else
                Launch(
                    *target,
                    me + Vector3::Up() * kSideUp + Vector3::Right() * kSideRight + toward(*target),
                    d, crit);
            return;
        }
    } else if (!canDouble) {
        return;
    }
    // Picks the target of the next shot now, since this one may die or leave the range before the
    // next event.
    if (!FindClosestEnemy())
        ChangeState(soldier_findEnemyState);
}

// ---- the animation relay --------------------------------------------------------------------

void AttackEventAnim_soldier::OnAnimationEvent(const std::string& name) {
    if (name == "OnAttack")
        OnAttack();
    else if (name == "OnAttackEnd")
        OnAttackEnd();
    else if (name == "LookAtEnemy")
        LookAtEnemy();
}

void AttackEventAnim_soldier::OnAttack() {
    if (Soldier_challenge* s = soldier.Get())
        s->Attack(true);
}

void AttackEventAnim_soldier::OnAttackEnd() {
    // When this follows OnAttack, Attack has already searched again, so the defender turns towards
    // its next target.
    LookAtEnemy();
}

void AttackEventAnim_soldier::LookAtEnemy() {
    if (Soldier_challenge* s = soldier.Get())
        s->LookAtEnemy();
}

}  // namespace legion

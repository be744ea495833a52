/*
 * Carries an enemy from its spawn to its return to the pool as a small state machine. Setup resets
 * a pooled enemy and enters the move state, which walks it towards smaller z until the wall is in
 * range and then hands over to the attack state. GetHit takes health away and, at zero, enters the
 * die state, which pays out the kill and schedules the return. The states are members of the enemy
 * itself, and Update runs whichever one is current.
 */
#include "game/defense/enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "game/core/data_manager.h"
#include "game/defense/booster_manager.h"
#include "game/defense/defense_pools.h"
#include "game/defense/enemy_model.h"
#include "game/defense/game_speed.h"
#include "game/defense/gift_box.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/mode_game_manager.h"
#include "game/defense/vfx_money.h"
#include "game/defense/wall.h"
#include "game/services/timer.h"

namespace legion {

namespace {

constexpr float kBarSeconds = 0.15f;
constexpr float kRunDelayMax = 0.6f;  // ordinary enemies start their run cycle out of step
constexpr float kShooterRange = 17;   // the shooter bosses stop this far from the wall
constexpr float kBossRange = 5;
constexpr int kHitEffects = 5;                            // effect pool tags 0..4
constexpr float kOrdinaryGold = 0.05f, kBossGold = 1.5f;  // of the gold unit, per kill

float WallZ() {
    // Looked up on each call; in a scene without a wall enemies walk towards z = 0.
    Wall* w = Wall::ins.Get();
    return w ? w->transform().position().z : 0.0f;
}

bool IsShooter(int bossId) {
    return bossId == static_cast<int>(BossId::banXa1) || bossId == static_cast<int>(BossId::banXa2);
}

}  // namespace

// ---- states ---------------------------------------------------------------------------------

void Enemy_moveState::OnEnter(Enemy& e) {
    e.transform().SetEulerAngles({0, 180, 0});
    if (e.bossId >= 0)
        rangeAtk = IsShooter(e.bossId) ? kShooterRange : kBossRange;
    else
        rangeAtk = 3;
    // An enemy that starts within range attacks at once. The return matters: going on would start
    // the run animation over the attack. With the wall at z = -10, ordinary enemies stop at -7,
    // most bosses at -5 and shooter bosses at 7.
    if (e.transform().position().z <= WallZ() + rangeAtk) {
        e.ChangeState(e.enemy_AttackState);
        return;
    }
    if (e.bossId >= 0) {
        e.ChangeAnim(Anim::run);
        return;
    }
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    float delay = m ? m->RandomRange(0.0f, kRunDelayMax) : 0.0f;
    Enemy* self = &e;
    Timer::Schedule(&e, delay, [self] {
        // Within the delay the enemy may already have reached the wall or died; a late run trigger
        // would then break into the attack or death animation.
        if (self->currentState == &self->enemy_moveState)
            self->ChangeAnim(Anim::run);
    });
}

void Enemy_moveState::OnExecute(Enemy& e) {
    Transform& t = e.transform();
    Vector3 p = t.position();
    p.z -= e.speedRun * Time::deltaTime() * DefenseGameSpeed();
    t.SetPosition(p);
    if (p.z <= WallZ() + rangeAtk)
        e.ChangeState(e.enemy_AttackState);
}

void Enemy_AttackState::OnEnter(Enemy& e) {
    // Clears a run trigger that the animator has not used up yet, which could otherwise pull it
    // out of the attack.
    e.ResetAllTriggers();
    e.ChangeAnim(Anim::attack);
}

void Enemy_dieState::OnEnter(Enemy& e) {
    if (GameObject* bar = e.obj_healthBar.Get())
        bar->SetActive(false);
    if (ModeGameManager* mode = ModeGameManager::ins.Get())
        mode->OnKill();
    e.ChangeAnim(Anim::die);
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (m)
        m->CountKill();
    const Vector3 at = e.transform().position();
    if (e.hasSpecial == HasSpecial::chest)
        if (Gift_ObjectPooling* gifts = Gift_ObjectPooling::ins())
            if (GiftBox* box = gifts->SpawnFromPool(0)) {
                box->transform().SetPosition(at);
                box->Setup();
            }
    if (VFXgold_ObjectPooling* coins = VFXgold_ObjectPooling::ins())
        if (vfx_money* fx = coins->SpawnFromPool(0))
            fx->transform().SetPosition(at);
    // The kill's gold, credited 2 s later by the gold counter; the coin booster doubles it.
    ModeGameManager* mode = ModeGameManager::ins.Get();
    float unit = mode ? static_cast<float>(mode->goldSpawnOneSoldier) : 0.0f;
    float ratio = (mode ? mode->ratioGold : 1.0f) * BoosterManager::GoldFactor();
    // Rounded to the nearest whole coin. With a unit of 100 and both factors at 1, an ordinary
    // kill gives 5 and a boss 150; with a unit of 8 an ordinary kill comes to 0.4, rounds to 0 and
    // credits nothing.
    int gold = static_cast<int>(
        std::nearbyint(ratio * unit * (e.bossId >= 0 ? kBossGold : kOrdinaryGold)));
    if (m && m->shell.creditKillGold && gold > 0)
        m->shell.creditKillGold(gold);
    if (m)
        m->CheckStageCleared();
    Enemy* self = &e;
    Timer::Schedule(&e, Enemy::kReturnSeconds, [self] {
        if (!self->isDie)
            return;  // reused meanwhile (cannot happen while it is out, but stay safe)
        // Ordinary enemies and bosses live in separate pools with different keys: the id for the
        // former, the boss kind for the latter.
        if (self->bossId < 0) {
            if (Enemy_ObjectPooling* pool = Enemy_ObjectPooling::ins())
                pool->EnQueueObj(self->id, self);
        } else if (Boss_ObjectPooling* pool = Boss_ObjectPooling::ins()) {
            pool->EnQueueObj(self->boss(), self);
        }
    });
}

// ---- the enemy ------------------------------------------------------------------------------

void Enemy::Awake() {
    if (!_animator)
        _animator = gameObject().GetComponentInChildren<Animator>(true);
}

void Enemy::Update() {
    if (currentState)
        currentState->OnExecute(*this);
    if (IsShooter(bossId)) {
        if (timeCountStopBoostTakSpd > 0)
            timeCountStopBoostTakSpd -= Time::deltaTime();
        else if (Animator* a = _animator.Get())
            a->SetFloat("multiAtkApd", 1);
    }
}

void Enemy::Setup(int lane) {
    ++life;
    // Forgets the state left over from the previous use, so that ChangeState does not call its
    // OnExit.
    currentState = nullptr;
    ChangeState(enemy_moveState);
    laneIndex = lane;
    fakeHealth = health = static_cast<float>(maxHealth);
    if (GameObject* bar = obj_healthBar.Get())
        bar->SetActive(false);
    // A tween still running from the last life would go on scaling the bar after the reset to full
    // below.
    barTween_.Kill();
    if (GameObject* bar = _healthBar.Get()) {
        Vector3 s = bar->transform().localScale();
        bar->transform().SetLocalScale({1, s.y, s.z});
    }
    isDie = false;
    if (bossId == static_cast<int>(BossId::trieuHoi))
        transform().SetLocalScale(Vector3::One());
    isActiveSkill = isImmortal = isSummon = bossHitSpaceStone = false;
    countActiveSkill = 4;
    countHealing = 0;
    activeSkillHealth_zombie = {95, 65, 35, 5};
    checkActive_zombie = {false, false, false, false};
    timeCountStopBoostTakSpd = 0;
    if (EnemyModel* model = gameObject().GetComponentInChildren<EnemyModel>(true))
        model->minion = false;
    ApplyAnimSpeed();
    if (Animator* a = _animator.Get())
        a->SetFloat("multiAtkApd", 1);
}

void Enemy::ApplyAnimSpeed() {
    if (Animator* a = _animator.Get())
        a->SetSpeed(DefenseGameSpeed() * SnowBoosterManager::SlowDown());
}

void Enemy::ChangeState(IState<Enemy>& state) {
    // currentState is switched before OnEnter because OnEnter may change state again, as the move
    // state does when already in range; the nested call then leaves the right state.
    if (currentState)
        currentState->OnExit(*this);
    currentState = &state;
    currentState->OnEnter(*this);
}

void Enemy::ChangeAnim(Anim anim) {
    // Asking for the current animation again does nothing, so callers may repeat themselves
    // without restarting it.
    if (anim == currentAnim)
        return;
    currentAnim = anim;
    if (Animator* a = _animator.Get())
        a->SetTrigger(AnimName(anim));
}

void Enemy::ResetAllTriggers() {
    if (Animator* a = _animator.Get())
        a->ResetAllTriggers();
}

void Enemy::Attack() {
    if (Wall* w = Wall::ins.Get())
        w->GetHit(damage, transform().position().x);
}

void Enemy::GetHit(float dmg, bool canDamege, bool isSpaceStone) {
    if (isDie || !canDamege)
        return;
    // A boss loses a fixed fifth of its maximum health to the first space stone, 1000 of 5000, and
    // nothing to later ones until Setup clears the flag. Summoned enemies are left out of this and
    // take `dmg` as given.
    if (isSpaceStone && bossId >= 0 && !isSummon) {
        if (bossHitSpaceStone) {
            dmg = 0;
        } else {
            dmg = std::nearbyint(0.2f * static_cast<float>(maxHealth));
            bossHitSpaceStone = true;
        }
    }
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (VFX_ObjectPooling* fx = VFX_ObjectPooling::ins()) {
        int tag = m ? m->RandomRange(0, kHitEffects) : 0;
        if (GameObject* hit = fx->SpawnFromPool(tag)) {
            Vector3 toCamera = Vector3::Back();
            if (m && m->cameraTran) {
                Vector3 d = m->cameraTran.Get()->transform().position() - transform().position();
                d.y = 0;
                // Directly under or over the camera the flattened direction has almost no length
                // and cannot be normalized, so the default direction stays.
                if (d.Magnitude() > 1e-4f)
                    toCamera = d.Normalized();
            }
            hit->transform().SetPosition(transform().position() + Vector3::Up() * 2 +
                                         toCamera * (bossId >= 0 ? 5.0f : 2.0f));
        }
    }
    if (GameObject* bar = obj_healthBar.Get())
        bar->SetActive(true);
    health -= dmg;
    TweenHealthBar();
    if (health <= 0) {
        // Set before the die state is entered, so whatever that state calls already finds the
        // enemy dead, and later hits stop at the top of this method.
        isDie = true;
        ChangeState(enemy_dieState);
        if (m)
            m->RemoveFromLane(*this);
    }
}

void Enemy::TweenHealthBar() {
    GameObject* bar = _healthBar.Get();
    if (!bar)
        return;
    barTween_.Kill();
    // Health may fall below zero on the last hit, hence the clamp; the floor of 1 avoids dividing
    // by zero. 300 of 1200 gives a bar scale of 0.25.
    float fraction = std::clamp(health / static_cast<float>(std::max(1, maxHealth)), 0.0f, 1.0f);
    barTween_ = TweenManager::Current().ScaleX(bar->transform(), fraction, kBarSeconds);
}

}  // namespace legion

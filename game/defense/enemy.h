// Enemy: an attacker of the defense challenge. It walks down its lane towards the wall, stops at
// its attack distance and hits the wall (blows, straight shots or lobbed shots, by the events of
// its attack animation) until it dies. Bosses and minibosses are enemies with a BossId and a
// skill: the shooters (banXa1, banXa2) shoot faster when hurt, the healer (hoiMau) heals itself,
// the summoner (trieuHoi) calls up minions. Ordinary enemies and bosses share this component.
//
//     Enemy* e = Enemy_ObjectPooling::ins()->SpawnFromPool(tag);
//     e->transform().SetPosition(spawn);
//     e->Setup(lane);                    // move state, full health, skills reset
//     e->GetHit(12);                     // a defender's bullet lands
//
// Health is in hit points; positions in world units with the wall across +x at z = wall z and
// the lanes running along +z away from it. Every wait counts game time.
#pragma once

#include <array>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/data/defense_data.h"
#include "game/defense/defense_state.h"

namespace legion {

class Animator;
class Enemy;

class Enemy_idleState : public IState<Enemy> {
  public:
    void OnEnter(Enemy&) override {}
    void OnExecute(Enemy&) override {}
    void OnExit(Enemy&) override {}
};

class Enemy_moveState : public IState<Enemy> {
  public:
    float rangeAtk = 3;  // world units in front of the wall where the enemy stops

    void OnEnter(Enemy& e) override;
    void OnExecute(Enemy& e) override;
    void OnExit(Enemy&) override {}
};

class Enemy_AttackState : public IState<Enemy> {
  public:
    void OnEnter(Enemy& e) override;
    void OnExecute(Enemy&) override {}
    void OnExit(Enemy&) override {}
};

class Enemy_dieState : public IState<Enemy> {
  public:
    void OnEnter(Enemy& e) override;
    void OnExecute(Enemy&) override {}
    void OnExit(Enemy&) override {}
};

class Enemy : public Component {
  public:
    static constexpr int kSummonThresholds = 4;
    static constexpr float kShooterBoostSeconds = 10;
    static constexpr float kReturnSeconds = 2;  // from death to the pool

    Weak<Animator> _animator;
    IState<Enemy>* currentState = nullptr;
    Enemy_AttackState enemy_AttackState;
    Enemy_dieState enemy_dieState;
    Enemy_idleState enemy_idleState;
    Enemy_moveState enemy_moveState;
    Anim currentAnim = Anim::die;
    Weak<GameObject> _healthBar;      // its x-scale shows the health left
    Weak<GameObject> obj_healthBar;   // hidden until the first hit
    Weak<GameObject> obj_vfxSpecial;  // not used
    Weak<GameObject> hoiMauFX;        // the healer's glow, played by Healing
    int id = 0;                       // ordinary-enemy pool tag
    float damage = 1;                 // per hit on the wall
    int maxHealth = 1;
    float fakeHealth = 1;  // health minus every bullet already launched at it
    float health = 1;
    HasSpecial hasSpecial = HasSpecial::none;
    bool isBoss = false;
    int laneIndex = 0;
    bool isDie = false;
    float totalDamageReceived = 0;  // not used
    int coinCountReceived = 0;      // not used
    float speedRun = 4;             // world units per second
    bool isActiveSkill = false;
    int countActiveSkill = 4;  // heals left (healer)
    int countHealing = 0;      // healer phase
    bool isBigBoss = false;
    int bossId = -1;  // BossId value; -1 for ordinary enemies
    std::array<bool, kSummonThresholds> checkActive_zombie{};
    std::array<int, kSummonThresholds> activeSkillHealth_zombie{95, 65, 35, 5};  // percent
    int indexActive = -1;
    bool isImmortal = false;
    bool isSummon = false;
    bool bossHitSpaceStone = false;
    float timeCountStopBoostTakSpd = 0;  // seconds left of the shooter's boost
    int life = 0;  // Setup calls so far: a bullet aimed at an earlier life of a pooled enemy
                   // must not hurt the next one

    void Awake() override;
    void Update() override;

    void Setup(int laneIndex);
    void ChangeState(IState<Enemy>& state);
    void ChangeAnim(Anim anim);
    void ResetAllTriggers();
    // A defender bullet lands (canDamege false: launched after the loss) or a stone strikes.
    void GetHit(float damage, bool canDamege = true, bool isSpaceStone = false);
    // Strikes the wall (the attack animation's blow).
    void Attack();

    // The bookkeeping of a bullet launched at this enemy with `damage`: the predicted health
    // drops, the boss skills react to it, and a target whose predicted health is gone leaves
    // its lane's list. Called by Bullet::Setup.
    void OnBulletLaunched(float damage);
    // Summoner: the first threshold not yet fired that the predicted health has reached, or -1.
    bool CheckBossZombie();
    void Healing(float _health);
    void IncreaseAtkSpd();

    BossId boss() const { return static_cast<BossId>(bossId); }
    // The animation speed of the mode: the game speed, slowed by snow.
    void ApplyAnimSpeed();

  private:
    void SummonMinions();
    void TweenHealthBar();
    Routine RiseAndWalk(float seconds);

    Tween barTween_;
};

}  // namespace legion

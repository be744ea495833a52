// Soldier_challenge: a defender on a frontline spot. It searches the nearest enemies of the
// lanes (the first two of each lane list only), prefers its own and the neighbouring lanes, and
// shoots homing bullets by the events of its looping attack animation, with critical hits and
// the extra shot of the double-shot upgrade.
//
//     Soldier_challenge* s = ...;                 // made from a melee or ranged template
//     spot->SetSoldier(s, SoldierType::Range);    // stands there, enters find-enemy
//
// Distances are in world units; the search runs once a second while idle and once per shot
// while attacking.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/data/game_save.h"
#include "game/defense/defense_state.h"

namespace legion {

class Bullet;
class Enemy;
class Soldier_challenge;

class Soldier_findEnemyState : public IState<Soldier_challenge> {
  public:
    float timeCount = 0;  // seconds since the last search
    void OnEnter(Soldier_challenge& s) override;
    void OnExecute(Soldier_challenge& s) override;
    void OnExit(Soldier_challenge&) override {}
};

class Soldier_AttackState : public IState<Soldier_challenge> {
  public:
    void OnEnter(Soldier_challenge& s) override;
    void OnExecute(Soldier_challenge&) override {}
    void OnExit(Soldier_challenge&) override {}
};

class Soldier_idleState : public IState<Soldier_challenge> {
  public:
    void OnEnter(Soldier_challenge& s) override;
    void OnExecute(Soldier_challenge&) override {}
    void OnExit(Soldier_challenge&) override {}
};

class Soldier_winState : public IState<Soldier_challenge> {
  public:
    void OnEnter(Soldier_challenge& s) override;
    void OnExecute(Soldier_challenge&) override {}
    void OnExit(Soldier_challenge&) override {}
};

class Soldier_challenge : public Component {
  public:
    static constexpr float kLaneNearSlack = 15;  // world units a lane-near target may be farther
    static constexpr float kCritFactor = 1.5f;

    int id = 0;  // defender kind: soldier level − 1; bullet pool tag
    Weak<Bullet> bullet;
    int damage = 1;
    int laneIndex = 0;
    bool canDoubleShot = false;
    SoldierType soldierType = SoldierType::Melee;
    Weak<GameObject> fx_PowerUp;
    Transform* _transform = nullptr;
    Weak<Animator> _animator;
    IState<Soldier_challenge>* currentState = nullptr;
    Soldier_AttackState soldier_AttackState;
    Soldier_findEnemyState soldier_findEnemyState;
    Soldier_idleState soldier_idleState;
    Soldier_winState soldier_winState;
    Anim currentAnim = Anim::die;
    float minDis = 0, dis = 0;
    Weak<Enemy> closestEnemy;
    float minDis2 = 0;
    Weak<Enemy> closestEnemy2;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ChangeState(IState<Soldier_challenge>& state);
    void ChangeAnim(Anim anim);
    void SetAtkSpeed();
    bool FindClosestEnemy();
    void FindFollowLine(int line);
    void LookAtEnemy();
    void Attack(bool canDouble = true);
    // Turns to rotation (0, y, 0) in `seconds`.
    void TurnTo(float y, float seconds);

  private:
    // The nearest of the first two enemies of every lane but `skipLane`, below the range.
    Enemy* NearestOutsideLane(int skipLane) const;
    void Launch(Enemy& target, Vector3 from, float damage, bool crit);

    Tween turn_;
};

// The relay of the attack animation's events on the defender's model.
class AttackEventAnim_soldier : public Component, public AnimationEventReceiver {
  public:
    Weak<Soldier_challenge> soldier;

    void OnAnimationEvent(const std::string& name) override;
    void OnAttack();
    void OnAttackEnd();
    void LookAtEnemy();
};

}  // namespace legion

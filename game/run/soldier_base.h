// SoldierBase: one soldier of the main scene, friend or enemy, in every phase — waiting on the
// road, running in the crowd, standing on the arena grid, fighting, dying and celebrating. Its
// behaviour is the state machine of soldier_states.h; this class holds the unit's data, relays
// physics contacts and the frame to the current state, and does the jumps, damage and the reset
// of a pooled unit.
//
//     soldier->SwitchState(soldier->runState);   // its EnterState runs at once
//     soldier->BeAttack(12);                       // ignored once dead
//
// Object layout (soldier_prefab.cpp): the root carries the unit, its kinematic body and its
// capsule; the "Model" child the animator, the animation-event relay and the look; "Weapon" is a
// child of the model.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"
#include "game/data/game_save.h"
#include "game/run/soldier_states.h"

namespace legion {

class Animator;
class CapsuleCollider;
class Collider;
class HealthBar;
class Rigidbody;
class SoldierAnimEvent;
class SoldierModel;
class WorldText;
struct Collision;

enum class SoldierState {
    Normal = 0,
    Run = 1,
    Merge = 2,
    Fight = 3,
    DieBattle = 4,
    DieRun = 5,
    Lock = 6,
    victory = 7
};
enum class SoldierDieType { Trap = 0, Fall = 1, Disappear = 2 };

const char* SoldierStateName(SoldierState state);

// A cell of the arena grid, x then y.
struct GridCell {
    int x = 0, y = 0;
    bool operator==(const GridCell&) const = default;
};

class SoldierBase : public Component {
  public:
    std::string Icon;  // portrait image of the roster screens
    SoldierType type = SoldierType::Melee;
    int level = 1;
    int maxHealth = 100, health = 100, damage = 10;
    float moveSpdMelee = 3.5f;       // battle walking speed, world units per second
    float rangeAttack_Melee = 1.2f;  // melee reach, world units
    float v_ProjectTile = 12;        // projectile speed, world units per second
    float intervalAttack = 0.75f;    // seconds of game time between attacks
    int x = 0, y = 0;                // grid cell on the arena
    bool isEnemy = false;
    bool isAlive = true;
    bool isAttackAnim = false;
    bool isSpawn = false;  // made by the crowd's spawner: starts running
    // The physics step count when the crowd's spawner last placed it (see Player::IsPlaceFree).
    std::uint64_t placedAtStep = UINT64_MAX;
    float currentTimeAttack = 0;
    float radius = 0.3f;      // editor drawing only
    bool isOnPool = false;    // made by the soldier pool, which takes it back
    AnimationCurve easeJump;  // shape of every vertical move of the jumps
    SoldierState stateE = SoldierState::Normal;
    SoldierDieType dieType = SoldierDieType::Trap;

    Weak<CapsuleCollider> col;
    Weak<Rigidbody> rb;
    Weak<Animator> anim;
    Weak<GameObject> fTrans;  // the follow target of the battle navigation
    Weak<GameObject> hitPos, spawnPos, spawnPos1;
    Weak<GameObject> obj_weapon;
    Weak<SoldierBase> targetAttack;
    GridCell coordinateNearestInMatrix;
    Weak<HealthBar> healthBarEnemy, healthBarPlayer, healthBar;
    Weak<SoldierAnimEvent> animEvent;
    Weak<GameObject> obj_horn;
    Weak<SoldierModel> model;    // the drawn figure (its side's colours, the hit flash)
    Weak<WorldText> levelBadge;  // shown while the unit stands on the arena or fights there

    SoldierBaseState* state = nullptr;  // one of the eight below, never owned elsewhere
    SoldierBase_NormalState normalState;
    SoldierBase_RunState runState;
    SoldierBase_MergeState mergeState;
    SoldierBase_FightState fightState;
    SoldierBase_DieBattleState dieBattleState;
    SoldierBase_DieRunState dieRunState;
    SoldierBase_LockState lockState;
    SoldierBase_VictoryState victoryState;

    // `next` becomes current, then its EnterState runs. The level badge shows in the merge and
    // fight states only, on its side's plate.
    void SwitchState(SoldierBaseState& next);

    // A pooled unit reused on the arena: alive, full health and bars, no stale trigger.
    void InitFromPool();
    // Ignored when dead. A lethal hit leaves health at exactly 0, enters the battle's death state
    // and plays the death sound once.
    void BeAttack(int damage);

    // From the standing height h0 up 3 in 0.4 s and back in 0.6 s.
    void Jump();
    // Up to landingPosY + 3 in 0.5 s, then down onto landingPosY + 0.4 in 0.2 s.
    void JumpUp(float landingPosY);
    // Up 3 from where it is in 0.2 s, then down to landingPosY in 0.5 s.
    void JumpDown(float landingPosY);
    void ResetAllTriggerAnim();
    // Fires an animation trigger, when the unit has an animator.
    void SetAnimTrigger(const char* trigger);

    // The battle's operations, relayed from the animation events (soldier_attack.cpp):
    // a strike or a shot at targetAttack, the twin shot, and the trigger of an attack.
    virtual void OnAttack();
    virtual void OnAttackRange2();
    void Attack();

    // Physics back to a crowd soldier's: kinematic, frozen, solid, enabled, on the soldier layer
    // (a pooled unit may come back from a fall or from the arena).
    void ResetRunBody();
    void SetWeaponVisible(bool visible);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

  private:
    void StartJump(float upTo, float upSeconds, float downTo, float downSeconds);

    Tween jump_;           // the running jump, if any
    float jumpBaseY_ = 0;  // the height a plain Jump returns to while one is running
};

}  // namespace legion

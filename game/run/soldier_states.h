// The state frame of a main-scene soldier and its eight states. Every operation receives the unit
// it acts on; each unit has its own state objects, and only the fight state keeps a little data
// of its own. The run states (Normal, Run, DieRun, Lock) and the grid's Merge state live here;
// the battle's states (Fight, DieBattle, Victory) are in soldier_battle_states.cpp.
#pragma once

#include "engine/tween/tween.h"

namespace legion {

class Collider;
class SoldierBase;
struct Collision;

class SoldierBaseState {
  public:
    virtual ~SoldierBaseState() = default;

    virtual void EnterState(SoldierBase& /*s*/) {}
    virtual void UpdateState(SoldierBase& /*s*/) {}
    virtual void OnCollisionEnterState(SoldierBase& /*s*/, const Collision& /*other*/) {}
    virtual void OnCollisionStayState(SoldierBase& /*s*/, const Collision& /*other*/) {}
    virtual void OnCollisionExitState(SoldierBase& /*s*/, const Collision& /*other*/) {}
    virtual void OnTriggerEnterState(SoldierBase& /*s*/, Collider& /*other*/) {}
};

// Standing still: a soldier waiting on the road (unarmed) or one not yet running.
class SoldierBase_NormalState : public SoldierBaseState {
  public:
    void EnterState(SoldierBase& s) override;
};

// Running in the crowd: reacts to what it touches (soldier_run_state.cpp).
class SoldierBase_RunState : public SoldierBaseState {
  public:
    void EnterState(SoldierBase& s) override;
    void OnCollisionEnterState(SoldierBase& s, const Collision& other) override;
    void OnTriggerEnterState(SoldierBase& s, Collider& other) override;
};

// Killed on the road: removed from the crowd, then gone (trap, explosion, gate) or falling.
class SoldierBase_DieRunState : public SoldierBaseState {
  public:
    void EnterState(SoldierBase& s) override;
};

// The run is over: stands still and ignores contacts until the grid takes it.
class SoldierBase_LockState : public SoldierBaseState {
  public:
    void EnterState(SoldierBase& s) override;
};

// Standing on the arena grid.
class SoldierBase_MergeState : public SoldierBaseState {
  public:
    void EnterState(SoldierBase& s) override;
};

// The battle's states (soldier_battle_states.cpp).
// Fighting: picks the nearest living opponent, walks up to it (melee) and attacks.
class SoldierBase_FightState : public SoldierBaseState {
  public:
    bool isPlayAnimRun = false;  // the run animation has been started
    Tween lookAt;                // the running turn towards the target
    void EnterState(SoldierBase& s) override;
    void UpdateState(SoldierBase& s) override;
};
// Fallen in battle: lies down, stops its agent, and lets the arena decide the battle.
class SoldierBase_DieBattleState : public SoldierBaseState {
  public:
    void EnterState(SoldierBase& s) override;
};
// Its side won: cheers, turning to face the camera.
class SoldierBase_VictoryState : public SoldierBaseState {
  public:
    void EnterState(SoldierBase& s) override;
    void UpdateState(SoldierBase& s) override;
};

}  // namespace legion

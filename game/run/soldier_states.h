// The state frame of a main-scene soldier and its eight states. A state object holds no data:
// every operation receives the unit it acts on, so one set of states per unit costs nothing but
// its v-tables. The run states (Normal, Run, DieRun, Lock) and the grid's Merge state live here;
// the battle's states (Fight, DieBattle, Victory) come with the battle code and do nothing yet.
#pragma once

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

// The battle's states; their behaviour belongs to the battle.
class SoldierBase_FightState : public SoldierBaseState {};
class SoldierBase_DieBattleState : public SoldierBaseState {};
class SoldierBase_VictoryState : public SoldierBaseState {};

}  // namespace legion

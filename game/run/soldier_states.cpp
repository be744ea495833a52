// The run's simple states and the grid's Merge state. The Run state is in soldier_run_state.cpp.
#include "game/run/soldier_states.h"

#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/rigidbody.h"
#include "engine/tween/tween_manager.h"
#include "game/run/player.h"
#include "game/run/pool_soldier.h"
#include "game/run/run_fx.h"
#include "game/run/soldier.h"

namespace legion {

// Only a Soldier not yet captured loses its weapon here; other units keep whatever visibility they
// had. Entering the Run state shows it again.
void SoldierBase_NormalState::EnterState(SoldierBase& s) {
    s.ResetAllTriggerAnim();
    s.SetAnimTrigger("Idle");
    s.stateE = SoldierState::Normal;
    // Soldiers waiting on the road stand unarmed.
    if (auto* soldier = dynamic_cast<Soldier*>(&s); soldier && !soldier->isCapture)
        s.SetWeaponVisible(false);
}

void SoldierBase_DieRunState::EnterState(SoldierBase& s) {
    // A TNT blast skips units already marked DieRun, so this mark keeps a second barrel from
    // killing the same soldier again.
    s.stateE = SoldierState::DieRun;
    s.transform().SetParent(nullptr);
    Player* player = Player::TryGet();
    if (player)
        player->RemoveFromCrowd(s);
    if (s.dieType == SoldierDieType::Fall) {
        // It drops through the road and keeps falling: nothing deactivates it.
        if (Rigidbody* body = s.rb.Get()) {
            // The body must stop being kinematic and lose its constraints before the push can move
            // it. VelocityChange makes the 50 a downward speed, independent of mass.
            body->SetKinematic(false);
            body->SetConstraints(BodyConstraints::None);
            body->AddForce(Vector3::Down() * 50, ForceMode::VelocityChange);
            body->drag = 0;
        }
        if (CapsuleCollider* c = s.col.Get())
            c->SetTrigger(true);
    } else {
        // The effect takes its position from the soldier, so it is spawned before the release.
        SpawnRunFx(RunFx::DieOnRoad, s.transform().position(), {0, 0.2f, 0});
        ReleaseSoldier(s);
    }
    // Comes after RemoveFromCrowd, so the check no longer counts this soldier.
    if (player)
        player->CheckCrowdEmpty();
}

// Contacts are ignored because this state leaves the base class's empty handlers in place; the
// collider itself is not touched.
void SoldierBase_LockState::EnterState(SoldierBase& s) {
    s.stateE = SoldierState::Lock;
    s.ResetAllTriggerAnim();
    s.SetAnimTrigger("Idle");
}

void SoldierBase_MergeState::EnterState(SoldierBase& s) {
    s.stateE = SoldierState::Merge;
    if (CapsuleCollider* c = s.col.Get())
        c->SetEnabled(false);
    s.ResetAllTriggerAnim();
    s.SetAnimTrigger("Idle");
}

}  // namespace legion

/*
 * Runs a pair of barrels whose armed state is simply whether their trigger collider is enabled.
 * Showing the barrels and enabling the trigger go together, and Explode undoes both before it
 * looks for victims around each barrel's position. Victims die through their own dieRunState,
 * which takes them out of the crowd.
 */
#include "game/run/tnt.h"

#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/physics_module.h"
#include "game/core/particle_effect.h"
#include "game/data/run_rules.h"
#include "game/run/run_layers.h"
#include "game/run/soldier_base.h"

namespace legion {

namespace {
void SetShown(const Weak<GameObject>& barrel, bool shown) {
    if (GameObject* b = barrel.Get())
        b->SetActive(shown);
}
}  // namespace

void TNT::ApplyHidden() {
    SetShown(tnt_l, !isHide);
    SetShown(tnt_r, !isHide);
    if (BoxCollider* c = colTrap.Get())
        c->SetEnabled(!isHide);
}

// Leaves isHide as it was, so a later ApplyHidden would hide barrels that started hidden.
void TNT::Active() {
    SetShown(tnt_l, true);
    SetShown(tnt_r, true);
    if (BoxCollider* c = colTrap.Get())
        c->SetEnabled(true);
}

bool TNT::IsArmed() const {
    BoxCollider* c = colTrap.Get();
    return c && c->enabled();
}

// Does not test IsArmed itself; the caller does. Disabling the trigger first makes that test fail
// for other soldiers touching it in the same physics step.
void TNT::Explode() {
    if (BoxCollider* c = colTrap.Get())
        c->SetEnabled(false);
    for (float side : {-run_rules::kTntBarrelX, run_rules::kTntBarrelX}) {
        // Without an effect prefab only the visuals are skipped; the blast still happens.
        if (!fxExplode)
            break;
        if (GameObject* fx = Instantiate(fxExplode, &transform())) {
            fx->transform().SetLocalPosition({side, 0.7f, 0});
            fx->transform().SetLocalScale(Vector3::One() * 0.73f);
            if (auto* burst = fx->GetComponent<ParticleEffect>())
                burst->Play();
            GameObject::Destroy(fx, 2.0f);
        }
    }
    // Where the barrels stand, read before they are hidden.
    Vector3 left = tnt_l ? tnt_l->transform().position()
                         : transform().TransformPoint({-run_rules::kTntBarrelX, 0, 0});
    // If a barrel object is gone, its usual spot in this object's own space serves as the blast
    // centre.
    Vector3 right = tnt_r ? tnt_r->transform().position()
                          : transform().TransformPoint({run_rules::kTntBarrelX, 0, 0});
    SetShown(tnt_l, false);
    SetShown(tnt_r, false);
    BlastAround(left);
    BlastAround(right);
}

void TNT::BlastAround(Vector3 center) {
    PhysicsModule* physics = PhysicsModule::Current();
    if (!physics)
        return;
    // Results go into the fixed 256-entry member array, so a blast allocates no list of its own.
    int n = physics->OverlapSphere(center, radius, AllLayers, hits_);
    for (int i = 0; i < n; ++i) {
        Collider* c = hits_[static_cast<std::size_t>(i)];
        if (!c || !c->gameObject().CompareTag(RunTag::Soldier))
            continue;
        SoldierBase* unit = c->gameObject().GetComponentInParent<SoldierBase>();
        // Both barrels may reach one soldier; it dies once.
        if (!unit || unit->stateE == SoldierState::DieRun ||
            !unit->gameObject().activeInHierarchy())
            continue;
        // Set before the switch because the state's EnterState reads it: any type but Fall plays
        // the death effect and releases the soldier at once.
        unit->dieType = SoldierDieType::Disappear;
        unit->SwitchState(unit->dieRunState);
    }
}

}  // namespace legion

// The Run state: a crowd soldier on the road, reacting to what it touches by the other object's
// tag. Several soldiers often enter the same trigger in one physics step, and the step's messages
// are all delivered even after the first one switched the trigger off; so every one-shot object
// (a gate pair, a kamikaze, an explosive, a key) is checked for being still live before it acts,
// which is what makes it act once however many soldiers touch it.
#include <cmath>
#include <string>

#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/collision.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "game/core/main_screen.h"
#include "game/core/sound_manager.h"
#include "game/run/linh_cam_tu.h"
#include "game/run/multi_gate.h"
#include "game/run/player.h"
#include "game/run/run_fx.h"
#include "game/run/run_layers.h"
#include "game/run/soldier.h"
#include "game/run/tnt.h"
#include "game/run/trigger_active_trap.h"

namespace legion {

namespace {

template <class T>
T* FindOn(GameObject& go) {
    if (T* t = go.GetComponent<T>())
        return t;
    return go.GetComponentInParent<T>();
}

void TakeGate(GameObject& gateObject) {
    MultiGate* gate = FindOn<MultiGate>(gateObject);
    if (!gate || !gate->IsOpen())
        return;
    Log("Gate");
    gate->OffGate();
    Player* player = Player::TryGet();
    if (!player)
        return;
    if (gate->value > 0) {
        player->SpawnSoldier(gate->value);
        SoundManager::Play(SoundEffect::NewSoldier);
    } else if (gate->value < 0) {
        int before = player->CrowdCount();
        player->RemoveSoldier(-gate->value);
        Log("Remove " + std::to_string(before - player->CrowdCount()) + " soldier");
        SoundManager::Play(SoundEffect::Death);
    }
}

// The kamikaze runs into the first crowd soldier that touches it; both vanish.
void MeetKamikaze(SoldierBase& s, Collider& kamikaze) {
    if (!kamikaze.enabled())
        return;  // it has already taken its soldier
    Log("Linh cam tu");
    kamikaze.SetEnabled(false);
    if (Collider* own = s.col.Get())
        own->SetEnabled(false);
    s.transform().SetParent(nullptr);
    Player* player = Player::TryGet();
    if (player)
        player->RemoveFromCrowd(s);

    Vector3 from = s.transform().position();
    Vector3 to = kamikaze.transform().position();
    Vector3 flat(to.x - from.x, 0, to.z - from.z);
    TweenManager& tweens = TweenManager::Current();
    // It turns to face the kamikaze it runs into.
    if (flat.SqrMagnitude() > 1e-6f)
        tweens.RotateQuaternion(s.transform(), Quaternion::LookRotation(flat), 0.1f);
    Weak<GameObject> other = &kamikaze.gameObject();
    SoldierBase* unit = &s;  // the move watches the unit: the call never outlives it
    tweens.Move(s.transform(), Vector3::Lerp(from, to, 0.9f), 0.6f)
        .SetEase(Ease::Linear)
        .OnComplete([unit, other] {
            if (GameObject* k = other.Get())
                k->SetActive(false);
            SpawnRunFx(RunFx::DieOnRoad, unit->transform().position(), {0, 0.2f, 0});
            SoundManager::Play(SoundEffect::Death);
            ReleaseSoldier(*unit);
        });
    if (player)
        player->CheckCrowdEmpty();
}

void TakeKey(GameObject& key) {
    if (!key.activeSelf())
        return;
    if (MainScreen* form = MainScreen::TryGet())
        form->CollectKey();
    key.SetActive(false);
    SpawnRunFx(RunFx::CollectKeyFX, key.transform().position(), {});
    SoundManager::Play(SoundEffect::KeyAndChest);
}

}  // namespace

void SoldierBase_RunState::EnterState(SoldierBase& s) {
    s.stateE = SoldierState::Run;
    s.ResetAllTriggerAnim();
    s.SetAnimTrigger("Run");
    float yaw = s.transform().localEulerAngles().y;
    if (std::fabs(yaw) > 0.01f && std::fabs(yaw - 360.0f) > 0.01f)
        TweenManager::Current()
            .RotateLocal(s.transform(), Vector3::Zero(), 0.25f)
            .SetEase(Ease::Linear);
    s.SetWeaponVisible(true);
}

void SoldierBase_RunState::OnCollisionEnterState(SoldierBase& s, const Collision& other) {
    if (!other.gameObject || !other.gameObject->CompareTag(RunTag::Soldier))
        return;
    auto* waiting = other.gameObject->GetComponent<Soldier>();
    if (!waiting || waiting == &s || waiting->isCapture)
        return;
    if (Player* player = Player::TryGet())
        player->JoinCrowd(*waiting);
}

void SoldierBase_RunState::OnTriggerEnterState(SoldierBase& s, Collider& other) {
    GameObject& go = other.gameObject();
    if (go.CompareTag(RunTag::Trap)) {
        s.dieType = SoldierDieType::Trap;
        s.SwitchState(s.dieRunState);
        SoundManager::Play(SoundEffect::Death);
    } else if (go.CompareTag(RunTag::Fall)) {
        s.dieType = SoldierDieType::Fall;
        s.SwitchState(s.dieRunState);
        SoundManager::Play(SoundEffect::Death);
    } else if (go.CompareTag(RunTag::Gate)) {
        TakeGate(go);
    } else if (go.CompareTag(RunTag::Linh_Cam_Tu)) {
        MeetKamikaze(s, other);
    } else if (go.CompareTag(RunTag::Be_Nhay_Cao)) {
        s.Jump();
        SoundManager::Play(SoundEffect::Jump);
    } else if (go.CompareTag(RunTag::TNT)) {
        if (TNT* tnt = FindOn<TNT>(go); tnt && tnt->IsArmed())
            tnt->Explode();
    } else if (go.CompareTag(RunTag::TriggerActiveHideTrap)) {
        if (auto* sw = FindOn<TriggerActiveTrap>(go))
            if (HideTrapBase* trap = sw->Trap.Get())
                trap->Active();
    } else if (go.CompareTag(RunTag::TriggerJumpHigh)) {
        if (auto* sw = FindOn<TriggerActiveTrap>(go))
            if (GameObject* ground = sw->ground.Get())
                s.JumpUp(ground->transform().position().y);
    } else if (go.CompareTag(RunTag::TriggerJumpDown)) {
        s.JumpDown(Player::kStandHeight);
    } else if (go.CompareTag(RunTag::Key)) {
        TakeKey(go);
    }
    if (Player* player = Player::TryGet())
        player->UpdateAmountSoldier();
}

}  // namespace legion

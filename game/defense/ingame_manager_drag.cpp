// Dragging defenders between spots: press on a spot to pick its defender up (it stops and
// idles), move it over the field, release on another spot to put it there (swapping with the
// defender already there) or anywhere else to send it back.
#include "engine/input/input.h"
#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/physics_module.h"
#include "engine/ui/event_system.h"
#include "game/core/cachee.h"
#include "game/core/main_camera.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/soldier_challenge.h"
#include "game/defense/spot.h"

namespace legion {

namespace {
// The same reach serves the spot ray in RaySpot and the field ray in DragInput.
constexpr float kRayLength = 100;   // world units
constexpr float kTowardCamera = 3;  // a dragged defender floats this far in front of the field
}  // namespace

// Once the match is lost no drag input is read, so a defender held at that moment is no longer
// moved or released from here.
void IngameManager_challenge::Update() {
    if (isLoseGame)
        return;
    DragInput();
}

// Clears the result first, so a missing camera, missing physics or a ray that meets nothing leaves
// null as well as returning false. DragInput relies on that null when it ignores the return value
// on release.
bool IngameManager_challenge::RaySpot(Spot*& spot) {
    spot = nullptr;
    MainCamera* cam = mainCamera ? mainCamera.Get() : MainCamera::main();
    PhysicsModule* physics = PhysicsModule::Current();
    if (!cam || !physics)
        return false;
    Ray ray = cam->camera().ScreenPointToRay(Input::mousePosition());
    Collider* collider = nullptr;
    if (!physics->Raycast(ray.origin, ray.direction, kRayLength, layerSpot, hits_[0], &collider,
                          TriggerQuery::Collide) ||
        !collider)
        return false;
    spot = Cachee::GetSpot(&collider->transform());
    return spot != nullptr;
}

void IngameManager_challenge::DragInput() {
    if (Input::GetMouseButtonDown(0)) {
        EventSystem* ui = EventSystem::Current();
        // A press over the UI must not also pick up a defender behind it.
        if (ui && ui->IsPointerOverGameObject())
            return;
        Spot* hit = nullptr;
        if (RaySpot(hit)) {
            selectedSpot = hit;
            // An empty spot gives a null defender here; the spot is still remembered until the
            // release clears it.
            selectedSoldier = hit->soldier;
            if (Soldier_challenge* s = selectedSoldier.Get()) {
                s->ChangeState(s->soldier_idleState);
                if (GameObject* fx = s->fx_PowerUp.Get())
                    fx->SetActive(false);
            }
        }
    }
    Soldier_challenge* dragged = selectedSoldier.Get();
    if (Input::GetMouseButtonUp(0) && dragged) {
        Spot* from = selectedSpot.Get();
        Spot* hit = nullptr;
        RaySpot(hit);
        // The drop defaults to the starting spot, so a release over nothing or over the same spot
        // sends the defender back.
        Spot* target = from;
        if (hit && hit != from) {
            if (Soldier_challenge* other = hit->soldier.Get()) {
                // The other defender moves into the starting spot before the dragged one takes its
                // place; the reverse order would lose the reference to it.
                if (from)
                    from->SetSoldier(other, other->soldierType);
            } else if (from) {
                // Without this the old spot would still hold the defender that now stands on the
                // new one.
                from->soldier.Reset();
            }
            target = hit;
        }
        newSpot = target;
        if (target)
            target->SetSoldier(dragged, dragged->soldierType);
        selectedSoldier.Reset();
        selectedSpot.Reset();
        return;
    }
    if (Input::GetMouseButtonUp(0)) {
        selectedSoldier.Reset();
        selectedSpot.Reset();
    }
    if (!dragged || !Input::GetMouseButton(0))
        return;
    MainCamera* cam = mainCamera ? mainCamera.Get() : MainCamera::main();
    PhysicsModule* physics = PhysicsModule::Current();
    if (!cam || !physics)
        return;
    Ray ray = cam->camera().ScreenPointToRay(Input::mousePosition());
    if (physics->Raycast(ray.origin, ray.direction, kRayLength, layerPlane, hits_[0], nullptr,
                         TriggerQuery::Collide)) {
        // The step runs along the line to the camera, so the defender stays under the pointer:
        // with the camera 10 units from the hit point, it floats 3 units along and 7 from the
        // camera.
        Vector3 toCamera = (cam->transform().position() - hits_[0].point).Normalized();
        dragged->transform().SetPosition(hits_[0].point + toCamera * kTowardCamera);
    }
}

}  // namespace legion

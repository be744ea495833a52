/*
 * Turns pointer drags and arrow keys into sideways shifts of the crowd's container. Update drops
 * out while steering is not allowed; otherwise it measures the pointer's movement since the last
 * frame, or makes up an equivalent one from the keys, and passes it to Steer. Steer finds the
 * outermost soldiers, checks the step against the road's limits and moves the container.
 */
#include "game/run/controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/core/scene_shell.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/soldier_base.h"

namespace legion {

bool Controller::RunSteeringAllowed() const {
    SceneShell* sc = SceneShell::TryGet();
    LevelManager* lm = LevelManager::TryGet();
    Player* p = player.Get();
    return sc && sc->isStartGame && !sc->isBlockControl && !sc->isLevelBonus && !sc->isBossMode &&
           lm && lm->levelState == LevelState::RunMode && p && p->CrowdCount() > 0;
}

Vector3 Controller::PointerViewport() const {
    Vector2 pixels = Input::mousePosition();
    // A screen size of zero counts as one pixel, which keeps the division defined.
    float w = static_cast<float>(std::max(1, Input::screenWidth()));
    float h = static_cast<float>(std::max(1, Input::screenHeight()));
    return {pixels.x / w, pixels.y / h, 0};
}

void Controller::Update() {
    if (!RunSteeringAllowed()) {
        // Forgetting the hold makes a finger still down when steering resumes start from a new
        // anchor, so movement made meanwhile does not jump the crowd.
        wasHeld_ = false;
        return;
    }
    if (Input::GetMouseButtonDown(0) || (Input::GetMouseButton(0) && !wasHeld_)) {
        startpos = PointerViewport();
        wasHeld_ = true;
    }
    if (Input::GetMouseButton(0)) {
        currentpos = PointerViewport();
        diff = currentpos - startpos;
        Steer(diff.x);
        startpos = currentpos;
    } else {
        wasHeld_ = false;
        // Both arrows together cancel out to 0.
        float keys = (Input::GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f) -
                     (Input::GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f);
        if (keys != 0)
            Steer(keys * kKeySteerSpeed * Time::unscaledDeltaTime());
    }
}

bool Controller::Steer(float diffX) {
    Player* p = player.Get();
    if (!p || p->CrowdCount() == 0)
        return false;
    GameObject* container = p->containerArmy.Get();
    if (!container)
        return false;
    // Sorting by x puts the outermost soldiers at the two ends of the list, where l and r are
    // taken.
    p->SortBaseSoldiersX();
    l = p->baseSoldiers.front();
    r = p->baseSoldiers.back();
    float s = diffX * swipeIntense * Time::smoothDeltaTime();
    moveQ = {s, 0, 0};
    SoldierBase* left = l.Get();
    SoldierBase* right = r.Get();
    if (!left || !right || diffX == 0)
        return false;
    const Transform& frame = p->transform();
    // Measured in the player's frame, so the limits stay across the road when it turns.
    float L = frame.InverseTransformPoint(left->transform().position()).x;
    float R = frame.InverseTransformPoint(right->transform().position()).x;
    // Only the side being moved towards is tested, so a crowd already past one limit can still
    // steer back. A left soldier 0.1 short of its limit blocks a step of 0.15 but lets one of 0.05
    // through.
    bool cancel = (diffX < 0 && (std::fabs(L + kSteerLimit) < std::fabs(s) || L <= -kSteerLimit)) ||
                  (diffX > 0 && (std::fabs(s) > std::fabs(R - kSteerLimit) || R >= kSteerLimit));
    if (cancel) {
        moveQ = Vector3::Zero();
        return false;
    }
    Transform& t = container->transform();
    t.SetLocalPosition(t.localPosition() + moveQ);
    return true;
}

}  // namespace legion

/*
 * Swings a collapsing road's two halves level and swaps its fall zones, using short linear tweens.
 * Active may be called repeatedly: Flatten skips a half that is already level, and setting the
 * same zones on or off again changes nothing.
 */
#include "game/run/duong_cut.h"

#include <cmath>

#include "engine/tween/tween_manager.h"

namespace legion {

namespace {
void Flatten(const Weak<GameObject>& half) {
    GameObject* go = half.Get();
    if (!go)
        return;
    Vector3 angles = go->transform().localEulerAngles();
    if (std::fabs(angles.x) < 0.01f)
        return;  // already flat: every soldier passing the switch reveals it again
    // Only x is cleared; the half keeps its other two angles.
    angles.x = 0;
    TweenManager::Current().RotateLocal(go->transform(), angles, 0.2f).SetEase(Ease::Linear);
}

void SetShown(const Weak<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get())
        g->SetActive(shown);
}
}  // namespace

void Duong_Cut::Active() {
    Flatten(road_top);
    Flatten(road_down);
    // The full-width zone goes off at once, without waiting for the 0.2 second swing.
    SetShown(triggerFall_All, false);
    SetShown(triggerFall_l, true);
    SetShown(triggerFall_r, true);
}

void Duong_Cut::Test() {
    if (GameObject* go = road_down.Get()) {
        Vector3 angles = go->transform().localEulerAngles();
        angles.x = 180;
        TweenManager::Current()
            .RotateLocal(go->transform(), angles, 0.2f, RotateMode::Beyond360)
            .SetEase(Ease::Linear);
    }
}

}  // namespace legion

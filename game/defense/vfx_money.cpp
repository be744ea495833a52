/*
 * Plays a burst of coins on each enable: the children are reset, then Play shows the coins one by
 * one, waits, sends them one by one to the coin icon and returns the object to its pool. Hide runs
 * beside the flight and swaps each coin's model for its sparkle. The two routines exchange no
 * signal; equal gaps and the constants below keep them in step.
 */
#include "game/defense/vfx_money.h"

#include "engine/input/input.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/core/main_camera.h"
#include "game/defense/defense_pools.h"
#include "game/defense/ingame_manager_challenge.h"

namespace legion {

namespace {
constexpr float kWaitBeforeFly = 1;       // seconds after the last coin showed
// Flight time 0.6 s plus 0.1 s: coin i leaves at 0.1 * i and is hidden at 0.7 + 0.1 * i, just
// after landing. Change it together with kFlySeconds.
constexpr float kHideStart = 0.7f;        // the hiding routine's first wait
// Counted from the gap after the last coin, which leaves the last sparkle about 0.7 s before the
// object is pooled.
constexpr float kReturnAfterLast = 1.3f;  // seconds after the last coin was sent
}  // namespace

void vfx_money::Awake() {
    _transform = &transform();
}

void vfx_money::OnEnable() {
    // Undoes the previous run, which left models off and sparkles on. The two other lists may be
    // shorter than coins.
    for (std::size_t i = 0; i < coins.size(); ++i) {
        if (GameObject* ren = i < coinsRen.size() ? coinsRen[i].Get() : nullptr)
            ren->SetActive(true);
        if (GameObject* c = coins[i].Get())
            c->SetActive(false);
        if (GameObject* fx = i < fxEnds.size() ? fxEnds[i].Get() : nullptr)
            fx->SetActive(false);
    }
    StartCoroutine(Play());
}

Routine vfx_money::Play() {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    for (const Weak<GameObject>& w : coins) {
        if (GameObject* c = w.Get()) {
            float x = m ? m->RandomRange(-1.0f, 1.0f) : 0.0f;
            float z = m ? m->RandomRange(-1.0f, 1.0f) : 0.0f;
            c->transform().SetLocalPosition({x, 0.5f, z});
            c->SetActive(true);
        }
        co_await WaitForSeconds(kGap);
    }
    co_await WaitForSeconds(kWaitBeforeFly);
    // Started without being awaited, so its clock runs alongside the flight loop.
    StartCoroutine(Hide());
    // The coin icon's place, 20 units in front of the camera.
    Vector3 target = _transform->position() + Vector3::Up() * 10;
    MainCamera* cam = MainCamera::main();
    if (m && m->tran_imgCoin && cam) {
        Vector2 reference = m->tran_imgCoin.Get()->position();
        Vector2 pixels = Input::screen().ReferenceToPixels(reference);
        target = cam->camera().ScreenToWorldPoint({pixels.x, pixels.y, kTargetDepth});
    }
    TweenManager& tm = TweenManager::Current();
    for (const Weak<GameObject>& w : coins) {
        if (GameObject* c = w.Get()) {
            // Linear x and z with an accelerating y bend the path: the coin drifts sideways first
            // and climbs late.
            tm.MoveX(c->transform(), target.x, kFlySeconds).SetEase(Ease::Linear);
            tm.MoveZ(c->transform(), target.z, kFlySeconds).SetEase(Ease::Linear);
            tm.MoveY(c->transform(), target.y, kFlySeconds).SetEase(Ease::InQuad);
        }
        co_await WaitForSeconds(kGap);
    }
    co_await WaitForSeconds(kReturnAfterLast);
    if (VFXgold_ObjectPooling* pool = VFXgold_ObjectPooling::ins())
        pool->EnQueueObj(0, this);
}

Routine vfx_money::Hide() {
    co_await WaitForSeconds(kHideStart);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        if (GameObject* fx = i < fxEnds.size() ? fxEnds[i].Get() : nullptr)
            fx->SetActive(true);
        if (GameObject* ren = i < coinsRen.size() ? coinsRen[i].Get() : nullptr)
            ren->SetActive(false);
        co_await WaitForSeconds(kGap);
    }
}

}  // namespace legion

/*
 * Keeps the wall's hit points and what the player sees of them. Setup refills from maxHealth, so
 * the maximum has to be set before it is called. GetHit shows the blow, subtracts the damage, then
 * brings bar and text up to date. At zero it raises isDie and reports the loss, and further hits
 * are ignored until Setup runs again.
 */
#include "game/defense/wall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "game/defense/defense_pools.h"
#include "game/defense/ingame_manager_challenge.h"

namespace legion {

namespace {
constexpr float kHitEffectY = 2.31f;  // world y of the hit effects on the wall's face
constexpr int kHitEffects = 5;
constexpr float kBarSeconds = 0.2f;

std::string Plain(float v) {
    return std::to_string(static_cast<long long>(std::llround(v)));
}

// "health/max" into `out` (at least 48 bytes), returning its length: hits come every frame in a
// busy wave, so the text is written in place instead of built.
int WriteHealth(char* out, std::size_t size, float h, float top) {
    // Rounding up keeps a barely standing wall from reading 0: 0.2 left shows as 1.
    const long long left = static_cast<long long>(std::ceil(std::max(h, 0.0f)));
    const long long whole = std::llround(top);
    int n = std::snprintf(out, size, "%lld/%lld", left, whole);
    // snprintf returns the length it wanted, which can exceed the buffer, so it is capped at what
    // was written.
    return n < 0 ? 0 : std::min(n, static_cast<int>(size) - 1);
}
}  // namespace

void Wall::Awake() {
    ins = this;
}

void Wall::Update() {
    countTimeVibration += Time::deltaTime();
}

std::string Wall::HealthText(float h, float top) {
    return std::to_string(static_cast<long long>(std::ceil(std::max(h, 0.0f)))) + "/" + Plain(top);
}

void Wall::Setup() {
    if (Image* bar = img_wallHealth.Get())
        bar->SetFillAmount(1);
    health = maxHealth;
    isDie = false;
    if (Text* t = txt_wallHealth.Get())
        t->SetText(Plain(health) + "/" + Plain(maxHealth));
}

void Wall::GetHit(float damage, float xSpawnFx) {
    if (isDie)
        return;
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (VFX_ObjectPooling* fx = VFX_ObjectPooling::ins()) {
        int tag = m ? m->RandomRange(0, kHitEffects) : 0;
        if (GameObject* hit = fx->SpawnFromPool(tag))
            hit->transform().SetPosition({xSpawnFx, kHitEffectY, transform().position().z});
    }
    if (countTimeVibration > 0.1f)
        countTimeVibration = 0;
    // 20 direction changes over the 0.2 s shake.
    if (!wallShaking.IsPlaying())
        wallShaking = TweenManager::Current().ShakePosition(
            transform(), 0.2f, 0.1f,
            {.vibrato = 100, .randomness = 90, .snapping = false, .fadeOut = true});
    health -= damage;
    // The old tween is killed so that two never drive the same bar. The new one starts from the
    // fill shown now and ends at the clamped fraction, for example 500 / 2000 = 0.25.
    healthBarTween.Kill();
    if (Image* bar = img_wallHealth.Get())
        healthBarTween = TweenManager::Current().ToProperty(
            *bar, &Image::GetFillAmount, &Image::SetFillAmount,
            maxHealth > 0 ? std::clamp(health / maxHealth, 0.0f, 1.0f) : 0.0f, kBarSeconds);
    if (Text* t = txt_wallHealth.Get()) {
        // Two 64-bit numbers of at most 20 characters, the slash and the terminator need 42 bytes.
        char buf[48];
        t->text.assign(buf,
                       static_cast<std::size_t>(WriteHealth(buf, sizeof buf, health, maxHealth)));
    }
    if (health <= 0) {
        // Set before LoseGame, so a hit arriving during that call returns at the top.
        isDie = true;
        if (m)
            m->LoseGame();
    }
}

}  // namespace legion

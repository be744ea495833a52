#include "game/core/fx_on_spawn.h"

#include "engine/core/time.h"
#include "game/core/particle_effect.h"
#include "game/services/timer.h"

namespace legion {

namespace {
constexpr float kHorizontalSpin = 750.0f;  // degrees per second about local up
constexpr float kVerticalSpin = 250.0f;    // degrees per second about local right
}  // namespace

void FxOnSpawn::OnSpawnObject(Callback OnComplete, float timePlayFx) {
    this->timePlayFx = timePlayFx;
    for (const Weak<ParticleEffect>& fx : fxs)
        if (ParticleEffect* p = fx.Get())
            p->Play();
    const std::uint32_t spawn = ++spawnCount_;
    if (timePlayFx == 0) {
        onComplete_ = nullptr;
        return;
    }
    onComplete_ = std::move(OnComplete);
    // The wait is a routine of this component: deactivating the effect early drops the return.
    Timer::Schedule(this, timePlayFx, [this, spawn] {
        if (spawn != spawnCount_)
            return;
        Callback done = std::move(onComplete_);
        onComplete_ = nullptr;
        if (done)
            done();
        gameObject().SetActive(false);
    });
}

void FxOnSpawn::Update() {
    if (!isBullet) {
        // Authored and fixed: an effect that is no bullet never needs a frame call.
        Component::Update();
        return;
    }
    const float dt = Time::deltaTime();
    if (isHorizontalRotate)
        transform().Rotate({0, kHorizontalSpin * dt, 0});
    else
        transform().Rotate({kVerticalSpin * dt, 0, 0});
}

}  // namespace legion

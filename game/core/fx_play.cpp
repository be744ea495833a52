/*
 * Runs a countdown that Play restarts and Update advances; Pause leaves that clock untouched.
 */
#include "game/core/fx_play.h"

#include "engine/core/time.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_collection.h"

namespace legion {

void FxPlay::Play() {
    for (const Weak<ParticleEffect>& fx : ps)
        if (ParticleEffect* p = fx.Get()) {
            p->gameObject().SetActive(true);
            p->Stop();
            p->Play();
        }
    if (isReturnPool) {
        isReturnTime = true;
        currentTime = 0;
    }
}

void FxPlay::Pause() {
    for (const Weak<ParticleEffect>& fx : ps)
        if (ParticleEffect* p = fx.Get()) {
            p->Stop();
            p->gameObject().SetActive(false);
        }
}

void FxPlay::Update() {
    if (!isReturnTime)
        return;
    // Time is tested before this frame is added: with timeReturn 1.0 and 0.4 s frames, the total
    // reaches 1.2 on the third Update and the return comes on the fourth.
    if (currentTime >= timeReturn) {
        isReturnTime = false;
        if (PoolCollection* pool = PoolCollection::ins())
            pool->ReturnPool(this);
    }
    currentTime += Time::deltaTime();
}

}  // namespace legion

#include "game/core/auto_enqueue_vfx.h"

#include "game/services/timer.h"

namespace legion {

void AutoEnqueue_VFX::OnEnable() {
    // A routine of this component: deactivating the effect first drops the pending return.
    Timer::Schedule(this, timeEnQueue, [this] { Enqueue(); });
}

void AutoEnqueue_VFX::Enqueue() {
    if (IEffectPool* pool = IEffectPool::Current()) {
        pool->EnQueueObj(id, &gameObject());
        return;
    }
    // No effect pool in this scene (it was unloaded, or the effect was placed by hand): the
    // effect still ends, as it would have on its way back.
    gameObject().SetActive(false);
}

}  // namespace legion

// AutoEnqueue_VFX: an effect of the defense scene's effect pool that gives itself back
// `timeEnQueue` seconds of game time after each activation, under its pool index `id`.
//
// The effect pool itself belongs to the defense scene; it takes effects back through
// IEffectPool and publishes itself when it is created:
//
//     class VFX_ObjectPooling : public Component, public IEffectPool {
//         void Awake() override { IEffectPool::Publish(this); ... }
//         void EnQueueObj(int tag, GameObject* objToEnqueue) override;
//     };
#pragma once

#include <concepts>

#include "engine/core/game_object.h"

namespace legion {

class IEffectPool {
  public:
    virtual ~IEffectPool() = default;
    // Puts the object at the end of the queue of `tag` and deactivates it.
    virtual void EnQueueObj(int tag, GameObject* objToEnqueue) = 0;

    // Makes `pool` the effect pool of the running scene; it reads none once the pool's
    // component is destroyed (its scene unloaded).
    template <class P>
    requires std::derived_from<P, Component> && std::derived_from<P, IEffectPool>
    static void Publish(P* pool) {
        host_ = pool;
        pool_ = pool;
    }
    // The published pool, or nullptr.
    static IEffectPool* Current() { return host_ ? pool_ : nullptr; }

  private:
    static inline Weak<Component> host_;
    static inline IEffectPool* pool_ = nullptr;  // valid while host_ is alive
};

class AutoEnqueue_VFX : public Component {
  public:
    int id = 0;                // the effect's tag in the defense scene's effect pool
    float timeEnQueue = 2.0f;  // seconds of game time after each activation

    void OnEnable() override;

  private:
    void Enqueue();
};

}  // namespace legion

// FxOnSpawn: an effect of the ObjectPooler. When spawned it plays its particle effects and,
// after its play time, gives itself back to the pool and deactivates; a bullet effect spins
// while it flies.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "game/core/object_pooler.h"

namespace legion {

class ParticleEffect;

class FxOnSpawn : public Component, public IObjectPooler {
  public:
    std::vector<Weak<ParticleEffect>> fxs;  // authored; played on every spawn
    float timePlayFx = 0;                   // seconds of game time of the last spawn's play
    bool isBullet = false;                  // authored: spins every frame while active
    bool isHorizontalRotate = false;  // spin about local up (750°/s), else local right (250°/s)

    // Plays every effect; when `timePlayFx` is not 0, after that many seconds calls
    // `OnComplete` (back into the queue) and deactivates the object. With 0 the instance stays
    // out of the pool until something else returns it.
    void OnSpawnObject(Callback OnComplete, float timePlayFx) override;

    void Update() override;

  private:
    Callback onComplete_;
    // Tells a return of an earlier spawn from the current one.
    std::uint32_t spawnCount_ = 0;
};

}  // namespace legion

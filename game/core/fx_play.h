// FxPlay: an effect of the scene's PoolCollection (the landing puff of a statue block, say).
// Play restarts its particle effects from the beginning; with `isReturnPool` it gives itself back
// to the PoolCollection `timeReturn` seconds of game time later.
#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace legion {

class ParticleEffect;

class FxPlay : public Component {
  public:
    std::vector<Weak<ParticleEffect>> ps;  // authored
    bool isReturnPool = false;             // authored
    float timeReturn = 1.0f;               // seconds of game time before it is given back
    float currentTime = 0;                 // seconds since the last Play, while the clock runs
    bool isReturnTime = false;             // the return clock runs

    // For each effect: activate its object, stop it, play it; starts the return clock when
    // `isReturnPool` is set.
    void Play();
    // For each effect: stop it and deactivate its object.
    void Pause();

    void Update() override;
};

}  // namespace legion

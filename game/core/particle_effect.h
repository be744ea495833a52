// ParticleEffect: a particle burst that lives on a game object, the piece the effect players
// (FxPlay, FxOnSpawn) start and stop.
//
//     auto* fx = go->AddComponent<ParticleEffect>();
//     fx->settings.count = 12;                          // authored look of the burst
//     fx->Play();                                       // bursts at the object's position
//     fx->Stop();                                       // every particle gone at once
//
// The particles are simulated by the render module's backend-neutral ParticleBurst (world
// space, game time, deterministic per seed); the effect is a Drawable, so the window backend
// draws its live particles each frame and the headless backend draws nothing but keeps every
// particle. The burst's pool is made once, when the effect is created, so playing and stopping
// never allocate.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/particle_burst.h"
#include "engine/render_scene/drawable.h"

namespace legion {

class ParticleEffect : public Drawable {
  public:
    int capacity = 32;       // most particles alive at once (> 0); read when the effect wakes
    std::uint32_t seed = 1;  // the burst's random sequence

    // The burst emitted by Play (count, cone, speeds, lives, colours); authored.
    ParticleBurstSettings settings;

    // Emits one burst at the object's world position (the object must be active to advance).
    void Play();
    // Removes every live particle.
    void Stop();
    // True while particles are alive.
    bool isPlaying() const;

    // For the drawing backend; nullptr until the effect has woken.
    const ParticleBurst* burst() const { return burst_.get(); }

    void Awake() override;
    void Update() override;
    // The live particles, in world space (a Drawable: listed with the render module while the
    // effect is enabled on an active object).
    void Draw(DrawList& list) const override;

  private:
    void EnsureBurst();

    std::unique_ptr<ParticleBurst> burst_;
};

}  // namespace legion

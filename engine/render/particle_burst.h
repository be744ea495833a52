// ParticleBurst: a pooled one-shot particle effect (hit sparks, coin pops, confetti, smoke puffs).
// The pool is sized once; Emit never allocates and drops particles beyond the capacity.
//
//     ParticleBurst sparks(64, /*seed=*/7);
//     ParticleBurstSettings hit;  hit.count = 12;  hit.colorStart = Color::Hex(0xffd54f);
//     sparks.Emit(enemyChest, hit);
//     ...every frame:  sparks.Update(Time::deltaTime);  sparks.AppendTo(drawList);
//
// Motion is simple and deterministic for a given seed: each particle starts at the origin with
// a random direction inside a cone and a random speed, then falls with gravity and slows with
// drag; size and colour blend from start to end over its life.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace legion {

struct ParticleBurstSettings {
    int count = 16;
    Vector3 direction = Vector3::Up();     // cone axis
    float spreadDegrees = 60;              // cone half-angle; 180 = every direction
    float speedMin = 2, speedMax = 5;      // world units / second
    float lifeMin = 0.5f, lifeMax = 1;     // seconds
    float sizeStart = 0.25f, sizeEnd = 0;  // world units
    Color colorStart = Color::White();
    Color colorEnd = Color::White().WithAlpha(0);
    Vector3 gravity{0, -9.81f, 0};   // world units / second²
    float drag = 0;                  // fraction of speed lost per second, 0..
    float spinDegreesPerSecond = 0;  // random sign per particle
    ParticleShape shape = ParticleShape::Soft;
};

class ParticleBurst {
  public:
    // `capacity` > 0: the most particles alive at once.
    explicit ParticleBurst(int capacity, std::uint32_t seed = 1);

    // Starts settings.count particles at `origin` (fewer when the pool is nearly full).
    void Emit(Vector3 origin, const ParticleBurstSettings& settings);
    // Advances every particle by `dt` seconds (negative is treated as 0); dead ones are freed.
    void Update(float dt);
    void AppendTo(DrawList& list) const;
    void Clear() { alive_ = 0; }

    int AliveCount() const { return alive_; }
    int Capacity() const { return static_cast<int>(pool_.size()); }
    bool IsPlaying() const { return alive_ > 0; }

    struct Particle {
        Vector3 position, velocity;
        float age = 0, life = 1;
        float sizeStart = 0, sizeEnd = 0;
        Color colorStart, colorEnd;
        Vector3 gravity;
        float drag = 0;
        float rotation = 0, spin = 0;
        ParticleShape shape = ParticleShape::Soft;
    };
    // The live particles, [0, AliveCount()).
    const Particle& At(int i) const { return pool_[static_cast<std::size_t>(i)]; }

  private:
    float Random01();
    float RandomRange(float lo, float hi) { return lo + (hi - lo) * Random01(); }

    std::vector<Particle> pool_;
    int alive_ = 0;
    std::uint32_t state_;
};

}  // namespace legion

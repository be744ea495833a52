/*
 * Simulates a burst of particles in a pool of fixed size. Emit fills free slots, Update ages and
 * moves the particles, and AppendTo turns the living ones into draw instances. The living
 * particles occupy the first alive_ slots, and every method relies on that.
 */
#include "engine/render/particle_burst.h"

#include <algorithm>
#include <cmath>

namespace legion {

// A zero seed is replaced because xorshift can never leave the state zero.
ParticleBurst::ParticleBurst(int capacity, std::uint32_t seed)
    : pool_(static_cast<std::size_t>(std::max(capacity, 1))), state_(seed ? seed : 0x9e3779b9u) {}

float ParticleBurst::Random01() {
    // xorshift32: tiny, deterministic per instance, no shared generator state.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleBurst::Emit(Vector3 origin, const ParticleBurstSettings& s) {
    Vector3 axis = s.direction.Normalized();
    if (axis.SqrMagnitude() < Mathf::Epsilon)
        axis = Vector3::Up();
    // A frame around the axis for sampling the cone.
    Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    Vector3 u = Vector3::Cross(helper, axis).Normalized();
    Vector3 v = Vector3::Cross(axis, u);
    // The spread is measured from the axis to the edge of the cone: 90 degrees covers a
    // hemisphere, 180 the whole sphere.
    float cosMax = std::cos(Mathf::Clamp(s.spreadDegrees, 0, 180) * Mathf::Deg2Rad);

    // Particles beyond the free slots are dropped: with capacity 100 and 90 alive, a count of 25
    // adds 10.
    int n = std::min(std::max(s.count, 0), Capacity() - alive_);
    for (int i = 0; i < n; ++i) {
        // Uniform over the spherical cap: cos(theta) uniform in [cosMax, 1].
        float cosT = 1.0f - Random01() * (1.0f - cosMax);
        float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
        float phi = Random01() * 2.0f * Mathf::PI;
        Vector3 dir = axis * cosT + u * (sinT * std::cos(phi)) + v * (sinT * std::sin(phi));
        Particle& p = pool_[static_cast<std::size_t>(alive_++)];
        p.position = origin;
        p.velocity = dir * RandomRange(s.speedMin, s.speedMax);
        p.age = 0;
        // A minimum life keeps AppendTo from dividing by zero.
        p.life = std::max(RandomRange(s.lifeMin, s.lifeMax), 1e-3f);
        p.sizeStart = s.sizeStart;
        p.sizeEnd = s.sizeEnd;
        p.colorStart = s.colorStart;
        p.colorEnd = s.colorEnd;
        p.gravity = s.gravity;
        p.drag = std::max(s.drag, 0.0f);
        p.rotation = Random01() * 360.0f;
        p.spin = s.spinDegreesPerSecond * (Random01() < 0.5f ? -1.0f : 1.0f);
        p.shape = s.shape;
    }
}

void ParticleBurst::Update(float dt) {
    dt = std::max(dt, 0.0f);
    for (int i = 0; i < alive_;) {
        Particle& p = pool_[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.life) {
            // Swap-remove: order does not matter for unsorted soft sprites.
            p = pool_[static_cast<std::size_t>(--alive_)];
            continue;
        }
        p.velocity += p.gravity * dt;
        // Clamped so that strong drag stops a particle instead of reversing it: drag 4 with dt 0.5
        // gives -1, taken as 0.
        p.velocity *= std::max(0.0f, 1.0f - p.drag * dt);
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
}

void ParticleBurst::AppendTo(DrawList& list) const {
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = pool_[static_cast<std::size_t>(i)];
        // Update removes particles once age reaches life, so t stays below 1.
        float t = p.age / p.life;
        ParticleInstance inst;
        inst.position = p.position;
        inst.size = Mathf::Lerp(p.sizeStart, p.sizeEnd, t);
        inst.color = Color::Lerp(p.colorStart, p.colorEnd, t);
        inst.rotation = p.rotation;
        inst.shape = p.shape;
        list.AddParticle(inst);
    }
}

}  // namespace legion

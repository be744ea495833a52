/*
 * Ties a particle burst to an object's life: created on waking or at the first Play, emitted at
 * the object's position, advanced by game time and drawn only while particles live.
 */
#include "game/core/particle_effect.h"

#include "engine/core/time.h"

namespace legion {

void ParticleEffect::Awake() {
    EnsureBurst();
}

void ParticleEffect::EnsureBurst() {
    // Capacity and seed count only at this moment; a capacity of 0 or less becomes 1.
    if (!burst_)
        burst_ = std::make_unique<ParticleBurst>(capacity > 0 ? capacity : 1, seed);
}

void ParticleEffect::Play() {
    EnsureBurst();
    burst_->Emit(transform().position(), settings);
}

void ParticleEffect::Stop() {
    if (burst_)
        burst_->Clear();
}

bool ParticleEffect::isPlaying() const {
    return burst_ && burst_->IsPlaying();
}

void ParticleEffect::Draw(DrawList& list) const {
    if (burst_ && burst_->IsPlaying())
        burst_->AppendTo(list);
}

void ParticleEffect::Update() {
    if (burst_ && burst_->IsPlaying())
        burst_->Update(Time::deltaTime());
}

}  // namespace legion

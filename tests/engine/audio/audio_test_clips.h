// Small clips with known samples for the audio tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace legion::test {

// A mono clip of `seconds` at 44.1 kHz whose every sample is `value`.
inline std::shared_ptr<const AudioClip> ConstantClip(const std::string& name, double seconds,
                                                     float value = 0.5f) {
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
    return AudioClip::Create(name, 1, std::vector<float>(frames, value));
}

// A mono ramp: sample i is i * step. Linear interpolation of a ramp is exact, so the mixer's
// output at any pitch is step * position, which makes expected values easy to state.
inline std::shared_ptr<const AudioClip> RampClip(const std::string& name, std::size_t frames,
                                                 float step = 0.001f) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<float>(i) * step;
    return AudioClip::Create(name, 1, std::move(samples));
}

}  // namespace legion::test

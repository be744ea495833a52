#include "engine/audio/audio_clip.h"

#include <cmath>
#include <limits>

namespace legion {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels,
                                                   std::vector<float> samples) {
    if (channels != 1 && channels != 2)
        return nullptr;
    if (samples.size() % static_cast<std::size_t>(channels) != 0)
        return nullptr;
    for (float& s : samples) {
        // Written as a select rather than a branch so the loop vectorises; NaN fails the test too.
        s = std::fabs(s) <= std::numeric_limits<float>::max() ? s : 0.0f;
    }
    return std::make_shared<const AudioClip>(Key{}, std::move(name), channels, std::move(samples));
}

AudioClip::AudioClip(Key, std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      frames_(samples.size() / static_cast<std::size_t>(channels)),
      samples_(std::move(samples)) {}

}  // namespace legion

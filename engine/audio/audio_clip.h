// AudioClip: a named, immutable piece of float PCM at 44,100 frames a second, mono or stereo.
//
//     std::vector<float> pcm = ...;                       // interleaved L, R, L, R ... for stereo
//     std::shared_ptr<const AudioClip> clip = AudioClip::Create("coin", 1, std::move(pcm));
//     source.SetClip(clip);
//
// Clips are shared: every source that plays one, and the mixer while it renders it, holds a
// std::shared_ptr<const AudioClip>, so a clip lives as long as anything may still read it. A clip
// never changes after creation, which is what lets the audio thread read it without a lock.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace legion {

class AudioClip {
  public:
    // Every clip and the mixer's output run at this rate; a clip's pitch is its playback rate.
    static constexpr int kSampleRate = 44100;

    // Makes a clip from interleaved samples (`channels` 1 or 2; samples.size() a multiple of
    // `channels`). Samples are expected in [-1, 1]; a non-finite sample is stored as 0 so that a
    // faulty generator cannot poison the whole mix. Returns nullptr when `channels` is not 1 or 2
    // or the sample count is not a whole number of frames.
    static std::shared_ptr<const AudioClip> Create(std::string name, int channels,
                                                   std::vector<float> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    // Length in seconds of playback at pitch 1.
    double length() const { return static_cast<double>(frames_) / kSampleRate; }
    // Interleaved samples, frames() * channels() of them.
    std::span<const float> samples() const { return samples_; }
    // The sample of `frame` on `channel` (a mono clip answers its one channel for both).
    float Sample(std::size_t frame, int channel) const {
        return samples_[frame * channels_ + (channels_ == 2 ? channel : 0)];
    }

  private:
    struct Key {};

  public:
    // Use Create(); the constructor is public only so that std::make_shared can reach it.
    AudioClip(Key, std::string name, int channels, std::vector<float> samples);

  private:
    std::string name_;
    int channels_;
    std::size_t frames_;
    std::vector<float> samples_;
};

}  // namespace legion

// AudioMixer: advances every AudioSource and renders their voices into the output samples.
//
//     AudioMixer mixer;                          // one per process, owned by the application
//     AudioSource music(mixer);                  // sources register themselves
//     ...
//     mixer.Update(time.unscaledDeltaTime);      // main thread, once a frame, after LateUpdate
//     mixer.Mix(out, frames, 2);                 // audio thread (the device callback), or a test
//
// Two threads meet here and nowhere else in the engine: the main thread, which owns every source
// and calls Update, and the audio device's callback thread, which calls Mix. They share no lock.
// Update ends by publishing a snapshot of every voice (clip, gain, rate, loop, whether it sounds,
// where it restarts) into a triple buffer: the main thread fills the back copy and swaps it with
// the "latest" slot in one atomic exchange; Mix swaps the latest slot with its own front copy when
// a newer one is there and then reads only that front copy. Neither side ever waits for the other
// and neither ever touches the copy the other is using. Each copy holds std::shared_ptr references
// to its clips, so a clip cannot be freed while the audio thread may read it, and since copies are
// only ever written (and references only dropped) on the main thread, the audio thread never
// frees memory. Mix allocates nothing and takes no lock.
//
// The audio thread keeps its own play cursor per voice, restarting it whenever a voice's serial
// changes (a new start, a restart or a seek) and otherwise carrying on, so playback is continuous
// between snapshots. Update keeps the main thread's own position (the one tests read) from real
// time alone: headless and windowed runs advance sources identically.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace legion {

class AudioClip;
class AudioSource;

class AudioMixer {
  public:
    // Voices that can sound at once. A source that starts while all are busy is still playing (its
    // state advances) but silent until a voice frees up, when it joins at its current position.
    static constexpr int kMaxVoices = 64;

    AudioMixer();
    // Detaches every source still registered: they keep their state but stop advancing. Close the
    // audio device (which stops calling Mix) before destroying the mixer.
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Main thread. Advances delays and play positions by `realDelta` seconds of real time (negative
    // or NaN counts as 0), ends one-shots that reached their end (freeing their voices), then
    // publishes the voices for Mix. Changes made to sources reach the output at the next Update.
    void Update(double realDelta);

    // Audio thread (one caller at a time). Writes `frames` interleaved frames of `channels`
    // channels: the sum of the sounding voices, each scaled by its volume and the master volume,
    // resampled by its pitch with linear interpolation, then soft-clipped into [-1, 1]. A mono
    // clip feeds both channels of a stereo output; a stereo clip into a mono output is averaged;
    // output channels past the second are silent. Allocates nothing, locks nothing.
    void Mix(float* out, std::size_t frames, int channels);

    // Master volume in [0, 1] (clamped; NaN reads as 0), applied to every voice.
    void SetMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    // Voices currently held by sources (playing or paused, past their delay).
    int activeVoiceCount() const;
    // Frames Mix has produced since the mixer was made (any thread may read it): shows that an
    // audio device is pulling.
    std::uint64_t framesMixed() const { return framesMixed_.load(std::memory_order_relaxed); }

    // The registered sources, for tests and tools that want to see what is playing.
    std::size_t sourceCount() const { return sources_.size(); }
    const AudioSource& source(std::size_t index) const { return *sources_[index]; }
    // The first registered source that is playing the clip named `clipName`, or nullptr.
    const AudioSource* FindPlaying(std::string_view clipName) const;

    // The output curve: the identity up to kSoftClipKnee in magnitude, then a smooth tanh bend
    // towards full scale, which it never exceeds (1 exactly only for inputs far beyond it).
    // Exposed so tests can state expected samples.
    static constexpr float kSoftClipKnee = 0.75f;
    static float SoftClip(float x);

  private:
    friend class AudioSource;

    // What one voice should render, as published by the main thread.
    struct VoiceParams {
        std::shared_ptr<const AudioClip> clip;
        std::uint32_t serial = 0;  // changes whenever the cursor must restart at startFrame
        double startFrame = 0.0;   // frames into the clip
        float gain = 0.0f;
        float rate = 1.0f;
        bool loop = false;
        bool sounding = false;  // false: silent, but keeps its cursor (paused, pitch 0)
    };
    struct Snapshot {
        std::array<VoiceParams, kMaxVoices> voices;
        float master = 1.0f;
    };
    // Audio-thread-only state of one voice.
    struct Cursor {
        std::uint32_t serial = 0;
        double frame = 0.0;
        float gain = 0.0f;
        bool finished = false;
    };

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void ReleaseVoice(AudioSource* source);
    void Advance(AudioSource& source, double realDelta);
    void AssignVoice(AudioSource& source);
    void Publish();
    static void RenderVoice(const VoiceParams& params, Cursor& cursor, float* out,
                            std::size_t frames, int channels, float master);

    std::vector<AudioSource*> sources_;  // not owned; each source unregisters itself
    std::array<AudioSource*, kMaxVoices> voiceOwner_{};
    // The main thread's record of where each voice last (re)started, copied into every snapshot.
    std::array<std::uint32_t, kMaxVoices> voiceSerial_{};
    std::array<double, kMaxVoices> voiceStartFrame_{};
    std::uint32_t nextSerial_ = 0;
    float masterVolume_ = 1.0f;

    // Triple buffer: back_ is the main thread's, front_ the audio thread's, latest_ holds the
    // index of the third copy plus kFresh when it is newer than front_.
    static constexpr std::uint8_t kIndexMask = 0x3;
    static constexpr std::uint8_t kFresh = 0x4;
    std::array<Snapshot, 3> snapshots_;
    std::uint8_t back_ = 2;
    std::atomic<std::uint8_t> latest_{1};
    std::uint8_t front_ = 0;
    std::array<Cursor, kMaxVoices> cursors_{};
    std::atomic<std::uint64_t> framesMixed_{0};
};

}  // namespace legion

// AudioSource: one playing sound (a clip with volume, pitch, loop, delay, pause and resume),
// owned by whatever game component makes that sound. It is not an engine component: a sound
// component holds one as a member, built with the mixer it plays through.
//
//     AudioSource source(mixer);
//     source.SetClip(clip);
//     source.SetVolume(0.8f);
//     source.PlayDelayed(0.5);   // starts after 0.5 s of real time, whatever the time scale
//     ...
//     if (source.isPlaying()) source.Pause();
//
// All state lives here, on the main thread, and advances only in AudioMixer::Update(realDelta),
// so a headless run (which never opens an audio device) plays silently and still answers every
// question a test may ask: which clip, at what volume, playing, paused, looping, where in the clip.
//
// A call made between two mixer updates is not advanced by the next update: Play() during a frame
// leaves time() at 0 after that frame's update, and a delay starts counting from the update after.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace legion {

class AudioClip;
class AudioMixer;

class AudioSource {
  public:
    // Highest playback rate; higher requests are clamped to it.
    static constexpr float kMaxPitch = 4.0f;

    // Registers with `mixer`, which must be the one whose Update drives this source. If the mixer
    // is destroyed first the source keeps its state but no longer advances or sounds.
    explicit AudioSource(AudioMixer& mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Setting a different clip stops the source (a voice cannot switch clips mid-play); setting the
    // clip it already has changes nothing, so a playing loop can be re-configured in place.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // The clip's name, or "" without a clip.
    const std::string& clipName() const;

    // Volume in [0, 1] (clamped; NaN reads as 0). Takes effect at the next mixer update.
    void SetVolume(float volume);
    float volume() const { return volume_; }

    // Playback rate, in [0, kMaxPitch] (clamped; NaN reads as 1): 2 is an octave up and twice as
    // fast. At 0 the sound holds its place and is silent.
    void SetPitch(float pitch);
    float pitch() const { return pitch_; }

    void SetLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    // Starts the clip from its beginning (restarting it if it was playing or paused). Without a
    // clip nothing happens.
    void Play();
    // As Play, after `delay` seconds of real time (0 or less, or NaN, plays at once).
    void PlayDelayed(double delay);
    // Stops, forgets a pending delay and a pause, rewinds to the start.
    void Stop();
    // Holds the sound where it is (a pending delay stops counting). Only a playing or waiting
    // source pauses; otherwise nothing happens.
    void Pause();
    // Resumes a paused source where it was; otherwise nothing happens.
    void UnPause();

    // True from Play or PlayDelayed until Stop or a one-shot's end, while not paused (a source
    // waiting out its delay is playing).
    bool isPlaying() const { return state_ != State::Stopped && !paused_; }
    bool isPaused() const { return paused_; }
    // True while a PlayDelayed delay has not yet run out.
    bool isWaiting() const { return state_ == State::Waiting; }
    // Seconds of real time left before a delayed start, 0 when not waiting.
    double delayRemaining() const { return state_ == State::Waiting ? delay_ : 0.0; }
    // True when the source is actually producing sound: playing, past its delay, not paused, with
    // a volume and pitch above 0.
    bool isAudible() const;

    // Position in the clip, in seconds of the clip (0 to its length).
    double time() const { return position_; }
    // Moves the play position, clamped to [0, clip length]; does not start or stop the source.
    void SetTime(double seconds);

    // How many times Play or PlayDelayed was called with a clip, so tests can see that a short
    // one-shot sounded even after it has finished.
    std::uint32_t playCount() const { return playCount_; }

  private:
    friend class AudioMixer;
    enum class State { Stopped, Waiting, Playing };

    void Start(double delay);

    AudioMixer* mixer_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    State state_ = State::Stopped;
    bool paused_ = false;
    // Set by Play/PlayDelayed: the next update starts this source without advancing it.
    bool fresh_ = false;
    // The position jumped (start, restart or seek): the voice must restart from position_.
    bool jumped_ = false;
    double delay_ = 0.0;     // seconds of real time left while Waiting
    double position_ = 0.0;  // seconds into the clip
    int voice_ = -1;         // index of the mixer voice rendering this source, -1 for none
    std::uint32_t playCount_ = 0;
};

}  // namespace legion

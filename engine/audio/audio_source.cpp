/*
 * Holds the play state of one sound; time itself moves only in AudioMixer::Update. The calls here
 * set fields that the next update reads: fresh_ makes it skip one step, and jumped_ makes the
 * voice restart from position_. Stop and a delayed start give the voice back at once, through
 * mixer_, which is null once the mixer is gone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace legion {

namespace {
const std::string kNoClipName;
}  // namespace

AudioSource::AudioSource(AudioMixer& mixer) : mixer_(&mixer) {
    mixer.Register(this);
}

AudioSource::~AudioSource() {
    if (mixer_)
        mixer_->Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_)
        return;
    // Stop runs before the swap, so the position and voice of the old clip do not carry over to
    // the new one.
    Stop();
    clip_ = std::move(clip);
}

const std::string& AudioSource::clipName() const {
    return clip_ ? clip_->name() : kNoClipName;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch);
}

void AudioSource::Play() {
    Start(0.0);
}

void AudioSource::PlayDelayed(double delay) {
    Start(delay);
}

void AudioSource::Start(double delay) {
    if (!clip_)
        return;
    ++playCount_;
    paused_ = false;
    fresh_ = true;
    jumped_ = true;
    position_ = 0.0;
    if (delay > 0.0) {  // false for NaN too
        state_ = State::Waiting;
        delay_ = delay;
        // Nothing sounds while waiting; a voice is taken again when the delay runs out.
        if (mixer_)
            mixer_->ReleaseVoice(this);
    } else {
        // A voice already held is kept; jumped_ is enough to restart it.
        state_ = State::Playing;
        delay_ = 0.0;
    }
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    paused_ = false;
    fresh_ = false;
    jumped_ = false;
    delay_ = 0.0;
    position_ = 0.0;
    if (mixer_)
        mixer_->ReleaseVoice(this);
}

void AudioSource::Pause() {
    if (state_ != State::Stopped)
        paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::isAudible() const {
    return state_ == State::Playing && !paused_ && clip_ && volume_ > 0.0f && pitch_ > 0.0f;
}

void AudioSource::SetTime(double seconds) {
    const double length = clip_ ? clip_->length() : 0.0;
    // Without a clip the position is 0. A time of 5 in a 2 s clip gives 2, where the next step
    // ends a one-shot.
    position_ = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, length);
    jumped_ = true;
}

}  // namespace legion

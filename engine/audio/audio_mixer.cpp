/*
 * Turns the state of the registered sources into mixed samples, in two halves that share only the
 * triple buffer and a frame counter. On the main thread, Update steps each source, takes back or
 * hands out its voice, then has Publish fill the back snapshot. On the audio thread, Mix takes the
 * newest snapshot, restarts each cursor whose serial changed, and lets RenderVoice add the
 * sounding voices before the sum is bent. position_ and the audio cursor run separately; a new
 * serial brings the cursor to position_.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace legion {

namespace {
// Float sums of frame steps (1/60 s and the like) land a hair either side of the exact time; a
// delay or a clip end this close counts as reached, so a 0.5 s delay ends after 30 frames at 60 Hz.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

AudioMixer::AudioMixer() {
    sources_.reserve(256);
}

// A source that outlives the mixer tests mixer_ before using it, so clearing the pointer keeps its
// later calls and its destructor away from freed memory.
AudioMixer::~AudioMixer() {
    for (AudioSource* source : sources_) {
        source->mixer_ = nullptr;
        source->voice_ = -1;
    }
}

void AudioMixer::Register(AudioSource* source) {
    sources_.push_back(source);
}

void AudioMixer::Unregister(AudioSource* source) {
    // The voice goes first: Publish follows the pointers in voiceOwner_, so none may be left to a
    // source that is being destroyed.
    ReleaseVoice(source);
    auto it = std::find(sources_.begin(), sources_.end(), source);
    assert(it != sources_.end() && "AudioSource unregistered twice: it belongs to another mixer?");
    if (it != sources_.end())
        sources_.erase(it);
}

void AudioMixer::ReleaseVoice(AudioSource* source) {
    if (source->voice_ < 0)
        return;
    voiceOwner_[source->voice_] = nullptr;
    source->voice_ = -1;
}

void AudioMixer::SetMasterVolume(float volume) {
    masterVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

int AudioMixer::activeVoiceCount() const {
    return static_cast<int>(std::count_if(voiceOwner_.begin(), voiceOwner_.end(),
                                          [](const AudioSource* s) { return s != nullptr; }));
}

const AudioSource* AudioMixer::FindPlaying(std::string_view clipName) const {
    for (const AudioSource* source : sources_) {
        if (source->isPlaying() && source->clipName() == clipName)
            return source;
    }
    return nullptr;
}

void AudioMixer::Update(double realDelta) {
    if (!(realDelta > 0.0))
        realDelta = 0.0;
    for (AudioSource* source : sources_) {
        // Stepping comes before the voice decision, so a one-shot that ends here frees its voice
        // for sources later in the list during the same update.
        Advance(*source, realDelta);
        if (source->state_ != AudioSource::State::Playing) {
            ReleaseVoice(source);
        } else if (source->voice_ < 0 && !source->paused_) {
            AssignVoice(*source);
        }
    }
    Publish();
}

void AudioMixer::Advance(AudioSource& source, double realDelta) {
    if (source.state_ == AudioSource::State::Stopped)
        return;
    if (source.fresh_) {
        // Started since the last update: this update's time passed before the call.
        source.fresh_ = false;
        return;
    }
    if (source.paused_)
        return;
    if (source.state_ == AudioSource::State::Waiting) {
        // With 0.01 s left, a step of 0.016 s and pitch 2, delay_ becomes -0.006, so the clip
        // starts 0.012 s in.
        source.delay_ -= realDelta;
        if (source.delay_ > kTimeEpsilon)
            return;
        // The time past the end of the delay is already playing time.
        const double over = std::max(0.0, -source.delay_);
        source.delay_ = 0.0;
        source.state_ = AudioSource::State::Playing;
        source.jumped_ = true;
        source.position_ = over * source.pitch_;
    } else {
        source.position_ += realDelta * source.pitch_;
    }
    const double length = source.clip_->length();
    if (source.position_ >= length - kTimeEpsilon) {
        // In a 2 s loop a position of 2.5 becomes 0.5. The wrap does not set jumped_, because the
        // audio cursor wraps by itself in RenderVoice. An empty clip is stopped even when looping,
        // which keeps fmod from dividing by zero.
        if (source.loop_ && length > 0.0) {
            source.position_ = std::fmod(source.position_, length);
            // fmod leaves a position just short of the end unchanged, so it is moved to 0 here.
            if (length - source.position_ <= kTimeEpsilon)
                source.position_ = 0.0;
        } else {
            source.Stop();
        }
    }
}

void AudioMixer::AssignVoice(AudioSource& source) {
    for (int v = 0; v < kMaxVoices; ++v) {
        if (voiceOwner_[v] == nullptr) {
            voiceOwner_[v] = &source;
            source.voice_ = v;
            source.jumped_ = true;  // the new voice starts at the source's current position
            return;
        }
    }
    // Every voice busy: the source plays on silently and tries again at the next update.
}

void AudioMixer::Publish() {
    Snapshot& snapshot = snapshots_[back_];
    snapshot.master = masterVolume_;
    for (int v = 0; v < kMaxVoices; ++v) {
        VoiceParams& params = snapshot.voices[v];
        AudioSource* owner = voiceOwner_[v];
        if (owner == nullptr) {
            params.sounding = false;
            params.clip.reset();
            params.serial = 0;
            continue;
        }
        // A jump becomes a new serial and a start frame, 0.5 s giving frame 22050. Both are kept
        // outside the snapshot because the three copies rotate and each must be filled in full.
        if (owner->jumped_) {
            owner->jumped_ = false;
            if (++nextSerial_ == 0)
                ++nextSerial_;  // 0 marks a voice that never sounded
            voiceSerial_[v] = nextSerial_;
            voiceStartFrame_[v] = owner->position_ * AudioClip::kSampleRate;
        }
        if (params.clip != owner->clip_)
            params.clip = owner->clip_;
        params.serial = voiceSerial_[v];
        params.startFrame = voiceStartFrame_[v];
        params.gain = owner->volume_;
        params.rate = owner->pitch_;
        params.loop = owner->loop_;
        params.sounding = !owner->paused_ && owner->pitch_ > 0.0f;
    }
    // Hand the filled copy over; the copy that comes back is the one Mix is no longer using.
    back_ = latest_.exchange(static_cast<std::uint8_t>(back_ | kFresh), std::memory_order_acq_rel) &
            kIndexMask;
}

float AudioMixer::SoftClip(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= kSoftClipKnee)
        return x;
    constexpr float kRoom = 1.0f - kSoftClipKnee;
    // tanh has slope 1 at 0, so the curve leaves the knee without a corner. An input of 1 gives
    // 0.75 + 0.25 * tanh(1), about 0.94.
    const float bent = kSoftClipKnee + kRoom * std::tanh((magnitude - kSoftClipKnee) / kRoom);
    return std::copysign(bent, x);
}

void AudioMixer::Mix(float* out, std::size_t frames, int channels) {
    if (out == nullptr || channels <= 0)
        return;
    if (latest_.load(std::memory_order_acquire) & kFresh) {
        // The old front index goes back without kFresh, so later calls keep this copy until
        // Publish sets the flag again. If another snapshot arrives between the load and the
        // exchange, the exchange simply gets the newer one.
        front_ = latest_.exchange(front_, std::memory_order_acq_rel) & kIndexMask;
    }
    const Snapshot& snapshot = snapshots_[front_];
    const std::size_t count = frames * static_cast<std::size_t>(channels);
    std::fill(out, out + count, 0.0f);
    for (int v = 0; v < kMaxVoices; ++v) {
        const VoiceParams& params = snapshot.voices[v];
        Cursor& cursor = cursors_[v];
        if (params.serial != cursor.serial) {
            cursor.serial = params.serial;
            cursor.frame = params.startFrame;
            cursor.gain = params.gain;  // a fresh start is at its volume at once, no fade
            cursor.finished = false;
        }
        if (!params.clip || !params.sounding || cursor.finished)
            continue;
        RenderVoice(params, cursor, out, frames, channels, snapshot.master);
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = SoftClip(out[i]);
    framesMixed_.fetch_add(frames, std::memory_order_relaxed);
}

void AudioMixer::RenderVoice(const VoiceParams& params, Cursor& cursor, float* out,
                             std::size_t frames, int channels, float master) {
    const AudioClip& clip = *params.clip;
    const std::size_t clipFrames = clip.frames();
    if (clipFrames == 0) {
        cursor.finished = true;
        return;
    }
    const float* data = clip.samples().data();
    const std::size_t stride = static_cast<std::size_t>(clip.channels());
    const std::size_t rightOffset = stride - 1;  // 0 for mono: both sides read the one channel
    const double end = static_cast<double>(clipFrames);
    // A volume change glides over this buffer instead of jumping, which would click.
    const float gainFrom = cursor.gain;
    // The ramp uses f + 1, so the last frame reaches the new gain: from 0.2 to 0.6 over 4 frames
    // gives 0.3, 0.4, 0.5, 0.6.
    const float gainStep = (params.gain - gainFrom) / static_cast<float>(frames ? frames : 1);
    double pos = cursor.frame;
    for (std::size_t f = 0; f < frames; ++f) {
        if (pos >= end) {
            if (!params.loop) {
                cursor.finished = true;
                break;
            }
            pos = std::fmod(pos, end);
        }
        // At position 10.25, i is 10 and t is 0.25, so the output is three quarters of frame 10
        // and one quarter of frame 11. A loop blends its last frame with frame 0.
        const std::size_t i = static_cast<std::size_t>(pos);
        const float t = static_cast<float>(pos - static_cast<double>(i));
        std::size_t j = i + 1;
        const bool hasNext = j < clipFrames || params.loop;
        if (j == clipFrames)
            j = 0;
        const float l0 = data[i * stride];
        const float r0 = data[i * stride + rightOffset];
        const float l1 = hasNext ? data[j * stride] : 0.0f;  // a one-shot fades into silence
        const float r1 = hasNext ? data[j * stride + rightOffset] : 0.0f;
        const float gain = (gainStep == 0.0f ? gainFrom : gainFrom + gainStep * (f + 1)) * master;
        const float left = (l0 + (l1 - l0) * t) * gain;
        const float right = (r0 + (r1 - r0) * t) * gain;
        if (channels == 1) {
            out[f] += (left + right) * 0.5f;
        } else {
            out[f * channels] += left;
            out[f * channels + 1] += right;
        }
        pos += params.rate;
    }
    // The fractional position carries over, so the next buffer continues without a gap; it may lie
    // past the end, which the check at the top of the loop handles.
    cursor.frame = pos;
    cursor.gain = params.gain;
}

}  // namespace legion

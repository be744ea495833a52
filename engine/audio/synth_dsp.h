// The synthesiser's building blocks: a portable random generator, oscillators, envelopes,
// filters, and a canvas that notes are rendered into. A game writes its sounds as recipes over
// these parts and wraps the samples into clips (AudioClip::Create):
//
//     synth::Canvas canvas(0.3, 1, /*wrap=*/false);
//     synth::Rng rng(7);
//     synth::Note ding;
//     ding.wave = synth::Wave::Sine;
//     ding.hz = synth::MidiToHz(84);
//     synth::Render(canvas, 0.0, ding, rng);
//     canvas.Normalize(0.8f);
//     auto clip = AudioClip::Create("ding", 1, std::move(canvas.samples()));
//
// Everything here is deterministic: the same calls give the same samples on every run, since the
// only randomness is Rng, whose sequence is fixed by its seed.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace legion::synth {

inline constexpr float kRate = 44100.0f;  // frames per second, as AudioClip::kSampleRate
inline constexpr float kTwoPi = 6.28318530718f;

// xorshift32: tiny, fast, and the same sequence everywhere (std distributions are not).
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t NextU32() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float Unit() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float Bipolar() { return Unit() * 2.0f - 1.0f; }                                    // [-1, 1)
    int Below(int n) { return n > 0 ? static_cast<int>(NextU32() % static_cast<unsigned>(n)) : 0; }

  private:
    std::uint32_t state_;
};

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz); fractions are cents.
float MidiToHz(float note);

enum class Wave {
    Sine,
    Triangle,
    Square,   // 50 % pulse, hollow
    Pulse25,  // the classic bright lead
    Pulse12,  // thin and nasal, for arpeggios
    Saw,
    Noise,  // sample-and-hold noise: the "frequency" is how often it picks a new value
};

// One oscillator. The pulse and saw waves have their steps smoothed (PolyBLEP) so high notes do
// not fold back into harsh, out-of-tune tones.
class Oscillator {
  public:
    Oscillator(Wave wave, float startPhase = 0.0f) : wave_(wave), phase_(startPhase) {}
    Wave wave() const { return wave_; }
    // The next sample at `hz` Hz: in [-1, 1], except that the narrow pulses are shifted to
    // average zero (Pulse25 peaks at 1.5, Pulse12 at 1.75).
    float Next(float hz, Rng& rng) {
        switch (wave_) {
            case Wave::Sine:
                return NextAs<Wave::Sine>(PhaseStep(wave_, hz), rng);
            case Wave::Triangle:
                return NextAs<Wave::Triangle>(PhaseStep(wave_, hz), rng);
            case Wave::Square:
                return NextAs<Wave::Square>(PhaseStep(wave_, hz), rng);
            case Wave::Pulse25:
                return NextAs<Wave::Pulse25>(PhaseStep(wave_, hz), rng);
            case Wave::Pulse12:
                return NextAs<Wave::Pulse12>(PhaseStep(wave_, hz), rng);
            case Wave::Saw:
                return NextAs<Wave::Saw>(PhaseStep(wave_, hz), rng);
            case Wave::Noise:
                return NextAs<Wave::Noise>(PhaseStep(wave_, hz), rng);
        }
        return 0.0f;
    }
    // As Next, for an oscillator known to be of wave W, with the phase step `dt` (hz / kRate,
    // at most 0.5) worked out by the caller: lets render loops pick the wave and pitch once.
    template <Wave W>
    float NextAs(float dt, Rng& rng) {
        if constexpr (W == Wave::Noise) {
            phase_ += dt;
            if (phase_ >= 1.0f) {
                phase_ -= 1.0f;
                held_ = rng.Bipolar();
            }
            return held_;
        } else {
            float v = 0.0f;
            if constexpr (W == Wave::Sine)
                v = FastSine(phase_);
            if constexpr (W == Wave::Triangle)
                v = 4.0f * std::fabs(phase_ - 0.5f) - 1.0f;
            if constexpr (W == Wave::Square)
                v = Pulse(phase_, dt, 0.5f);
            if constexpr (W == Wave::Pulse25)
                v = Pulse(phase_, dt, 0.25f);
            if constexpr (W == Wave::Pulse12)
                v = Pulse(phase_, dt, 0.125f);
            if constexpr (W == Wave::Saw)
                v = 2.0f * phase_ - 1.0f - PolyBlep(phase_, dt);
            phase_ += dt;
            if (phase_ >= 1.0f)
                phase_ -= 1.0f;
            return v;
        }
    }
    // The phase step of wave W at `hz` Hz.
    static float PhaseStep(Wave wave, float hz) {
        if (wave == Wave::Noise)
            return hz <= 0.0f ? 0.0f : (hz < kRate ? hz / kRate : 1.0f);
        return hz <= 0.0f ? 0.0f : (hz < 0.5f * kRate ? hz / kRate : 0.5f);
    }

    // sin(2π phase) for phase in [0, 1), within 0.1 % (a parabola, refined once): its harmonics
    // sit 60 dB down, inaudible, at a fraction of std::sin's cost.
    static float FastSine(float phase) {
        const float q = phase < 0.5f ? 2.0f * phase : 2.0f * phase - 2.0f;  // [-1, 1)
        const float y = 4.0f * q * (1.0f - std::fabs(q));
        return 0.225f * (y * std::fabs(y) - y) + y;
    }

  private:
    // Smooths the step of a band-limited wave: `t` is the phase in [0, 1), `dt` the phase step.
    static float PolyBlep(float t, float dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0f;
        }
        if (t > 1.0f - dt) {
            t = (t - 1.0f) / dt;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }
    static float Pulse(float phase, float dt, float duty) {
        float v = phase < duty ? 1.0f : -1.0f;
        v += PolyBlep(phase, dt);
        float shifted = phase + 1.0f - duty;
        if (shifted >= 1.0f)
            shifted -= 1.0f;
        v -= PolyBlep(shifted, dt);
        // A narrow pulse sits off centre; removing its average keeps headroom for the mix.
        return v - (2.0f * duty - 1.0f);
    }

    Wave wave_;
    float phase_;  // [0, 1)
    float held_ = 0.0f;
};

// Attack, decay to a sustain level, release after the gate; times in seconds, levels in [0, 1].
// With no sustain (a struck or plucked sound) the note always plays its whole attack and decay,
// however short its gate: a gate of 0 is "just strike it".
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.05f;
    // Level at `t` seconds after the note began, the gate being `gate` seconds long.
    float At(float t, float gate) const {
        if (t < 0.0f)
            return 0.0f;
        const float hold = Hold(gate);
        if (t <= hold)
            return Held(t);
        const float r = release > 0.0f ? (t - hold) / release : 1.0f;
        if (r >= 1.0f)
            return 0.0f;
        const float x = 1.0f - r;
        return Held(hold) * x * x;
    }
    // Seconds from the start until the release begins.
    float Hold(float gate) const {
        const float strike = sustain > 0.0f ? 0.0f : attack + decay;
        return gate > strike ? gate : strike;
    }
    float Duration(float gate) const { return Hold(gate) + release; }
    // Level `u` seconds into the note while it is held.
    float Held(float u) const {
        if (u < attack)
            return u / attack;
        u -= attack;
        if (u < decay) {
            const float x = 1.0f - u / decay;
            return sustain + (1.0f - sustain) * x * x;  // fast first, then settling: sounds struck
        }
        return sustain;
    }
};

// One-pole low-pass (and its complement, a high-pass): a gentle 6 dB per octave slope.
class OnePole {
  public:
    explicit OnePole(float cutoffHz = 1000.0f) { SetCutoff(cutoffHz); }
    void SetCutoff(float cutoffHz);
    float Lowpass(float x) { return state_ += coefficient_ * (x - state_); }
    float Highpass(float x) { return x - Lowpass(x); }

  private:
    float coefficient_ = 0.0f;
    float state_ = 0.0f;
};

// A state-variable filter (trapezoidal form: stays stable while its cutoff sweeps). Setting the
// cutoff costs a tangent, so sweeping loops set it once per few frames, not every frame.
class StateVariable {
  public:
    struct Out {
        float low, band, high;
    };
    // `q` above 0.5; higher rings more. Band output peaks at `q` at the cutoff.
    void Set(float cutoffHz, float q);
    Out Process(float x) {
        const float v3 = x - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

  private:
    float a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f, k_ = 1.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

// A buffer of frames, mono or stereo, that notes add into. A wrapping canvas is a loop: whatever
// runs past its end continues at its start, so a music track joins seamlessly.
class Canvas {
  public:
    Canvas(double seconds, int channels, bool wrap);
    std::size_t frames() const { return frames_; }
    int channels() const { return channels_; }
    bool wraps() const { return wrap_; }
    // Adds a mono sample at `frame`, panned (-1 left … 1 right; ignored on a mono canvas).
    void Add(std::ptrdiff_t frame, float value, float pan = 0.0f);
    // Adds `count` mono samples from `frame` on, times `left` and `right` (a mono canvas uses
    // `left`): the one loop every renderer ends in, so it is kept simple enough to vectorise.
    void AddSpan(std::ptrdiff_t frame, const float* mono, std::size_t count, float left,
                 float right);
    // Adds a whole mono buffer starting at `frame`, scaled by `gain`.
    void Stamp(std::ptrdiff_t frame, const std::vector<float>& mono, float gain, float pan = 0.0f);
    // Scales so the largest magnitude is `peak`; a silent canvas stays silent.
    void Normalize(float peak);
    // Drops the tail after the last sample louder than `floor` (relative to the peak), so a
    // clip's length is how long it is heard. Not for wrapping canvases.
    void TrimTail(float floor);
    // Short fades at both ends so a one-shot starts and stops without a click.
    void FadeEdges(float seconds);
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

  private:
    std::size_t frames_;
    int channels_;
    bool wrap_;
    std::vector<float> samples_;
};

// The common shape of most sounds: an oscillator gliding from one pitch to another, with vibrato,
// an envelope, an optional low-pass, at a gain and a pan.
struct Note {
    Wave wave = Wave::Square;
    float hz = 440.0f;
    float endHz = 0.0f;  // 0: no glide; else an exponential glide to it over `glide` seconds
    float glide = 0.0f;  // 0: over the whole gate
    float gate = 0.2f;   // seconds the note is held before its release
    Envelope envelope;
    float gain = 0.5f;
    float pan = 0.0f;
    float vibratoDepth = 0.0f;  // semitones
    float vibratoRate = 5.5f;   // Hz
    float vibratoDelay = 0.0f;  // seconds before vibrato begins (it then fades in over as long)
    float lowpassHz = 0.0f;     // 0: none
};

// Renders `note` into `canvas` from `start` seconds. `rng` feeds noise waves only.
void Render(Canvas& canvas, double start, const Note& note, Rng& rng);
// Renders `note` into a fresh mono buffer as long as its envelope (for stamping drum hits).
std::vector<float> RenderToBuffer(const Note& note, Rng& rng);

}  // namespace legion::synth

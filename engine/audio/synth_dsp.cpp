/*
 * Renders notes into sample buffers and shapes the result. Render picks the RenderAs instance for
 * the note's waveform; that computes level, vibrato and glide once per block, fills the block
 * frame by frame and hands it to AddSpan. Add and Stamp end in AddSpan too, so wrapping or
 * clipping at the canvas edges is decided there alone. Normalize, TrimTail and FadeEdges work in
 * place on what has been added so far.
 */
#include "engine/audio/synth_dsp.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace legion::synth {

namespace {

struct Pan {
    float left, right;
};

// Constant-power pan: the centre is -3 dB on each side, so a sound keeps its loudness as it moves.
Pan PanGains(float pan) {
    // Pan -1 to 1 maps to an angle from 0 to a quarter turn: -1 gives left 1 and right 0, and 0
    // gives about 0.707 on both. The squares add up to 1.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

// Each 12 notes double the frequency: 69 gives 440 Hz, 81 gives 880.
float MidiToHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

void OnePole::SetCutoff(float cutoffHz) {
    // The clamp keeps the coefficient above 0 and, at 0.45 of the rate, at most about 0.94.
    coefficient_ = 1.0f - std::exp(-kTwoPi * std::clamp(cutoffHz, 1.0f, kRate * 0.45f) / kRate);
}

void StateVariable::Set(float cutoffHz, float q) {
    const float g = std::tan(3.14159265f * std::clamp(cutoffHz, 10.0f, kRate * 0.45f) / kRate);
    // The floor on q avoids a division by zero and limits k_ to 2.
    k_ = 1.0f / std::max(q, 0.5f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

// At least one frame is kept, so AddSpan can take a remainder by frames_. samples_ is sized from
// frames_ and channels_, which therefore must be declared before it.
Canvas::Canvas(double seconds, int channels, bool wrap)
    : frames_(static_cast<std::size_t>(std::max(1.0, std::round(seconds * kRate)))),
      channels_(channels == 2 ? 2 : 1),
      wrap_(wrap),
      samples_(frames_ * static_cast<std::size_t>(channels_), 0.0f) {}

void Canvas::Add(std::ptrdiff_t frame, float value, float pan) {
    const Pan p = channels_ == 2 ? PanGains(pan) : Pan{1.0f, 1.0f};
    AddSpan(frame, &value, 1, p.left, p.right);
}

void Canvas::AddSpan(std::ptrdiff_t frame, const float* mono, std::size_t count, float left,
                     float right) {
    const auto frames = static_cast<std::ptrdiff_t>(frames_);
    if (wrap_) {
        // The C++ remainder keeps the sign, hence the second step: frame -3 of 10 becomes 7.
        frame = ((frame % frames) + frames) % frames;
    } else if (frame < 0) {
        // Clip the part before the start.
        const auto skip = static_cast<std::size_t>(-frame);
        if (skip >= count)
            return;
        mono += skip;
        count -= skip;
        frame = 0;
    }
    // On a wrapping canvas of 10 frames, 5 frames at frame 8 are added as 2 at the end and 3 from
    // frame 0. Without wrapping, the rest is dropped.
    while (count > 0) {
        if (frame >= frames) {
            if (!wrap_)
                return;
            frame = 0;
        }
        const std::size_t run =
            std::min(count, static_cast<std::size_t>(frames - frame));  // up to the end
        float* out = samples_.data() + static_cast<std::size_t>(frame) * channels_;
        if (channels_ == 1) {
            for (std::size_t k = 0; k < run; ++k)
                out[k] += mono[k] * left;
        } else {
            for (std::size_t k = 0; k < run; ++k) {
                out[2 * k] += mono[k] * left;
                out[2 * k + 1] += mono[k] * right;
            }
        }
        mono += run;
        count -= run;
        frame += static_cast<std::ptrdiff_t>(run);
    }
}

void Canvas::Stamp(std::ptrdiff_t frame, const std::vector<float>& mono, float gain, float pan) {
    const Pan p = channels_ == 2 ? PanGains(pan) : Pan{1.0f, 1.0f};
    AddSpan(frame, mono.data(), mono.size(), gain * p.left, gain * p.right);
}

void Canvas::Normalize(float peak) {
    // The largest magnitude, compared as bit patterns: for non-negative floats their order is the
    // integers' order, and an integer maximum vectorises (even on plain SSE2) where a float one
    // (NaN rules) does not.
    std::int32_t largestBits = 0;
    const float* data = samples_.data();
    const std::size_t n = samples_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t bits = std::bit_cast<std::int32_t>(data[i]) & 0x7FFFFFFF;
        largestBits = largestBits < bits ? bits : largestBits;
    }
    const float peakNow = std::bit_cast<float>(largestBits);
    // A silent or nearly silent canvas is left alone, since the scale would be huge or infinite.
    if (peakNow <= 1e-9f)
        return;
    const float scale = peak / peakNow;
    float* out = samples_.data();
    for (std::size_t i = 0; i < n; ++i)
        out[i] *= scale;
}

void Canvas::TrimTail(float floor) {
    // Trimming would change the loop's length.
    if (wrap_)
        return;
    float peak = 0.0f;
    for (const float s : samples_)
        peak = std::max(peak, std::fabs(s));
    const float threshold = peak * floor;
    std::size_t last = 0;
    for (std::size_t i = samples_.size(); i > 0; --i) {
        if (std::fabs(samples_[i - 1]) > threshold) {
            // A sample index becomes a frame index so both channels are cut together: index 7 in
            // stereo is frame 3, leaving 4 frames. If no sample passes the threshold, one frame
            // remains.
            last = (i - 1) / static_cast<std::size_t>(channels_);
            break;
        }
    }
    frames_ = std::max<std::size_t>(last + 1, 1);
    samples_.resize(frames_ * static_cast<std::size_t>(channels_));
}

void Canvas::FadeEdges(float seconds) {
    // Capping at half the frames keeps the two fades from overlapping. With n of 4 the gains from
    // each edge inwards are 0, 0.25, 0.5, 0.75.
    const std::size_t n = std::min(frames_ / 2, static_cast<std::size_t>(seconds * kRate));
    for (std::size_t k = 0; k < n; ++k) {
        const float g = static_cast<float>(k) / static_cast<float>(n);
        for (int c = 0; c < channels_; ++c) {
            samples_[k * channels_ + c] *= g;
            samples_[(frames_ - 1 - k) * channels_ + c] *= g;
        }
    }
}

namespace {

// Pitch and loudness change slowly next to the waveform, so they are worked out once per block
// of frames (the envelope ramps linearly across it) and only the oscillator runs every frame.
constexpr int kControlBlock = 16;

template <Wave W>
void RenderAs(Canvas& canvas, double start, const Note& note, Rng& rng) {
    const auto count = static_cast<std::ptrdiff_t>(note.envelope.Duration(note.gate) * kRate);
    const std::ptrdiff_t first = std::llround(start * kRate);
    Oscillator osc(W);
    const bool filtered = note.lowpassHz > 0.0f;
    OnePole lowpass(filtered ? note.lowpassHz : 1000.0f);
    // An exponential glide: a constant factor per frame over `glide` seconds.
    const float glideSeconds = note.glide > 0.0f ? note.glide : std::max(note.gate, 1e-3f);
    const auto glideFrames =
        std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(glideSeconds * kRate), 1);
    // From 440 to 880 Hz over 100 frames the factor is 2^(1/100) per frame, and about 1.117 per
    // block of 16.
    const float glideStep =
        note.endHz > 0.0f ? std::pow(note.endHz / note.hz, 1.0f / static_cast<float>(glideFrames))
                          : 1.0f;
    const float glideBlockStep = std::pow(glideStep, static_cast<float>(kControlBlock));
    const float vibratoFade = std::max(note.vibratoDelay, 0.05f);
    const Pan p = canvas.channels() == 2 ? PanGains(note.pan) : Pan{1.0f, 1.0f};
    float hz = note.hz;
    float block[kControlBlock];
    for (std::ptrdiff_t k0 = 0; k0 < count; k0 += kControlBlock) {
        const std::ptrdiff_t n = std::min<std::ptrdiff_t>(kControlBlock, count - k0);
        const float t0 = static_cast<float>(k0) / kRate;
        // level1 of one block is level0 of the next, so the ramps join without a step.
        const float level0 = note.envelope.At(t0, note.gate) * note.gain;
        const float level1 =
            note.envelope.At(static_cast<float>(k0 + n) / kRate, note.gate) * note.gain;
        const float levelStep = (level1 - level0) / static_cast<float>(n);
        // Vibrato bends a copy, so hz carries only the glide. Depth is in semitones: 1 swings the
        // pitch by a factor of up to about 1.06 either way.
        float f = hz;
        if (note.vibratoDepth > 0.0f && t0 > note.vibratoDelay) {
            const float depth =
                note.vibratoDepth * std::min((t0 - note.vibratoDelay) / vibratoFade, 1.0f);
            f *= std::exp2(depth / 12.0f * std::sin(kTwoPi * note.vibratoRate * t0));
        }
        if (k0 < glideFrames)
            hz *= glideBlockStep;
        const float dt = Oscillator::PhaseStep(W, f);
        for (std::ptrdiff_t j = 0; j < n; ++j) {
            block[j] = osc.NextAs<W>(dt, rng) * (level0 + levelStep * static_cast<float>(j));
        }
        if (filtered) {
            for (std::ptrdiff_t j = 0; j < n; ++j)
                block[j] = lowpass.Lowpass(block[j]);
        }
        canvas.AddSpan(first + k0, block, static_cast<std::size_t>(n), p.left, p.right);
    }
}

}  // namespace

void Render(Canvas& canvas, double start, const Note& note, Rng& rng) {
    switch (note.wave) {
        case Wave::Sine:
            return RenderAs<Wave::Sine>(canvas, start, note, rng);
        case Wave::Triangle:
            return RenderAs<Wave::Triangle>(canvas, start, note, rng);
        case Wave::Square:
            return RenderAs<Wave::Square>(canvas, start, note, rng);
        case Wave::Pulse25:
            return RenderAs<Wave::Pulse25>(canvas, start, note, rng);
        case Wave::Pulse12:
            return RenderAs<Wave::Pulse12>(canvas, start, note, rng);
        case Wave::Saw:
            return RenderAs<Wave::Saw>(canvas, start, note, rng);
        case Wave::Noise:
            return RenderAs<Wave::Noise>(canvas, start, note, rng);
    }
}

// The canvas rounds the length while RenderAs truncates it, so the note fits: 1000.6 frames give a
// buffer of 1001 and 1000 rendered. Pan has no effect in mono.
std::vector<float> RenderToBuffer(const Note& note, Rng& rng) {
    Canvas canvas(note.envelope.Duration(note.gate), 1, false);
    Render(canvas, 0.0, note, rng);
    return std::move(canvas.samples());
}

}  // namespace legion::synth

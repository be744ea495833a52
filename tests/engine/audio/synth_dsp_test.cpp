/*
 * Checks the building blocks of the synthesiser by their numbers: oscillator pitch, peak and
 * offset, repeatable noise, envelope times and the canvas that notes are mixed into. Pitch is
 * measured by counting zero crossings over one second of samples. Random values come from an Rng
 * that the caller seeds and passes in, so each run gives the same samples.
 */
#include "engine/audio/synth_dsp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace legion::synth {
namespace {

// Upward zero crossings in one second of the oscillator at `hz`: its pitch, to within one.
int CrossingsPerSecond(Wave wave, float hz) {
    Oscillator osc(wave, 0.25f);
    Rng rng(1);
    int crossings = 0;
    float last = osc.Next(hz, rng);
    for (int k = 1; k < static_cast<int>(kRate); ++k) {
        const float v = osc.Next(hz, rng);
        // Only a step from below zero counts, so a wave that starts above zero adds nothing until
        // it has gone negative. That is why the count may be one off.
        if (last < 0.0f && v >= 0.0f)
            ++crossings;
        last = v;
    }
    return crossings;
}

TEST(SynthDspTest, EveryPitchedWaveSoundsAtItsFrequencyCentredOnZero) {
    // A pulse at +1 for a quarter of its cycle and -1 for the rest averages -0.5; taking that out
    // lifts the peak to 1.5. With an eighth of the cycle the average is -0.75 and the peak 1.75.
    const struct {
        Wave wave;
        float peak;  // the narrow pulses sit off centre until their average is taken out
    } cases[] = {{Wave::Sine, 1.0f},    {Wave::Triangle, 1.0f}, {Wave::Square, 1.0f},
                 {Wave::Pulse25, 1.5f}, {Wave::Pulse12, 1.75f}, {Wave::Saw, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wave));
        EXPECT_NEAR(CrossingsPerSecond(c.wave, 441.0f), 441, 1);

        Oscillator osc(c.wave);
        Rng rng(1);
        float peak = 0.0f;
        double sum = 0.0;
        for (int k = 0; k < 4410; ++k) {
            const float v = osc.Next(2205.0f, rng);
            peak = std::max(peak, std::fabs(v));
            sum += v;
        }
        EXPECT_NEAR(peak, c.peak, 0.1f * c.peak);
        EXPECT_NEAR(sum / 4410.0, 0.0, 0.01) << "no offset to eat the mix's headroom";
    }
    // Twelve semitones up, from 69 to 81, double the frequency.
    EXPECT_FLOAT_EQ(MidiToHz(69.0f), 440.0f);
    EXPECT_FLOAT_EQ(MidiToHz(81.0f), 880.0f);
}

TEST(SynthDspTest, TheSameSeedGivesTheSameNoise) {
    Rng a(42), b(42), other(43), zero(0);

    std::vector<float> first, second, third;
    for (int k = 0; k < 64; ++k) {
        first.push_back(a.Bipolar());
        second.push_back(b.Bipolar());
        third.push_back(other.Bipolar());
    }

    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
    EXPECT_NE(zero.NextU32(), 0u) << "a zero seed must not stall the generator";
}

TEST(SynthDspTest, AStruckNoteRingsThroughItsDecayAndEndsAfterItsRelease) {
    // Attack 0.01 s and decay 0.2 s make the 0.21 s hold; the 0.1 s release brings the duration to
    // 0.31 s.
    const Envelope struck{0.01f, 0.2f, 0.0f, 0.1f};

    EXPECT_FLOAT_EQ(struck.Hold(0.0f), 0.21f) << "a gate of 0 still strikes the whole note";
    EXPECT_FLOAT_EQ(struck.Duration(0.0f), 0.31f);
    EXPECT_FLOAT_EQ(struck.At(0.01f, 0.0f), 1.0f);
    EXPECT_EQ(struck.At(0.32f, 0.0f), 0.0f);
    EXPECT_EQ(struck.At(-0.1f, 0.0f), 0.0f);

    Note note;
    note.envelope = struck;
    note.gate = 0.0f;
    Rng rng(3);
    const std::vector<float> samples = RenderToBuffer(note, rng);
    EXPECT_NEAR(static_cast<double>(samples.size()) / kRate, 0.31, 0.001);
}

TEST(SynthDspTest, AWrappingCanvasCarriesTheTailToItsStartAndAPlainOneDropsIt) {
    Canvas loop(0.01, 1, /*wrap=*/true);
    Canvas once(0.01, 1, /*wrap=*/false);
    const auto frames = static_cast<std::ptrdiff_t>(loop.frames());

    for (Canvas* c : {&loop, &once}) {
        // Frame frames + 2 wraps to index 2, and -1 below wraps to frames - 1.
        c->Add(frames + 2, 0.5f);
        c->Add(-1, 0.25f);
    }

    EXPECT_FLOAT_EQ(loop.samples()[2], 0.5f);
    EXPECT_FLOAT_EQ(loop.samples()[static_cast<std::size_t>(frames - 1)], 0.25f);
    EXPECT_TRUE(std::all_of(once.samples().begin(), once.samples().end(),
                            [](float s) { return s == 0.0f; }));
    // The loudest sample, 0.5, is brought to 0.8.
    loop.Normalize(0.8f);
    EXPECT_FLOAT_EQ(loop.samples()[2], 0.8f);
}

}  // namespace
}  // namespace legion::synth

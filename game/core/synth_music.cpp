// The background music: four loopable chiptune tracks composed by rule from a small style sheet.
//
// Every track is 16 bars over a 4-bar chord progression played four times. The accompaniment
// (bass, arpeggio, pad, and drums from pre-rendered hits on a step grid) depends only on the
// progression, so it is rendered once as a 4-bar loop and tiled; the melody is composed in
// phrases A A' B A'' (A' and A'' differ from A in their last bar, which resolves home), so it is
// memorable without being a four-times copy. Everything renders into wrapping canvases: a note
// or echo that rings past the last bar sounds at the first, and the loop has no seam.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <utility>

#include "engine/audio/synth_dsp.h"
#include "game/core/synth_recipes.h"

namespace legion::synth {

namespace {

constexpr int kStepsPerBar = 16;
constexpr int kBars = 16;
constexpr int kBlockBars = 4;

struct Style {
    std::string_view name;
    float bpm;
    int tonic;      // MIDI note of the key's tonic in the melody's octave
    int bassTonic;  // the same pitch class, in the bass's octave
    bool minor;
    std::array<int, 4> progression;  // scale degrees (0 = tonic) of the four chords, a bar each
    Wave lead;
    float leadLowpass;  // Hz
    Wave bass;
    // Step patterns, one character per sixteenth of a bar. Bass: R root, F fifth, O octave,
    // T third, - hold, . rest. Drums: x hit, o soft hit, . rest.
    std::string_view bassLine, kick, snare, hat;
    bool arpeggio;
    bool pad;
    std::uint32_t seed;
};

constexpr std::array<Style, kMusicCount> kStyles{{
    {"music_home",
     108.0f,
     72,
     36,
     false,
     {0, 4, 5, 3},
     Wave::Pulse25,
     3800.0f,
     Wave::Triangle,
     "R.....R.F...O...",
     "x.......x.......",
     "....x.......x...",
     "..x...x...x...x.",
     true,
     true,
     11},
    {"music_level",
     140.0f,
     69,
     33,
     true,
     {0, 5, 2, 6},
     Wave::Square,
     4200.0f,
     Wave::Triangle,
     "R.R.O.R.R.R.O.RF",
     "x...x...x...x...",
     "....x.......x...",
     "o.x.o.x.o.x.o.x.",
     true,
     false,
     23},
    {"music_challenge",
     128.0f,
     77,
     41,
     false,
     {3, 4, 2, 5},
     Wave::Pulse12,
     5000.0f,
     Wave::Triangle,
     "R..R..R.F..F..O.",
     "x..x..x...x.....",
     "....x.......x..o",
     "oxoxoxoxoxoxoxox",
     true,
     false,
     37},
    {"music_defense",
     120.0f,
     76,
     40,
     true,
     {0, 3, 5, 6},
     Wave::Saw,
     2600.0f,
     Wave::Square,
     "R-.RR-.RF-.FO-.R",
     "x.....x.x.......",
     "....x.......x.oo",
     "x.x.x.x.x.x.x.x.",
     false,
     true,
     53},
}};

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

// Semitones above the tonic of scale degree `degree` (any integer: degree 7 is the octave).
int DegreeToSemitones(const Style& s, int degree) {
    const auto& scale = s.minor ? kMinor : kMajor;
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int index = degree - octave * 7;
    return scale[static_cast<std::size_t>(index)] + 12 * octave;
}

bool IsChordTone(int degree, int chordRoot) {
    const int d = ((degree - chordRoot) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// Melody rhythms, one bar each; a phrase's last bar uses kCadence, which lands and holds.
constexpr std::array<std::string_view, 8> kRhythms{
    "x...x...x.x.x...", "x.x.x...x...x...", "x..x..x.x.x.x...", "x...x.x.x...x.x.",
    "x.x...x.x.x.x...", "x...x...x...x...", "x..x..x...x.x...", "x.x.x.x.x...x...",
};
constexpr std::array<std::string_view, 2> kCadence{"x...x...x.......", "x.x.x...x......."};

struct MelodyNote {
    int step;    // sixteenths from the start of the track
    int length;  // sixteenths
    int degree;  // scale degree, 0 = tonic
};

// Writes one bar of melody starting at `bar`, moving mostly by step, landing on chord tones on
// the strong beats and, in a cadence bar, on the tonic at the end.
void ComposeBar(const Style& s, int bar, std::uint32_t seed, bool cadence, int& degree,
                std::vector<MelodyNote>& out) {
    Rng rng(seed);
    const int chord = s.progression[static_cast<std::size_t>(bar % kBlockBars)];
    const std::string_view rhythm =
        cadence ? kCadence[static_cast<std::size_t>(rng.Below(2))]
                : kRhythms[static_cast<std::size_t>(rng.Below(static_cast<int>(kRhythms.size())))];
    int onsets[kStepsPerBar];
    int onsetCount = 0;
    for (int i = 0; i < kStepsPerBar; ++i) {
        if (rhythm[static_cast<std::size_t>(i)] == 'x')
            onsets[onsetCount++] = i;
    }
    for (int n = 0; n < onsetCount; ++n) {
        const int step = onsets[n];
        const int next = n + 1 < onsetCount ? onsets[n + 1] : kStepsPerBar;
        static constexpr std::array<int, 8> kMoves{-2, -1, -1, 0, 1, 1, 2, 3};
        int target = degree + kMoves[static_cast<std::size_t>(rng.Below(8))];
        if (step % 8 == 0 && !IsChordTone(target, chord)) {
            // Strong beats sit on the chord: take the nearer chord tone, up or down.
            target += IsChordTone(target + 1, chord) ? 1 : -1;
        }
        if (cadence && n == onsetCount - 1)
            target = degree > 3 ? 7 : 0;
        while (target > 9)
            target -= 2;
        while (target < -2)
            target += 2;
        degree = target;
        out.push_back({bar * kStepsPerBar + step, next - step, degree});
    }
}

std::vector<MelodyNote> ComposeMelody(const Style& s) {
    std::vector<MelodyNote> notes;
    int degree = 2;
    const std::uint32_t phraseA = s.seed * 977u;
    const std::uint32_t phraseB = s.seed * 1319u + 7u;
    for (int bar = 0; bar < kBars; ++bar) {
        const int inPhrase = bar % kBlockBars;
        const int phrase = bar / kBlockBars;  // A A' B A''
        const std::uint32_t base = phrase == 2 ? phraseB : phraseA;
        const bool last = inPhrase == kBlockBars - 1;
        // A' and A'' share A's first three bars; their last bars differ from A's and each other's.
        std::uint32_t seed = base + static_cast<std::uint32_t>(inPhrase) * 101u;
        if (last)
            seed += static_cast<std::uint32_t>(phrase) * 7919u;
        if (inPhrase == 0)
            degree = phrase == 2 ? 4 : 2;
        ComposeBar(s, bar, seed, last && phrase != 0, degree, notes);
    }
    return notes;
}

struct Drums {
    std::vector<float> kick, snare, hat;
};

Drums MakeDrums(Rng& rng) {
    Drums d;
    Note kick;
    kick.wave = Wave::Sine;
    kick.hz = 150.0f;
    kick.endHz = 42.0f;
    kick.glide = 0.08f;
    kick.gate = 0.0f;
    kick.gain = 1.0f;
    kick.envelope = {0.001f, 0.22f, 0.0f, 0.01f};
    d.kick = RenderToBuffer(kick, rng);

    Note snareNoise;
    snareNoise.wave = Wave::Noise;
    snareNoise.hz = kRate;
    snareNoise.gate = 0.0f;
    snareNoise.gain = 0.8f;
    snareNoise.envelope = {0.001f, 0.14f, 0.0f, 0.01f};
    snareNoise.lowpassHz = 7000.0f;
    d.snare = RenderToBuffer(snareNoise, rng);
    Note snareBody = snareNoise;
    snareBody.wave = Wave::Triangle;
    snareBody.hz = 220.0f;
    snareBody.endHz = 160.0f;
    snareBody.gain = 0.6f;
    snareBody.lowpassHz = 0.0f;
    snareBody.envelope = {0.001f, 0.07f, 0.0f, 0.01f};
    const std::vector<float> body = RenderToBuffer(snareBody, rng);
    for (std::size_t i = 0; i < body.size() && i < d.snare.size(); ++i)
        d.snare[i] += body[i];

    Note hat = snareNoise;
    hat.gain = 1.0f;
    hat.lowpassHz = 0.0f;
    hat.envelope = {0.001f, 0.035f, 0.0f, 0.005f};
    d.hat = RenderToBuffer(hat, rng);
    OnePole high(7000.0f);
    for (float& v : d.hat)
        v = high.Highpass(v);
    return d;
}

// Bass, arpeggio, pad and drums over one pass of the progression (kBlockBars bars), as a loop.
Canvas RenderAccompaniment(const Style& s, double stepSeconds, Rng& rng) {
    Canvas block(stepSeconds * kStepsPerBar * kBlockBars, kMusicChannels, true);
    for (int bar = 0; bar < kBlockBars; ++bar) {
        const int chord = s.progression[static_cast<std::size_t>(bar)];
        const int barStep = bar * kStepsPerBar;
        const int root = s.bassTonic + DegreeToSemitones(s, chord);
        for (int i = 0; i < kStepsPerBar; ++i) {
            const char c = s.bassLine[static_cast<std::size_t>(i)];
            if (c == '.' || c == '-')
                continue;
            int length = 1;
            while (i + length < kStepsPerBar &&
                   s.bassLine[static_cast<std::size_t>(i + length)] == '-') {
                ++length;
            }
            int midi = root;
            if (c == 'F')
                midi = s.bassTonic + DegreeToSemitones(s, chord + 4);
            if (c == 'O')
                midi = root + 12;
            if (c == 'T')
                midi = s.bassTonic + DegreeToSemitones(s, chord + 2);
            Note n;
            n.wave = s.bass;
            n.hz = MidiToHz(static_cast<float>(midi));
            n.gate = static_cast<float>(stepSeconds * length * 0.85);
            n.gain = s.bass == Wave::Triangle ? 0.42f : 0.2f;
            n.envelope = {0.004f, 0.08f, 0.8f, 0.03f};
            n.lowpassHz = s.bass == Wave::Triangle ? 0.0f : 900.0f;
            Render(block, (barStep + i) * stepSeconds, n, rng);
        }
        if (s.arpeggio) {
            static constexpr std::array<int, 8> kShape{0, 2, 4, 7, 4, 2, 4, 7};
            for (int i = 0; i < kStepsPerBar; ++i) {
                Note n;
                n.wave = Wave::Pulse12;
                const int degree = chord + kShape[static_cast<std::size_t>(i % 8)];
                n.hz = MidiToHz(static_cast<float>(s.tonic + DegreeToSemitones(s, degree)));
                n.gate = static_cast<float>(stepSeconds * 0.4);
                n.gain = i % 4 == 0 ? 0.07f : 0.05f;
                n.envelope = {0.002f, 0.05f, 0.4f, 0.03f};
                n.pan = 0.45f;
                Render(block, (barStep + i) * stepSeconds, n, rng);
            }
        }
        if (s.pad) {
            for (int voice = 0; voice < 3; ++voice) {
                Note n;
                n.wave = Wave::Triangle;
                n.hz = MidiToHz(
                    static_cast<float>(s.tonic - 12 + DegreeToSemitones(s, chord + 2 * voice)));
                n.gate = static_cast<float>(stepSeconds * kStepsPerBar * 0.9);
                n.gain = 0.06f;
                n.envelope = {0.15f, 0.3f, 0.8f, 0.2f};
                n.pan = voice == 0 ? -0.5f : (voice == 1 ? 0.0f : 0.5f);
                Render(block, barStep * stepSeconds, n, rng);
            }
        }
    }
    const Drums drums = MakeDrums(rng);
    for (int bar = 0; bar < kBlockBars; ++bar) {
        // The last bar of the progression ends with a little snare fill into the next pass.
        const bool fill = bar == kBlockBars - 1;
        for (int i = 0; i < kStepsPerBar; ++i) {
            const auto at = static_cast<std::ptrdiff_t>(
                std::llround((bar * kStepsPerBar + i) * stepSeconds * kRate));
            const auto idx = static_cast<std::size_t>(i);
            if (s.kick[idx] != '.')
                block.Stamp(at, drums.kick, s.kick[idx] == 'x' ? 0.55f : 0.3f);
            char snare = s.snare[idx];
            if (fill && i >= 12)
                snare = i == 12 ? 'x' : 'o';
            if (snare != '.')
                block.Stamp(at, drums.snare, snare == 'x' ? 0.32f : 0.18f, -0.1f);
            if (s.hat[idx] != '.') {
                block.Stamp(at, drums.hat, s.hat[idx] == 'x' ? 0.12f : 0.07f, 0.3f);
            }
        }
    }
    return block;
}

std::vector<float> Compose(const Style& s) {
    Rng rng(s.seed);
    const double stepSeconds = 60.0 / s.bpm / 4.0;
    const Canvas block = RenderAccompaniment(s, stepSeconds, rng);
    // Whole blocks exactly, so the tiled accompaniment meets itself at the loop point.
    const double totalSeconds =
        static_cast<double>(block.frames() * (kBars / kBlockBars)) / static_cast<double>(kRate);
    Canvas mix(totalSeconds, kMusicChannels, true);
    const std::vector<float>& tile = block.samples();
    std::vector<float>& out = mix.samples();
    for (std::size_t offset = 0; offset + tile.size() <= out.size(); offset += tile.size()) {
        std::copy(tile.begin(), tile.end(), out.begin() + static_cast<std::ptrdiff_t>(offset));
    }

    // The melody repeats itself (that is what makes it a tune), so each distinct note is
    // rendered once and stamped wherever it recurs. Its echo is more stamps of the same notes, a
    // dotted eighth later each time and fainter (on the other side, in stereo): it fills the
    // lead's gaps without another pass over the whole track.
    std::map<std::pair<int, int>, std::vector<float>> rendered;
    const double echoDelay = stepSeconds * 3.0;
    constexpr std::array<float, 2> kEchoGains{0.35f, 0.35f * 0.35f};
    for (const MelodyNote& m : ComposeMelody(s)) {
        const int midi = s.tonic + DegreeToSemitones(s, m.degree);
        std::vector<float>& samples = rendered[{midi, m.length}];
        if (samples.empty()) {
            Note n;
            n.wave = s.lead;
            n.hz = MidiToHz(static_cast<float>(midi));
            n.gate = static_cast<float>(stepSeconds * m.length * 0.8);
            n.gain = s.lead == Wave::Saw ? 0.2f : 0.22f;
            n.envelope = {0.008f, 0.1f, 0.65f, 0.06f};
            n.lowpassHz = s.leadLowpass;
            if (m.length >= 4) {
                n.vibratoDepth = 0.18f;
                n.vibratoDelay = 0.12f;
            }
            samples = RenderToBuffer(n, rng);
        }
        const double at = m.step * stepSeconds;
        mix.Stamp(std::llround(at * kRate), samples, 1.0f, -0.15f);
        for (std::size_t k = 0; k < kEchoGains.size(); ++k) {
            const double echoAt = at + echoDelay * static_cast<double>(k + 1);
            mix.Stamp(std::llround(echoAt * kRate), samples, kEchoGains[k], 0.6f);
        }
    }

    mix.Normalize(0.7f);
    return std::move(mix.samples());
}

}  // namespace

std::string_view MusicName(int index) {
    if (index < 0 || index >= kMusicCount)
        return {};
    return kStyles[static_cast<std::size_t>(index)].name;
}

std::vector<float> ComposeMusic(int index) {
    if (index < 0 || index >= kMusicCount)
        return {};
    return Compose(kStyles[static_cast<std::size_t>(index)]);
}

}  // namespace legion::synth

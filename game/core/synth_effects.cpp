// The sound effects. Each recipe is a short score of notes and noise: the aim is a sound a player
// recognises at once (a coin's ding, a soft click, a fanfare) that stays pleasant when repeated
// many times a minute, so most are short, soft-edged and normalised below full scale.
#include <array>
#include <cmath>

#include "engine/audio/synth_dsp.h"
#include "game/core/synth_recipes.h"

namespace legion::synth {

namespace {

constexpr Envelope kPluck{0.002f, 0.18f, 0.0f, 0.04f};
constexpr Envelope kBell{0.002f, 0.5f, 0.0f, 0.15f};
constexpr Envelope kLead{0.01f, 0.12f, 0.7f, 0.08f};
constexpr Envelope kTick{0.001f, 0.03f, 0.0f, 0.01f};

Note MakeNote(Wave wave, float hz, float gate, float gain, Envelope envelope) {
    Note n;
    n.wave = wave;
    n.hz = hz;
    n.gate = gate;
    n.gain = gain;
    n.envelope = envelope;
    return n;
}

float Hz(float midi) {
    return MidiToHz(midi);
}

// A bell-like note: a sine with a quieter octave partial that dies sooner, and a pluck for the
// strike. `gate` only matters past the bell's own ring.
void Bell(Canvas& c, double at, float midi, float gain, float gate, Rng& rng) {
    constexpr Envelope kOvertone{0.002f, 0.2f, 0.0f, 0.05f};
    Render(c, at, MakeNote(Wave::Sine, Hz(midi), gate, gain, kBell), rng);
    Render(c, at, MakeNote(Wave::Sine, Hz(midi + 12.0f), 0.0f, gain * 0.35f, kOvertone), rng);
    Render(c, at, MakeNote(Wave::Triangle, Hz(midi), 0.0f, gain * 0.2f, kPluck), rng);
}

// Noise shaped by a sweeping band-pass: whooshes, swishes, puffs. Cutoff moves from `fromHz`
// through `midHz` (at the middle) to `toHz`; the loudness swells in and out.
void Whoosh(Canvas& c, double at, float seconds, float fromHz, float midHz, float toHz, float gain,
            float q, Rng& rng) {
    StateVariable filter;
    const auto count = static_cast<std::ptrdiff_t>(seconds * kRate);
    const auto first = static_cast<std::ptrdiff_t>(at * kRate);
    for (std::ptrdiff_t k = 0; k < count; ++k) {
        const float x = static_cast<float>(k) / static_cast<float>(count);
        const float cutoff = x < 0.5f ? fromHz * std::pow(midHz / fromHz, x * 2.0f)
                                      : midHz * std::pow(toHz / midHz, (x - 0.5f) * 2.0f);
        const float swell = std::sin(3.14159265f * x);
        if (k % 16 == 0)
            filter.Set(cutoff, q);
        const float band = filter.Process(rng.Bipolar()).band / q;
        c.Add(first + k, band * swell * swell * gain);
    }
}

// A low thump: a sine falling fast in pitch, as a kick drum.
void Thump(Canvas& c, double at, float fromHz, float toHz, float seconds, float gain, Rng& rng) {
    Note n = MakeNote(Wave::Sine, fromHz, 0.0f, gain, {0.001f, seconds, 0.0f, 0.01f});
    n.endHz = toHz;
    n.glide = seconds * 0.6f;
    Render(c, at, n, rng);
}

// Filtered noise that dies away: a crash or a puff depending on the filter.
void NoiseBurst(Canvas& c, double at, float seconds, float gain, float lowpassHz, Rng& rng) {
    Note n = MakeNote(Wave::Noise, kRate, 0.0f, gain, {0.001f, seconds, 0.0f, 0.01f});
    n.lowpassHz = lowpassHz;
    Render(c, at, n, rng);
}

std::vector<float> Finish(Canvas& c, float peak) {
    c.TrimTail(0.001f);  // -60 dB
    c.Normalize(peak);
    c.FadeEdges(0.002f);
    return std::move(c.samples());
}

std::vector<float> ClickButton() {
    Rng rng(101);
    Canvas c(0.07, 1, false);
    Note tok = MakeNote(Wave::Sine, 1700.0f, 0.0f, 0.8f, {0.001f, 0.045f, 0.0f, 0.01f});
    tok.endHz = 950.0f;
    tok.glide = 0.02f;
    Render(c, 0.0, tok, rng);
    Render(c, 0.0, MakeNote(Wave::Triangle, 3400.0f, 0.0f, 0.15f, kTick), rng);
    NoiseBurst(c, 0.0, 0.006f, 0.25f, 6000.0f, rng);
    return Finish(c, 0.5f);
}

std::vector<float> Victory() {
    Rng rng(102);
    Canvas c(2.1, 1, false);
    // Pick-up run into a held top note: G4 C5 E5 G5, E5, then G5 held and singing.
    const std::array<std::array<float, 3>, 6> lead{{{0.00f, 67, 0.09f},
                                                    {0.12f, 72, 0.09f},
                                                    {0.24f, 76, 0.09f},
                                                    {0.36f, 79, 0.18f},
                                                    {0.60f, 76, 0.09f},
                                                    {0.72f, 79, 0.85f}}};
    for (const auto& [at, midi, gate] : lead) {
        Note n = MakeNote(Wave::Pulse25, Hz(midi), gate, 0.32f, kLead);
        if (gate > 0.5f) {
            n.vibratoDepth = 0.25f;
            n.vibratoDelay = 0.2f;
        }
        Render(c, at, n, rng);
        Note harmony = MakeNote(Wave::Square, Hz(midi - 4.0f), gate, 0.14f, kLead);
        harmony.lowpassHz = 2500.0f;
        Render(c, at, harmony, rng);
    }
    Render(c, 0.0, MakeNote(Wave::Triangle, Hz(48), 0.3f, 0.45f, kLead), rng);
    Render(c, 0.36, MakeNote(Wave::Triangle, Hz(43), 0.3f, 0.45f, kLead), rng);
    Render(c, 0.72, MakeNote(Wave::Triangle, Hz(48), 0.85f, 0.45f, kLead), rng);
    Thump(c, 0.72, 140.0f, 45.0f, 0.3f, 0.5f, rng);
    NoiseBurst(c, 0.72, 0.9f, 0.12f, 9000.0f, rng);
    // A sparkle climbing over the held note.
    const std::array<float, 6> sparkle{84, 88, 91, 96, 91, 96};
    for (std::size_t i = 0; i < sparkle.size(); ++i) {
        Render(c, 0.8 + 0.07 * static_cast<double>(i),
               MakeNote(Wave::Pulse12, Hz(sparkle[i]), 0.03f, 0.07f, kPluck), rng);
    }
    return Finish(c, 0.85f);
}

std::vector<float> Lose() {
    Rng rng(103);
    Canvas c(2.0, 1, false);
    // The falling "wah wah wah waaah", a semitone at a time, the last one drooping and wobbling.
    const std::array<std::array<float, 3>, 4> steps{
        {{0.00f, 67, 0.26f}, {0.32f, 66, 0.26f}, {0.64f, 65, 0.26f}, {0.96f, 64, 0.8f}}};
    for (const auto& [at, midi, gate] : steps) {
        Note n = MakeNote(Wave::Saw, Hz(midi), gate, 0.4f, {0.03f, 0.15f, 0.75f, 0.12f});
        n.lowpassHz = 1400.0f;
        if (gate > 0.5f) {
            n.vibratoDepth = 0.5f;
            n.vibratoRate = 5.0f;
            n.vibratoDelay = 0.15f;
            n.endHz = Hz(midi - 1.0f);
        }
        Render(c, at, n, rng);
        Note under = MakeNote(Wave::Triangle, Hz(midi - 12.0f), gate, 0.35f, kLead);
        under.endHz = n.endHz > 0.0f ? Hz(midi - 13.0f) : 0.0f;
        Render(c, at, under, rng);
    }
    return Finish(c, 0.8f);
}

std::vector<float> AttackRange() {
    Rng rng(104);
    Canvas c(0.2, 1, false);
    Note pew = MakeNote(Wave::Square, 1500.0f, 0.05f, 0.5f, {0.001f, 0.1f, 0.2f, 0.05f});
    pew.endHz = 320.0f;
    pew.glide = 0.13f;
    pew.lowpassHz = 5000.0f;
    Render(c, 0.0, pew, rng);
    NoiseBurst(c, 0.0, 0.035f, 0.3f, 4000.0f, rng);
    return Finish(c, 0.65f);
}

std::vector<float> AttackMelee() {
    Rng rng(105);
    Canvas c(0.22, 1, false);
    Whoosh(c, 0.0, 0.12f, 1200.0f, 3500.0f, 900.0f, 1.0f, 1.2f, rng);
    Thump(c, 0.07, 190.0f, 60.0f, 0.12f, 0.8f, rng);
    NoiseBurst(c, 0.07, 0.05f, 0.35f, 2500.0f, rng);
    return Finish(c, 0.75f);
}

std::vector<float> NewCharacter() {
    Rng rng(106);
    Canvas c(1.3, 1, false);
    const std::array<float, 5> run{72, 76, 79, 84, 88};
    for (std::size_t i = 0; i < run.size(); ++i) {
        Bell(c, 0.07 * static_cast<double>(i), run[i], 0.3f, 0.25f, rng);
    }
    for (float midi : {84.0f, 88.0f, 91.0f}) {
        Note n = MakeNote(Wave::Sine, Hz(midi), 0.6f, 0.2f, {0.005f, 0.9f, 0.0f, 0.3f});
        n.vibratoDepth = 0.15f;
        n.vibratoRate = 7.0f;
        Render(c, 0.38, n, rng);
    }
    Render(c, 0.38, MakeNote(Wave::Pulse25, Hz(60), 0.4f, 0.12f, kLead), rng);
    return Finish(c, 0.8f);
}

std::vector<float> CollectCoin() {
    Rng rng(107);
    Canvas c(0.36, 1, false);
    Render(c, 0.0, MakeNote(Wave::Square, Hz(83), 0.06f, 0.3f, {0.001f, 0.05f, 0.8f, 0.01f}), rng);
    Note high = MakeNote(Wave::Square, Hz(88), 0.02f, 0.3f, {0.001f, 0.25f, 0.0f, 0.05f});
    Render(c, 0.065, high, rng);
    Render(c, 0.065, MakeNote(Wave::Sine, Hz(100), 0.02f, 0.12f, kBell), rng);
    return Finish(c, 0.55f);
}

std::vector<float> Death() {
    Rng rng(108);
    Canvas c(0.45, 1, false);
    Note drop = MakeNote(Wave::Triangle, 720.0f, 0.15f, 0.6f, {0.002f, 0.2f, 0.4f, 0.15f});
    drop.endHz = 110.0f;
    drop.glide = 0.3f;
    Render(c, 0.0, drop, rng);
    Note square = drop;
    square.wave = Wave::Square;
    square.gain = 0.15f;
    square.lowpassHz = 1500.0f;
    Render(c, 0.0, square, rng);
    NoiseBurst(c, 0.0, 0.12f, 0.25f, 700.0f, rng);
    return Finish(c, 0.7f);
}

std::vector<float> NewSoldier() {
    Rng rng(109);
    Canvas c(0.16, 1, false);
    Note pop = MakeNote(Wave::Sine, 320.0f, 0.02f, 0.8f, {0.001f, 0.1f, 0.0f, 0.02f});
    pop.endHz = 1150.0f;
    pop.glide = 0.06f;
    Render(c, 0.0, pop, rng);
    NoiseBurst(c, 0.0, 0.01f, 0.15f, 3000.0f, rng);
    return Finish(c, 0.65f);
}

std::vector<float> Jump() {
    Rng rng(110);
    Canvas c(0.5, 1, false);
    Whoosh(c, 0.0, 0.45f, 350.0f, 3200.0f, 1100.0f, 1.0f, 1.6f, rng);
    Note spring = MakeNote(Wave::Sine, 260.0f, 0.12f, 0.3f, {0.005f, 0.15f, 0.0f, 0.05f});
    spring.endHz = 700.0f;
    Render(c, 0.0, spring, rng);
    return Finish(c, 0.7f);
}

std::vector<float> Ready() {
    Rng rng(111);
    Canvas c(0.9, 1, false);
    for (const auto& [at, midi, gate] :
         std::array<std::array<float, 3>, 2>{{{0.0f, 79, 0.08f}, {0.16f, 86, 0.35f}}}) {
        Render(c, at, MakeNote(Wave::Pulse25, Hz(midi), gate, 0.25f, kLead), rng);
        Bell(c, at, midi, 0.3f, gate, rng);
    }
    return Finish(c, 0.75f);
}

std::vector<float> Fight() {
    Rng rng(112);
    Canvas c(1.2, 1, false);
    // Two brass stabs, the second higher and held, over a drum hit and a crash.
    const std::array<std::array<float, 3>, 2> stabs{{{0.0f, 43, 0.1f}, {0.18f, 48, 0.45f}}};
    for (const auto& [at, root, gate] : stabs) {
        for (float interval : {0.0f, 7.0f, 12.0f, 19.0f}) {
            Note n =
                MakeNote(Wave::Saw, Hz(root + interval), gate, 0.2f, {0.004f, 0.2f, 0.6f, 0.2f});
            n.lowpassHz = 2200.0f;
            Render(c, at, n, rng);
        }
        Thump(c, at, 130.0f, 42.0f, 0.28f, 0.7f, rng);
    }
    NoiseBurst(c, 0.18, 0.9f, 0.18f, 8000.0f, rng);
    return Finish(c, 0.85f);
}

std::vector<float> KeyAndChest() {
    Rng rng(113);
    Canvas c(1.0, 1, false);
    const std::array<float, 6> run{76, 80, 83, 88, 92, 95};
    for (std::size_t i = 0; i < run.size(); ++i) {
        const double at = 0.05 * static_cast<double>(i);
        Render(c, at, MakeNote(Wave::Pulse12, Hz(run[i]), 0.03f, 0.12f, kPluck), rng);
        Bell(c, at, run[i], 0.16f, 0.3f, rng);
    }
    // A shimmer of high noise that trembles as it fades.
    Canvas shimmer(0.7, 1, false);
    NoiseBurst(shimmer, 0.0, 0.65f, 0.1f, 12000.0f, rng);
    OnePole high(5000.0f);
    for (std::size_t k = 0; k < shimmer.frames(); ++k) {
        const float t = static_cast<float>(k) / kRate;
        const float tremble = 0.6f + 0.4f * std::sin(kTwoPi * 14.0f * t);
        shimmer.samples()[k] = high.Highpass(shimmer.samples()[k]) * tremble;
    }
    c.Stamp(static_cast<std::ptrdiff_t>(0.25 * kRate), shimmer.samples(), 1.0f);
    return Finish(c, 0.7f);
}

// A ranged soldier placed on the arena: a pluck whose pitch climbs the pentatonic scale with the
// soldier's level, gaining a grace note and a shimmer as the level rises.
std::vector<float> SpawnLevel(int level) {
    Rng rng(200u + static_cast<unsigned>(level));
    Canvas c(0.4, 1, false);
    static constexpr std::array<float, 9> kNotes{72, 74, 76, 79, 81, 84, 86, 88, 91};
    const float midi = kNotes[static_cast<std::size_t>(level - 1)];
    Render(c, 0.0, MakeNote(Wave::Pulse25, Hz(midi), 0.02f, 0.3f, kPluck), rng);
    Render(c, 0.0, MakeNote(Wave::Sine, Hz(midi - 12.0f), 0.03f, 0.35f, kPluck), rng);
    if (level >= 4)
        Bell(c, 0.05, midi + 7.0f, 0.18f, 0.12f, rng);
    if (level >= 7)
        Bell(c, 0.1, midi + 12.0f, 0.14f, 0.12f, rng);
    Thump(c, 0.0, 160.0f, 70.0f, 0.06f, 0.3f, rng);
    return Finish(c, 0.7f);
}

template <int Level>
std::vector<float> SpawnLv() {
    return SpawnLevel(Level);
}

std::vector<float> BossWarning() {
    Rng rng(114);
    Canvas c(1.9, 1, false);
    // A two-tone siren over a low, swelling drone.
    for (int i = 0; i < 8; ++i) {
        Note n = MakeNote(Wave::Square, i % 2 == 0 ? 440.0f : 330.0f, 0.2f, 0.22f,
                          {0.01f, 0.05f, 0.9f, 0.02f});
        n.lowpassHz = 1800.0f;
        Render(c, 0.225 * i, n, rng);
    }
    Note drone = MakeNote(Wave::Saw, 55.0f, 1.6f, 0.5f, {0.4f, 0.2f, 0.9f, 0.25f});
    drone.lowpassHz = 380.0f;
    Render(c, 0.0, drone, rng);
    Thump(c, 0.0, 90.0f, 35.0f, 0.5f, 0.6f, rng);
    Thump(c, 0.9, 90.0f, 35.0f, 0.5f, 0.6f, rng);
    return Finish(c, 0.8f);
}

// A melee soldier placed on the arena: a synthesised "meow" — a buzzy source through two vowel
// filters that move from "ee" to "ah" to "oo" while the pitch rises and falls. Higher levels are
// bigger cats: lower, longer, and from level 7 on with a purring growl.
std::vector<float> SpawnCatLevel(int level) {
    Rng rng(300u + static_cast<unsigned>(level));
    const float seconds = 0.3f + 0.03f * static_cast<float>(level - 1);
    const float f0 = 760.0f * std::pow(0.905f, static_cast<float>(level - 1));
    Canvas c(seconds + 0.05, 1, false);
    StateVariable formant1, formant2;
    Oscillator buzz(Wave::Saw);
    Oscillator growl(Wave::Sine);
    const auto count = static_cast<std::ptrdiff_t>(seconds * kRate);
    std::vector<float>& out = c.samples();
    float dt = 0.0f;
    float shape = 0.0f;
    for (std::ptrdiff_t k = 0; k < count; ++k) {
        if (k % 16 == 0) {
            // Pitch, vowel and loudness move slowly: set them every 16 frames.
            const float x = static_cast<float>(k) / static_cast<float>(count);
            const float contour =
                0.92f + 0.35f * std::sin(3.14159265f * std::min(x * 1.4f, 1.0f)) - 0.12f * x;
            dt = Oscillator::PhaseStep(Wave::Saw, f0 * contour);
            // Vowel path: ee (350, 2300) -> ah (850, 1300) at 40 % -> oo (450, 850) at the end.
            const float a = std::min(x / 0.4f, 1.0f);
            const float b = std::max((x - 0.4f) / 0.6f, 0.0f);
            formant1.Set(350.0f + 500.0f * a - 400.0f * b, 4.0f);
            formant2.Set(2300.0f - 1000.0f * a - 450.0f * b, 5.0f);
            const float attack = std::min(x / 0.08f, 1.0f);
            const float fade = x > 0.75f ? (1.0f - x) / 0.25f : 1.0f;
            shape = attack * fade * fade;
        }
        float source = buzz.NextAs<Wave::Saw>(dt, rng) + 0.08f * rng.Bipolar();
        const float purr = growl.Next(26.0f, rng);
        if (level >= 7)
            source *= 0.75f + 0.25f * purr;
        const float voiced = formant1.Process(source).band + 0.6f * formant2.Process(source).band;
        out[static_cast<std::size_t>(k)] += voiced * shape;
    }
    Thump(c, 0.0, 150.0f, 70.0f, 0.06f, 0.25f, rng);
    return Finish(c, 0.75f);
}

template <int Level>
std::vector<float> SpawnCat() {
    return SpawnCatLevel(Level);
}

constexpr std::array<EffectRecipe, 33> kRecipes{{
    {"ClickButton", ClickButton},
    {"Victory", Victory},
    {"Lose", Lose},
    {"AttackRange", AttackRange},
    {"AttackMelee", AttackMelee},
    {"NewCharacter", NewCharacter},
    {"CollectCoin", CollectCoin},
    {"Death", Death},
    {"NewSoldier", NewSoldier},
    {"Jump", Jump},
    {"Ready", Ready},
    {"Fight", Fight},
    {"KeyAndChest", KeyAndChest},
    {"SpawnLv1", SpawnLv<1>},
    {"SpawnLv2", SpawnLv<2>},
    {"SpawnLv3", SpawnLv<3>},
    {"SpawnLv4", SpawnLv<4>},
    {"SpawnLv5", SpawnLv<5>},
    {"SpawnLv6", SpawnLv<6>},
    {"SpawnLv7", SpawnLv<7>},
    {"SpawnLv8", SpawnLv<8>},
    {"SpawnLv9", SpawnLv<9>},
    {"bossWarning", BossWarning},
    {"SpawnCat1", SpawnCat<1>},
    {"SpawnCat2", SpawnCat<2>},
    {"SpawnCat3", SpawnCat<3>},
    {"SpawnCat4", SpawnCat<4>},
    {"SpawnCat5", SpawnCat<5>},
    {"SpawnCat6", SpawnCat<6>},
    {"SpawnCat7", SpawnCat<7>},
    {"SpawnCat8", SpawnCat<8>},
    {"SpawnCat9", SpawnCat<9>},
    {"SpawnCat10", SpawnCat<10>},
}};

}  // namespace

std::span<const EffectRecipe> EffectRecipes() {
    return kRecipes;
}

}  // namespace legion::synth

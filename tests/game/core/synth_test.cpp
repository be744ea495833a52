/*
 * Checks the generated sound effects and music by measuring their samples. Clips are looked up by
 * name or index, compared with a hand-written list, and tested for length, loudness, finite
 * values, repeatability and mutual difference. Two lazily filled caches share the clips between
 * tests, in the same order as the names, so one index serves both lists. Music tracks must also
 * join their end to their start without an audible break.
 */
#include "game/core/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace legion::test {
namespace {

// The game's SoundEffect enumeration, in order, then the melee "placed" sounds by level. Written
// out here so that a renamed or reordered recipe fails loudly instead of going quiet in the game.
const std::vector<std::string> kGameEffects = {
    "ClickButton", "Victory",   "Lose",       "AttackRange", "AttackMelee", "NewCharacter",
    "CollectCoin", "Death",     "NewSoldier", "Jump",        "Ready",       "Fight",
    "KeyAndChest", "SpawnLv1",  "SpawnLv2",   "SpawnLv3",    "SpawnLv4",    "SpawnLv5",
    "SpawnLv6",    "SpawnLv7",  "SpawnLv8",   "SpawnLv9",    "bossWarning", "SpawnCat1",
    "SpawnCat2",   "SpawnCat3", "SpawnCat4",  "SpawnCat5",   "SpawnCat6",   "SpawnCat7",
    "SpawnCat8",   "SpawnCat9", "SpawnCat10",
};

// Loudness over all samples of all channels together; `finite` turns false at the first NaN or
// infinity.
struct Level {
    float peak = 0.0f;
    double rms = 0.0;
    bool finite = true;
};

Level Measure(const AudioClip& clip) {
    Level level;
    double sum = 0.0;
    for (const float s : clip.samples()) {
        // A separate flag is needed because std::max keeps the old peak when compared with a NaN,
        // so a broken sample would not show in `peak`.
        if (!std::isfinite(s))
            level.finite = false;
        level.peak = std::max(level.peak, std::fabs(s));
        sum += static_cast<double>(s) * s;
    }
    // Dividing by at least 1 gives an empty clip an rms of 0 instead of 0 / 0.
    level.rms =
        std::sqrt(sum / static_cast<double>(std::max<std::size_t>(clip.samples().size(), 1)));
    return level;
}

// The clips, made once per test program and only when a test needs them: ctest runs every test
// in a process of its own, and generation is the slow part under the sanitizers.
const std::vector<std::shared_ptr<const AudioClip>>& Effects() {
    // Filled on the first call and kept for the rest of the process. A name without a recipe
    // leaves a null in its place, which keeps the indices in step with kGameEffects.
    static const auto clips = [] {
        std::vector<std::shared_ptr<const AudioClip>> out;
        for (const std::string& name : kGameEffects)
            out.push_back(Synth::MakeEffect(name));
        return out;
    }();
    return clips;
}

const std::vector<std::shared_ptr<const AudioClip>>& Tracks() {
    static const auto clips = [] {
        std::vector<std::shared_ptr<const AudioClip>> out;
        for (int i = 0; i < Synth::kMusicCount; ++i)
            out.push_back(Synth::MakeMusic(i));
        return out;
    }();
    return clips;
}

TEST(SynthTest, EffectNamesAreTheGamesInSoundEffectOrder) {
    const auto names = Synth::EffectNames();

    ASSERT_EQ(names.size(), kGameEffects.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], kGameEffects[i]) << i;
    // Ties the enumeration's count to the list: bossWarning is at index 22, so the count must be
    // 23, and the ten SpawnCat names follow outside the enumeration.
    EXPECT_EQ(names[kSoundEffectCount - 1], "bossWarning");
}

TEST(SynthTest, EveryEffectIsAShortAudibleMonoClipWithinFullScale) {
    for (std::size_t i = 0; i < kGameEffects.size(); ++i) {
        const std::string& name = kGameEffects[i];
        const auto& clip = Effects()[i];

        ASSERT_NE(clip, nullptr) << name;
        const Level level = Measure(*clip);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_GT(clip->length(), 0.02) << name;
        EXPECT_LT(clip->length(), 3.0) << name;
        EXPECT_TRUE(level.finite) << name;
        EXPECT_LE(level.peak, 1.0f) << name;
        // Both floors are needed: a single spike could pass the peak test in an otherwise silent
        // clip, and the rms catches that.
        EXPECT_GT(level.peak, 0.3f) << name << " is nearly silent";
        EXPECT_GT(level.rms, 0.02) << name << " is nearly silent";
    }
}

TEST(SynthTest, EffectsAreAllDifferentSounds) {
    const auto& clips = Effects();

    for (std::size_t a = 0; a < clips.size(); ++a) {
        for (std::size_t b = a + 1; b < clips.size(); ++b) {
            // The frame counts are compared first, because std::equal with three iterators reads
            // as many samples from the second clip as the first one has.
            const bool same = clips[a]->frames() == clips[b]->frames() &&
                              std::equal(clips[a]->samples().begin(), clips[a]->samples().end(),
                                         clips[b]->samples().begin());
            EXPECT_FALSE(same) << clips[a]->name() << " sounds exactly like " << clips[b]->name();
        }
    }
}

TEST(SynthTest, SameNameGivesTheSameSamplesEveryTime) {
    for (std::size_t i = 0; i < kGameEffects.size(); ++i) {
        // Generated anew and held against the cached clip. The length check is an ASSERT because
        // the sample comparison would otherwise run past the shorter clip.
        const auto again = Synth::MakeEffect(kGameEffects[i]);

        ASSERT_EQ(again->frames(), Effects()[i]->frames()) << kGameEffects[i];
        EXPECT_TRUE(std::equal(again->samples().begin(), again->samples().end(),
                               Effects()[i]->samples().begin()))
            << kGameEffects[i];
    }
    const auto music = Synth::MakeMusic(1);
    const auto musicAgain = Synth::MakeMusic(1);
    ASSERT_EQ(music->frames(), musicAgain->frames());
    EXPECT_TRUE(std::equal(music->samples().begin(), music->samples().end(),
                           musicAgain->samples().begin()));
}

TEST(SynthTest, MusicTracksAreDistinctLoopsOfTwentyToFortySeconds) {
    // Indexed by track number, so it needs an entry for each of the kMusicCount tracks.
    const char* names[] = {"music_home", "music_level", "music_challenge", "music_defense"};
    std::vector<std::shared_ptr<const AudioClip>> tracks;
    for (int i = 0; i < Synth::kMusicCount; ++i) {
        const auto& track = Tracks()[static_cast<std::size_t>(i)];

        ASSERT_NE(track, nullptr) << i;
        const Level level = Measure(*track);
        EXPECT_EQ(track->name(), names[i]);
        EXPECT_EQ(Synth::MusicName(i), names[i]);
        EXPECT_TRUE(track->channels() == 1 || track->channels() == 2) << names[i];
        EXPECT_GE(track->length(), 20.0) << names[i];
        EXPECT_LE(track->length(), 40.0) << names[i];
        EXPECT_TRUE(level.finite) << names[i];
        EXPECT_LE(level.peak, 1.0f) << names[i];
        EXPECT_GT(level.rms, 0.03) << names[i];
        // Looping: the end runs into the start without a jump, and the end is not dead air.
        const auto s = track->samples();
        // Samples are interleaved: channel c of frame f is at channels × f + c. In stereo with 10
        // frames, the last frame's samples are therefore at 18 and 19.
        const std::size_t n = track->frames();
        const int channels = track->channels();
        for (int c = 0; c < channels; ++c) {
            // Each channel's last sample is held against its own first, the two that meet when the
            // track repeats; a larger step would be heard as a click.
            EXPECT_LT(std::fabs(s[c] - s[channels * (n - 1) + c]), 0.1f) << names[i] << " seam";
        }
        float tail = 0.0f;
        // Looks at the first channel of the last 2205 frames. `n` is unsigned, so the track must
        // have at least that many.
        for (std::size_t f = n - 2205; f < n; ++f)
            tail = std::max(tail, std::fabs(s[channels * f]));
        EXPECT_GT(tail, 0.01f) << names[i] << " ends in silence";
        tracks.push_back(track);
    }
    for (std::size_t a = 0; a < tracks.size(); ++a) {
        for (std::size_t b = a + 1; b < tracks.size(); ++b) {
            // Length stands in for content here: tracks of different length cannot be the same, so
            // two tracks of equal length fail even if their notes differ.
            EXPECT_NE(tracks[a]->frames(), tracks[b]->frames()) << names[a] << " vs " << names[b];
        }
    }
}

// The names and indices sit just outside what exists: levels run from 1 to 9, cats from 1 to 10,
// and kMusicCount is one past the last track. A bad index gives an empty name rather than a null
// clip.
TEST(SynthTest, UnknownNamesAndIndicesGiveNoClip) {
    EXPECT_EQ(Synth::MakeEffect(""), nullptr);
    EXPECT_EQ(Synth::MakeEffect("clickbutton"), nullptr);  // names are exact
    EXPECT_EQ(Synth::MakeEffect("SpawnLv10"), nullptr);
    EXPECT_EQ(Synth::MakeEffect("SpawnCat0"), nullptr);
    EXPECT_EQ(Synth::MakeMusic(-1), nullptr);
    EXPECT_EQ(Synth::MakeMusic(Synth::kMusicCount), nullptr);
    EXPECT_EQ(Synth::MakeMusic("music_boss"), nullptr);
    EXPECT_EQ(Synth::MusicName(7), "");
}

TEST(SynthTest, MakeAllGivesEveryEffectThenEveryTrack) {
    const auto all = Synth::MakeAll();

    ASSERT_EQ(all.size(), kGameEffects.size() + Synth::kMusicCount);
    for (std::size_t i = 0; i < kGameEffects.size(); ++i) {
        ASSERT_NE(all[i], nullptr);
        EXPECT_EQ(all[i]->name(), kGameEffects[i]);
    }
    for (int i = 0; i < Synth::kMusicCount; ++i) {
        // Tracks follow the 33 effects, so track i is at index 33 + i.
        EXPECT_EQ(all[kGameEffects.size() + static_cast<std::size_t>(i)]->name(),
                  Synth::MusicName(i));
    }
}

TEST(SynthTest, MusicIsFoundByName) {
    const auto track = Synth::MakeMusic("music_challenge");

    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->name(), "music_challenge");
    // With four beats to a bar, 16 bars are 64 beats, and 64 × 60 / 128 = 30 s.
    EXPECT_NEAR(track->length(), 30.0, 0.01);  // 16 bars at 128 beats a minute
}

}  // namespace
}  // namespace legion::test

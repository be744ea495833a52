/*
 * Checks when a sound object starts its audio source and at what volume, pitch and delay, given
 * the player's saved settings. The fixture puts the save data and the sound manager on one host
 * object; tests change the saved volumes, call PlaySound and read the source's state. The play
 * count shows whether a call really started the source, which isPlaying alone cannot tell for a
 * loop that was already running. Later tests cover the manager's own music player and the table of
 * game sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/synth.h"
#include "game/scenes/sound_table.h"
#include "tests/support/world_fixture.h"

namespace legion::test {
namespace {

class Sound : public WorldFixture {
  protected:
    // `save` is a plain pointer into the record that DataManager owns, so it dangles once a test
    // resets or replaces gameSave.
    Sound() {
        GameObject* host = GameObject::Create("Managers");
        data = host->AddComponent<DataManager>();
        manager = host->AddComponent<SoundManager>();
        save = data->gameSave.get();
    }

    // A sound object with one entry, started (its Start prepares the entry).
    SoundObject* Make(Data_Sound entry) {
        // An entry without a clip gets the shared one, so a test that needs a missing clip must
        // clear it after Make returns.
        if (!entry.clip)
            entry.clip = clip;
        auto* sound = GameObject::Create("Sound")->AddComponent<SoundObject>();
        sound->listDataSound = {entry};
        RunFrames(1);
        return sound;
    }
    // The manager's list holds weak references, so entries are compared by the object they resolve
    // to.
    bool Remembered(const SoundObject* sound) const {
        return std::any_of(manager->listSound.begin(), manager->listSound.end(),
                           [&](const Weak<SoundObject>& s) { return s.Get() == sound; });
    }

    std::shared_ptr<const AudioClip> clip = Synth::MakeEffect("ClickButton");
    DataManager* data = nullptr;
    SoundManager* manager = nullptr;
    GameSave* save = nullptr;
};

// Settings are whole percentages. The source's volume is setting / 100 × entryVolume, with the
// music setting used for loops and the sound setting for the rest.
struct VolumeCase {
    const char* name;
    int volumeSound, volumeMusic;
    float entryVolume;
    bool loop;
    float volume;  // what the source is set to
    bool plays;
};

void PrintTo(const VolumeCase& c, std::ostream* os) {
    *os << c.name;
}

class VolumeRules : public Sound, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeRules, EffectsFollowTheSoundSettingAndLoopsTheMusicSetting) {
    const VolumeCase& c = GetParam();
    save->volumeSound = c.volumeSound;
    save->volumeMusic = c.volumeMusic;
    // The entry's values are clip, volume, delay, pitch and loop; the null clip is filled in by
    // Make.
    SoundObject* sound = Make({nullptr, c.entryVolume, 0, 1, c.loop});

    sound->PlaySound();

    const AudioSource& source = *sound->audioSource();
    EXPECT_NEAR(source.volume(), c.volume, 1e-6);
    EXPECT_EQ(source.loop(), c.loop);
    EXPECT_EQ(source.isPlaying(), c.plays);
    EXPECT_EQ(source.playCount(), c.plays ? 1u : 0u);
    // The manager remembers a sound only when it really started.
    EXPECT_EQ(Remembered(sound), c.plays);
}

// The volume is written to the source even when nothing starts: 1 % leaves 0.01 there without
// playing, while 2 % gives 0.02 and plays. The loop case takes 80 % of 0.5, which is 0.4.
INSTANTIATE_TEST_SUITE_P(
    Cases, VolumeRules,
    ::testing::Values(VolumeCase{"EffectAtSoundVolume", 80, 0, 1, false, 0.8f, true},
                      VolumeCase{"SoundOffSilencesEffects", 0, 80, 1, false, 0, false},
                      VolumeCase{"LoopFollowsMusicWithSoundOff", 0, 80, 0.5f, true, 0.4f, true},
                      VolumeCase{"MusicOffSilencesLoops", 80, 0, 1, true, 0, false},
                      VolumeCase{"OnePercentIsTooQuiet", 1, 80, 1, false, 0.01f, false},
                      VolumeCase{"TwoPercentPlays", 2, 80, 1, false, 0.02f, true},
                      VolumeCase{"EntryVolumeScales", 100, 80, 0.5f, false, 0.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sound, MutingTheMusicLeavesThePlayingLoopSilentAndUnmutingRestartsIt) {
    SoundObject* music = Make({nullptr, 1, 0, 1, true});
    music->PlaySound();
    RunSeconds(0.2);

    // Playing again with the music at 0 only turns the running source down: it goes on silently
    // and the count stays at 1. Once the setting is back at 80, the next call starts it afresh and
    // the count becomes 2.
    save->volumeMusic = 0;
    music->PlaySound();

    const AudioSource& source = *music->audioSource();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(source.isAudible());
    EXPECT_EQ(source.playCount(), 1u);
    save->volumeMusic = 80;
    music->PlaySound();
    EXPECT_EQ(source.playCount(), 2u);
    EXPECT_NEAR(source.volume(), 0.8f, 1e-6);
}

TEST_F(Sound, PlaySoundOutsideTheListDoesNothing) {
    SoundObject* sound = Make({});
    // Start has already given the source its clip. Clearing it here makes any call that picks an
    // entry visible, even one that stops short of playing.
    sound->audioSource()->SetClip(nullptr);

    // The list has one entry, so 0 is the only valid index; 1 is the first past the end.
    for (int id : {1, 7, -1})
        sound->PlaySound(id);

    EXPECT_EQ(sound->audioSource()->playCount(), 0u);
    EXPECT_EQ(sound->audioSource()->clip(), nullptr);
    EXPECT_TRUE(manager->listSound.empty());
}

TEST_F(Sound, NothingPlaysWithoutClipSaveRecordOrWhileDisabled) {
    SoundObject* noClip = Make({});
    noClip->listDataSound[0].clip = nullptr;
    SoundObject* disabled = Make({});
    disabled->Disable();
    SoundObject* noSave = Make({});

    // The first two calls run while the save record still exists, so each is held back by its own
    // cause alone. The record goes away just before the third.
    noClip->PlaySound();
    disabled->PlaySound();
    data->gameSave.reset();
    noSave->PlaySound();

    for (SoundObject* s : {noClip, disabled, noSave})
        EXPECT_EQ(s->audioSource()->playCount(), 0u);
    data->gameSave = std::make_shared<GameSave>(0, 0);
    // The counter-check: the same object plays once it is enabled and a record is back, so the
    // earlier silence did not come from its setup.
    disabled->Enable();
    disabled->PlaySound();
    EXPECT_EQ(disabled->audioSource()->playCount(), 1u);
}

struct PitchCase {
    float argument, pitch;
};

class PitchRule : public Sound, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchRule, NegativePitchKeepsTheAuthoredOne) {
    SoundObject* sound = Make({nullptr, 1, 0, 1.3f, false});

    sound->PlaySound(0, GetParam().argument);

    EXPECT_FLOAT_EQ(sound->audioSource()->pitch(), GetParam().pitch);
}

// Any negative argument keeps the authored 1.3, not just -1, while 0 is a real pitch and is passed
// on.
INSTANTIATE_TEST_SUITE_P(Cases, PitchRule,
                         ::testing::Values(PitchCase{-1, 1.3f}, PitchCase{-0.5f, 1.3f},
                                           PitchCase{0, 0}, PitchCase{0.75f, 0.75f},
                                           PitchCase{2, 2}));

TEST_F(Sound, EntryDelayHoldsTheStartInRealTime) {
    SoundObject* sound = Make({nullptr, 1, 0.3f, 1, true});  // a loop, so it is still playing
    // With game time stopped, only a delay counted in real time can run out. 0.2 s is inside the
    // 0.3 s delay, and 0.2 + 0.15 = 0.35 s is past it.
    Time::SetTimeScale(0);

    sound->PlaySound();
    RunSeconds(0.2);

    EXPECT_TRUE(sound->audioSource()->isWaiting());
    EXPECT_FALSE(sound->audioSource()->isAudible());
    RunSeconds(0.15);
    EXPECT_FALSE(sound->audioSource()->isWaiting());
    EXPECT_TRUE(sound->audioSource()->isAudible());
    // The time scale is global and must be put back for later tests. The checks above are EXPECTs,
    // so a failure there still reaches this line.
    Time::SetTimeScale(1);
}

TEST_F(Sound, PlayOnAwakeWaitsForItsDelayOnStart) {
    // Built by hand because Make runs a frame, and playOnAwake and the delay must be set before
    // Start.
    auto* sound = GameObject::Create("Sound")->AddComponent<SoundObject>();
    sound->listDataSound = {Data_Sound{clip}};
    sound->playOnAwake = true;
    sound->delay = 0.5f;

    // By now Start has prepared the clip, but the 0.5 s delay is still running.
    RunFrames(2);
    EXPECT_EQ(sound->audioSource()->playCount(), 0u);
    EXPECT_EQ(sound->audioSource()->clip(), clip);
    RunSeconds(0.5);

    EXPECT_EQ(sound->audioSource()->playCount(), 1u);
}

TEST_F(Sound, ReloadMusicPlaysTheFirstSceneMusicAtTheMusicVolume) {
    manager->dataMusic = {Synth::MakeMusic(0), 0.5f, 0, 1, true};

    manager->ReloadMusic();

    const AudioSource& player = *manager->audioSource();
    EXPECT_EQ(player.clipName(), "music_home");
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(player.loop());
    EXPECT_NEAR(player.volume(), 0.4f, 1e-6);
    save->volumeMusic = 0;
    // Stopped first, so that isPlaying could only be true again if ReloadMusic had started the
    // player with the music at 0.
    manager->audioSource()->Stop();
    manager->ReloadMusic();
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(Sound, TheTableHasAnObjectForEveryEffectAndTheLevelMusic) {
    BuildSoundTable(*manager);

    ASSERT_EQ(manager->soundEffects.size(), static_cast<std::size_t>(kSoundEffectCount));
    EXPECT_EQ(manager->Effect(SoundEffect::CollectCoin)->listDataSound[0].clip->name(),
              "CollectCoin");
    EXPECT_EQ(manager->Effect(SoundEffect::SpawnLv9)->listDataSound[0].clip->name(), "SpawnLv9");
    EXPECT_EQ(manager->Effect(SoundEffect::bossWarning)->listDataSound[0].clip->name(),
              "bossWarning");
    // Counted from zero while the clip names count from one: index 0 holds SpawnCat1.
    ASSERT_EQ(manager->soundSpawnCats_New.size(), 10u);
    EXPECT_EQ(manager->soundSpawnCats_New[0]->listDataSound[0].clip->name(), "SpawnCat1");
    ASSERT_TRUE(manager->bgMusic);
    EXPECT_EQ(manager->bgMusic->listDataSound[0].clip->name(), "music_level");
    EXPECT_TRUE(manager->bgMusic->listDataSound[0].isLoop);
}

}  // namespace
}  // namespace legion::test

// Synth: makes every clip the game plays, from oscillators, envelopes and noise — no recordings
// ship with the game. The same name always gives the same samples.
//
//     auto coin = Synth::MakeEffect("CollectCoin");      // nullptr for an unknown name
//     auto music = Synth::MakeMusic("music_level");      // loops seamlessly
//     for (auto& clip : Synth::MakeAll()) bank[clip->name()] = clip;
//
// Effects are mono and short. Their names, in order, are the game's SoundEffect values 0 … 22
// (ClickButton, Victory, Lose, AttackRange, AttackMelee, NewCharacter, CollectCoin, Death,
// NewSoldier, Jump, Ready, Fight, KeyAndChest, SpawnLv1 … SpawnLv9, bossWarning), then the melee
// "placed on the arena" sounds SpawnCat1 … SpawnCat10 (by soldier level). The music tracks are
// music_home, music_level, music_challenge and music_defense: mono, 27 to 36 seconds, meant to
// be played with loop on (the end runs seamlessly into the start).
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace legion {

class AudioClip;

class Synth {
  public:
    static constexpr int kSoundEffectCount = 23;  // the game's SoundEffect values
    static constexpr int kSpawnCatCount = 10;
    static constexpr int kMusicCount = 4;

    // Every effect name, SoundEffect order first, then SpawnCat1 … SpawnCat10.
    static std::span<const std::string_view> EffectNames();
    // The effect called `name` (exactly as in EffectNames), or nullptr for any other name.
    static std::shared_ptr<const AudioClip> MakeEffect(std::string_view name);

    // The name of track `index` (0 … kMusicCount - 1), or "" out of range.
    static std::string_view MusicName(int index);
    // Track `index`, or nullptr out of range.
    static std::shared_ptr<const AudioClip> MakeMusic(int index);
    // The track called `name`, or nullptr for any other name.
    static std::shared_ptr<const AudioClip> MakeMusic(std::string_view name);

    // Every effect then every track, in the orders above.
    static std::vector<std::shared_ptr<const AudioClip>> MakeAll();
};

}  // namespace legion

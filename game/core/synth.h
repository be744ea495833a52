// Synth: makes every clip the game plays, from oscillators, envelopes and noise — no recordings
// ship with the game. The same name always gives the same samples.
//
//     auto coin = Synth::MakeEffect("CollectCoin");      // nullptr for an unknown name
//     auto music = Synth::MakeMusic("music_level");      // loops seamlessly
//     for (auto& clip : Synth::MakeAll()) bank[clip->name()] = clip;
//
// The sounds are the game's own recipes, built from the engine's synthesiser parts
// (engine/audio/synth_dsp.h). Effects are mono and short. Their names, in order, are the
// SoundEffect values 0 … 22 (sound_effect.h: ClickButton, Victory, Lose, AttackRange, AttackMelee,
// NewCharacter, CollectCoin, Death, NewSoldier, Jump, Ready, Fight, KeyAndChest, SpawnLv1 …
// SpawnLv9, bossWarning), then the melee "placed on the arena" sounds SpawnCat1 … SpawnCat10 (by
// soldier level). The music tracks are music_home, music_level, music_challenge and music_defense:
// mono, 27 to 36 seconds, meant to be played with loop on (the end runs seamlessly into the start).
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/core/sound_effect.h"

namespace legion {

class AudioClip;

class Synth {
  public:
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

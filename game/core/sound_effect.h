// SoundEffect: the game's sound effects by name. The synthesiser's recipes (synth.h) are in this
// order, and SoundManager::soundEffects is indexed by it.
#pragma once

namespace legion {

// Index into SoundManager::soundEffects, and where each is played.
enum class SoundEffect {
    ClickButton = 0,  // every menu and popup button, every popup close
    Victory = 1,
    Lose = 2,
    AttackRange = 3,
    AttackMelee = 4,
    NewCharacter = 5,
    CollectCoin = 6,  // a currency counter counts up
    Death = 7,
    NewSoldier = 8,
    Jump = 9,
    Ready = 10,
    Fight = 11,
    KeyAndChest = 12,
    SpawnLv1 = 13,  // ... SpawnLv9 = 21: a ranged soldier of level 1..9 placed on the arena
    SpawnLv2,
    SpawnLv3,
    SpawnLv4,
    SpawnLv5,
    SpawnLv6,
    SpawnLv7,
    SpawnLv8,
    SpawnLv9,
    bossWarning = 22,
};
inline constexpr int kSoundEffectCount = static_cast<int>(SoundEffect::bossWarning) + 1;

}  // namespace legion

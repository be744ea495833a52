/*
 * Builds the game's sounds from synthesised clips and hands them to the manager. Each effect and
 * spawn sound becomes a child object holding one clip, in the order of the synthesiser's name
 * list, and the mode tracks share one object.
 */
#include "game/scenes/sound_table.h"

#include <string>

#include "game/core/sound_manager.h"
#include "game/core/synth.h"

namespace legion {

namespace {

// Music sits under the effects so that clicks and coins stay clear over it.
constexpr float kMusicVolume = 0.6f;

SoundObject* SoundChild(SoundManager& manager, std::string name, std::vector<Data_Sound> list) {
    GameObject* go = GameObject::Create(std::move(name), &manager.transform());
    auto* sound = go->AddComponent<SoundObject>();
    sound->listDataSound = std::move(list);
    return sound;
}

Data_Sound Effect(std::string_view name) {
    return Data_Sound{Synth::MakeEffect(name)};
}

Data_Sound Music(int track) {
    return Data_Sound{Synth::MakeMusic(track), kMusicVolume, 0, 1, true};
}

}  // namespace

void BuildSoundTable(SoundManager& manager) {
    auto names = Synth::EffectNames();
    manager.soundEffects.clear();
    // The table index is also the index into the names, so entry i must stay the sound of name i.
    for (int i = 0; i < kSoundEffectCount; ++i) {
        std::string_view name = names[static_cast<std::size_t>(i)];
        manager.soundEffects.emplace_back(
            SoundChild(manager, "Sound_" + std::string(name), {Effect(name)}));
    }
    manager.soundSpawnCats_New.clear();
    for (int i = 0; i < Synth::kSpawnCatCount; ++i) {
        // The spawn names follow the effects in the same list: with 40 effects, spawn sound 2
        // would be name 42.
        std::string_view name = names[static_cast<std::size_t>(kSoundEffectCount + i)];
        manager.soundSpawnCats_New.emplace_back(
            SoundChild(manager, "Sound_" + std::string(name), {Effect(name)}));
    }
    // Track 0 is the normal levels' music; the modes pick theirs by index.
    manager.bgMusic = SoundChild(manager, "bgMusic", {Music(1), Music(2), Music(3)});
    // Kept outside bgMusic's list, where index 0 is therefore track 1.
    manager.dataMusic = Music(0);
}

}  // namespace legion

/*
 * Keeps the process's music player and finds effect objects by their enum index. Awake registers
 * the instance before it makes the player, so a rejected duplicate makes none. ReloadMusic needs
 * that player and the loaded save record, while effects play through their own SoundObject.
 */
#include "game/core/sound_manager.h"

#include <algorithm>

#include "game/core/audio_output.h"
#include "game/core/data_manager.h"

namespace legion {

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::Awake() {
    if (!RegisterOrDestroy())
        return;
    audioSource_ = std::make_unique<AudioSource>(AudioOutput::Of(World::Current()));
}

void SoundManager::ReloadMusic() {
    DataManager* data = DataManager::TryGet();
    if (!audioSource_ || !dataMusic.clip || !data || !data->gameSave)
        return;
    // The setting is a percentage: an entry volume of 0.5 at setting 80 gives 0.4.
    float volume = dataMusic.volume * static_cast<float>(data->gameSave->volumeMusic) * 0.01f;
    audioSource_->SetClip(dataMusic.clip);
    audioSource_->SetVolume(volume);
    audioSource_->SetLoop(dataMusic.isLoop);
    if (volume > 0.01f)
        audioSource_->Play();
}

SoundObject* SoundManager::Effect(SoundEffect effect) const {
    auto index = static_cast<std::size_t>(effect);
    return index < soundEffects.size() ? soundEffects[index].Get() : nullptr;
}

void SoundManager::Play(SoundEffect effect) {
    if (SoundManager* manager = TryGet())
        if (SoundObject* sound = manager->Effect(effect))
            sound->PlaySound();
}

void SoundManager::Remember(SoundObject& sound) {
    // Entries are weak, so those of destroyed objects are dropped here before the duplicate check.
    std::erase_if(listSound, [](const Weak<SoundObject>& s) { return !s; });
    if (std::none_of(listSound.begin(), listSound.end(),
                     [&](const Weak<SoundObject>& s) { return s.Get() == &sound; }))
        listSound.emplace_back(&sound);
}

}  // namespace legion

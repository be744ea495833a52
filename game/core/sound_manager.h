// SoundManager: the process-wide owner of the music player and the tables of sound objects, one
// object per effect. It lives on the first scene's manager object and survives every scene change.
//
//     SoundManager::Play(SoundEffect::CollectCoin);           // an effect, when the table has it
//     if (SoundManager* sm = SoundManager::TryGet()) sm->bgMusic->Pause();   // level music
//
// Volumes come from the save record (`volumeMusic`, `volumeSound`, percent): see SoundObject.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/core/data_sound.h"
#include "game/core/sound_effect.h"
#include "game/core/sound_object.h"
#include "game/services/singleton.h"

namespace legion {

class SoundManager : public Singleton<SoundManager> {
  public:
    Data_Sound dataMusic;  // the music of the first scene, played by the music player
    std::vector<Weak<SoundObject>> listSound;     // every sound object that has played, once each
    Weak<SoundObject> bgMusic;                    // the in-level background music (tracks by index)
    std::vector<Weak<SoundObject>> soundEffects;  // indexed by SoundEffect
    std::vector<Weak<SoundObject>> soundSpawnCats_New;  // indexed by melee soldier level - 1

    SoundManager();
    ~SoundManager() override;

    void Awake() override;

    // Starts the music player on `dataMusic` at its volume times `volumeMusic`; nothing sounds
    // when the clip or the save record is missing or the volume is 0.01 or below.
    void ReloadMusic();

    // The table's object for `effect`, or nullptr.
    SoundObject* Effect(SoundEffect effect) const;
    // Plays `effect` through the manager of this process, if there is one.
    static void Play(SoundEffect effect);

    // Adds `sound` to listSound unless it is already there.
    void Remember(SoundObject& sound);

    // The music player (made on creation).
    AudioSource* audioSource() const { return audioSource_.get(); }

  private:
    std::unique_ptr<AudioSource> audioSource_;
};

}  // namespace legion

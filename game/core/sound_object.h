// SoundObject: a component that makes one kind of sound. It owns its audio source and plays one
// entry of its authored list at the entry's volume times the player's setting from the save
// record: `volumeMusic` for looping entries, `volumeSound` for one-shots (both percent).
//
//     SoundManager::ins()->Effect(SoundEffect::ClickButton)->PlaySound();
//     bgMusic->PlaySound(0);        // level music, track 0
//     bgMusic->PlaySound(0, 1.5f);  // the same at another pitch (negative keeps the authored one)
//
// A setting of 0 plays nothing: the source gets volume 0 and is not started, so a loop that was
// already playing carries on silently and starts again on the next PlaySound with sound on.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/core/data_sound.h"

namespace legion {

class SoundObject : public Component {
  public:
    int id = 0;        // index into listDataSound
    float delay = -1;  // seconds of game time before playing on start; 0 or less: at once
    bool playOnAwake = false;
    bool playRandom = false;  // pick a random entry on start
    std::vector<Data_Sound> listDataSound;

    SoundObject();
    ~SoundObject() override;

    void Awake() override;
    void Start() override;

    // Plays entry `id` (see the header comment); nothing happens when the list or the entry's
    // clip is missing, `id` is outside the list, the save record is not loaded, or the object
    // is disabled. `pitch` 0 or more replaces the entry's pitch.
    void PlaySound(int id = 0, float pitch = -1);
    void Pause();
    void UnPause();
    // Disable stops the sound and ignores PlaySound until Enable.
    void Enable();
    void Disable();
    bool isEnabled() const { return enabled_; }

    // The source, for tests and the settings screen; made on creation.
    AudioSource* audioSource() const { return audioSource_.get(); }

  private:
    // Step 2 of PlaySound: clip, volume, pitch and loop of `entry` on the source.
    float Prepare(const Data_Sound& entry, float volumeSetting, float pitch);
    AudioSource& Source();

    std::unique_ptr<AudioSource> audioSource_;
    bool enabled_ = true;
};

}  // namespace legion

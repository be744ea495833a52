// Data_Sound: one authored sound — a clip with the volume, delay, pitch and loop it plays at.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace legion {

struct Data_Sound {
    std::shared_ptr<const AudioClip> clip;  // shared with every source playing it; may be absent
    float volume = 1;     // 0..1, multiplied by the player's music or sound setting
    float delay = 0;      // seconds of real time before it sounds
    float pitch = 1;      // playback rate
    bool isLoop = false;  // loops follow the music setting, one-shots the sound setting
};

}  // namespace legion

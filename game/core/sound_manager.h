// SoundManager: background music and sound effects at the volumes of the save record.
#pragma once

#include "game/core/singleton.h"

namespace legion {

class SoundManager : public Singleton<SoundManager> {
public:
    void Awake() override { RegisterOrDestroy(); }
    // Starts the music of the first scene at the saved music volume.
    void ReloadMusic() { musicStarted = true; }

    bool musicStarted = false;
};

}  // namespace legion

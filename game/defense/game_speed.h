// The defense challenge's game speed: the saved choice of the speed button (1 or 1.3). Walking,
// bullet flight and spawn waits read it directly. A stored value outside (0, 3] is not one the
// button makes; it reads as 1, so a damaged record cannot stop or reverse the match.
#pragma once

#include "game/core/data_manager.h"

namespace legion {

inline float DefenseGameSpeed() {
    GameSave* save = DataManager::Record();
    if (!save || !(save->speedGame > 0.0f && save->speedGame <= 3.0f))
        return 1.0f;
    return save->speedGame;
}

}  // namespace legion

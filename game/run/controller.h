// Controller: the player's touch input on the road and the arena. Only the merge-input lock lives
// here so far: popups set it while they are open so that arena drags are ignored under them.
#pragma once

#include "game/core/singleton.h"

namespace legion {

class Controller : public Singleton<Controller> {
  public:
    bool isBlockMergeControl = false;  // arena drags are ignored while set

    void Awake() override { Register(); }
};

}  // namespace legion

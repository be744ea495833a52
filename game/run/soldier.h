// Soldier: the player's kind of SoldierBase — one that can wait on the road and be captured into
// the crowd.
#pragma once

#include "game/run/soldier_base.h"

namespace legion {

class Soldier : public SoldierBase {
  public:
    bool isCapture = false;  // belongs to the player's crowd
    bool isOnRoad = false;   // placed on the road, waiting to be touched

    // Debug: logs where the soldier stands in the crowd's frame.
    void Btn_PrintRelativePos();
};

}  // namespace legion

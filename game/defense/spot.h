// Spot: a frontline place in front of the wall where one defender stands. Its `id` is the lane
// it covers (0..4); the scene lays three rows of five.
#pragma once

#include "engine/core/game_object.h"
#include "game/data/game_save.h"

namespace legion {

class Soldier_challenge;

class Spot : public Component {
  public:
    int id = 0;  // lane
    Weak<Soldier_challenge> soldier;

    // The spot holds `newSoldier` (none empties it): it stands on the spot, takes the spot's
    // lane and starts looking for enemies.
    void SetSoldier(Soldier_challenge* newSoldier, SoldierType soldierType);
};

}  // namespace legion

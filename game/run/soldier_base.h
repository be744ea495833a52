// SoldierBase: a soldier of the main scene — in the crowd on the road, on the arena grid, or in
// battle. Its run and battle states come with the run and arena code.
#pragma once

#include "engine/core/game_object.h"
#include "game/core/game_save.h"

namespace legion {

class SoldierBase : public Component {
  public:
    SoldierType type = SoldierType::Melee;
    int level = 1;
    bool isOnPool = false;  // made by the soldier pool, which takes it back
};

}  // namespace legion

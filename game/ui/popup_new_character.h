// PopupNewCharacter: the soldier of a new highest level that a merge has just made.
#pragma once

#include "game/core/game_save.h"
#include "game/core/popup_base.h"

namespace legion {

class PopupNewCharacter : public PopupBase {
  public:
    SoldierType type = SoldierType::Melee;
    int id = 1;  // the soldier level reached

    static Prefab Template();
    // Called by the opener before Show.
    void Init(SoldierType type, int id);
};

}  // namespace legion

// PopupRateGame: the request to rate the game.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupRateGame : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

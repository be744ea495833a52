// PopupOfflineEarning: the gold earned while the game was closed.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupOfflineEarning : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

// PopupBossMode: the boss levels.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupBossMode : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

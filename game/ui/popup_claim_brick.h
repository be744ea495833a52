// PopupClaimBrick: the bricks of one completed daily mission, plain or doubled by an ad.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupClaimBrick : public PopupBase {
  public:
    int id = 0;  // the mission claimed; set by the opener before Show

    static Prefab Template();
};

}  // namespace legion

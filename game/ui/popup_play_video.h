// PopupPlayVideo: the promotional videos with their gold reward.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupPlayVideo : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

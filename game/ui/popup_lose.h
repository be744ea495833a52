// PopupLose: shown when the whole crowd is lost on the road.
#pragma once

#include "game/core/popup_base.h"

namespace legion {

class PopupLose : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

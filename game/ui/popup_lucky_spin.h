// PopupLuckySpin: the lucky wheel.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupLuckySpin : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

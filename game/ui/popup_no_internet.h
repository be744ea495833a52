// PopupNoInternet: the notice that the device is offline.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupNoInternet : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

// PopupCheat: the developer menu.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupCheat : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

// PopupLuckyBox: the lucky boxes opened with three keys.
#pragma once

#include "game/core/popup_base.h"

namespace legion {

class PopupLuckyBox : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

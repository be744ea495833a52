// PopupExtraCoin: an offer of extra gold (no caller yet).
#pragma once

#include "game/core/popup_base.h"

namespace legion {

class PopupExtraCoin : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

// PopupExample: a test popup that nothing opens.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupExample : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

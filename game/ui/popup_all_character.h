// PopupAllCharacter: the soldier roster opened from the main screen.
#pragma once

#include "game/core/popup_base.h"

namespace legion {

class PopupAllCharacter : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

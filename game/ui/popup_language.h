// PopupLanguage: the choice of the game's language.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupLanguage : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

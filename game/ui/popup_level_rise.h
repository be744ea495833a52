// PopupLevelRise: the level-rise milestones and their rewards.
#pragma once

#include "game/core/popup_base.h"

namespace legion {

class PopupLevelRise : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

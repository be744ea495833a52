// PopupDailyMission: today's missions and their bricks.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupDailyMission : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

// PopupDailyChallenge: the entry to the merge and defense challenges.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupDailyChallenge : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion

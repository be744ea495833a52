// PopupRewardCollection: the gold paid for a finished statue.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupRewardCollection : public PopupBase {
  public:
    int idStatue = 0;  // the statue just finished

    static Prefab Template();
    // Called by the opener after Show.
    void ShowReward(int statue);
};

}  // namespace legion

// PopupLose: shown when the whole crowd is lost on the road. It counts the loss, shows an
// interstitial on every second loss at the same level (from the third level on), and its
// "Btn_TryAgain" reloads the level.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupLose : public PopupBase {
  public:
    static constexpr float kBlockBeforeAd = 0.5f;  // game time

    static Prefab Template();
    void Show() override;
    void Btn_TryAgain();
};

}  // namespace legion

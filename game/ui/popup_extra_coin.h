// PopupExtraCoin: the extra-coin offer as a popup — the price of one melee and one ranged soldier
// in gold, collected with a burst of coins. SceneController::ShowPopupExtraCoin opens it; no
// operation of the game calls that opener, a control of the scene may.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class FlyRewardSpawner;
class Text;

class PopupExtraCoin : public PopupBase {
  public:
    static constexpr int kFlyCount = 8;

    Weak<Text> txt_Reward;
    Weak<FlyRewardSpawner> rewardSpawner;  // its own coins; the scene's when unset
    int reward = 0;

    static Prefab Template();
    void Show() override;
    void Btn_Collect();
    void Btn_Close();
};

}  // namespace legion

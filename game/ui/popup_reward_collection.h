// PopupRewardCollection: the gold a finished statue pays — the two current soldier prices,
// once for the first statue, twice for the next two, three times for the three after — or three
// times that after a rewarded ad. Either way the camera then moves on to the next statue.
#pragma once

#include "engine/ui/graphic.h"
#include "game/ui/popup_base.h"

namespace legion {

class FlyRewardSpawner;

class PopupRewardCollection : public PopupBase {
  public:
    int idStatue = 0;  // the statue just finished
    Weak<Text> txt_GoldEarned, txt_Goldx3;
    int reward = 0;      // the two soldier prices added up
    int realReward = 0;  // what "No, thanks" pays
    Weak<FlyRewardSpawner> rewardSpawner;

    static Prefab Template();

    void Show() override;
    void Close() override;
    // Called by the opener after Show: works the reward out for statue number `statue`.
    void ShowReward(int statue);
    void Btn_ClaimX3();
    void Btn_NoThanks();

  private:
    void Pay(int gold, int icons);
    bool paying_ = false;
};

}  // namespace legion

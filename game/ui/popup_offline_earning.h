// PopupOfflineEarning: the gift of gold for coming back, at most once per clock hour from the
// second session on (the opener decides). The amount grows with the soldiers bought with gold,
// not with the time away; it is paid after a rewarded ad.
#pragma once

#include "engine/ui/graphic.h"
#include "game/data/game_save.h"
#include "game/ui/popup_base.h"

namespace legion {

class FlyRewardSpawner;

class PopupOfflineEarning : public PopupBase {
  public:
    static constexpr float kOnTopDelay = 0.25f;  // seconds of game time

    Weak<Text> txt_GoldReward;
    int goldReward = 0;
    Weak<FlyRewardSpawner> rewardSpawner;

    static Prefab Template();
    // (countBuyMeleeGold + countBuyRangerGold) × 610 + 400.
    static int GoldReward(const GameSave& save);

    void Show() override;
    void Close() override;
    void Btn_GetIt();
};

}  // namespace legion

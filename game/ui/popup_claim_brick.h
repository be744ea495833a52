// PopupClaimBrick: the bricks of one completed daily mission — 10 after a rewarded ad, or 5
// with "No, thanks" (offered after 2 s). Either way every mission of that kind is marked claimed,
// the bricks fly to the counter, and the daily-mission popup opens again when this one closes.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupClaimBrick : public PopupBase {
  public:
    static constexpr int kBricksWithAd = 10;
    static constexpr int kBricksPlain = 5;
    static constexpr float kNoThanksDelay = 2.0f;  // seconds of game time

    int id = 0;  // the mission kind claimed; set by the opener before Show
    Weak<GameObject> obj_NoThanks;

    static Prefab Template();

    void Show() override;
    void Close() override;
    void Btn_ClaimX2();
    void Btn_NoThanks();

  private:
    // Credits `bricks`, marks the mission, flies `icons` bricks in; the counter waits
    // `waitIcons` spawn times and counts over `countIcons`; then closes.
    void Pay(int bricks, int icons, int waitIcons, int countIcons);
    bool paying_ = false;
};

}  // namespace legion

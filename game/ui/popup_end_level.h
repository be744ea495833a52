// PopupEndLevel: the result of a battle — the gold won (or, after a loss, the share of it that
// the destroyed enemy health earns), a needle sweeping over five multiplier zones (×2 ×3 ×5 ×3
// ×2), the claim button that pays the gold times the zone under the needle after a rewarded ad,
// and the no-thanks button (after 3 s) that pays the plain gold. A win also advances the level
// counters and saves. Either way the coins fly to the counter and the main scene reloads — or,
// with three keys held, the lucky box opens.
//
//     sc->ShowPopupEndLevel(true);   // sets isVictory, then Show()
//
// The needle and the multiplier routine run on real time (an ad's pause freezes game time), for
// as long as the popup lives. Buttons: "Btn_Claim" (in both button groups), "Btn_NoThanks".
#pragma once

#include <array>

#include "engine/core/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "game/ui/popup_base.h"

namespace legion {

class FlyRewardSpawner;
class VictoryCelebration;

class PopupEndLevel : public PopupBase {
  public:
    static constexpr float kNoThanksDelay = 3.0f;    // game time
    static constexpr float kMultiplierTick = 0.02f;  // real time

    bool isVictory = false;  // set by the opener before Show
    int goldEarned = 0;
    float damagePercent = 0;      // 0..1, after a lost battle
    float indicatorSpeed = 0.9f;  // needle legs per second (each leg crosses the whole bar)
    float bonus = 2;              // the multiplier under the needle
    int goldPaid = -1;            // what the claim paid (multiplied or plain); -1 until paid
    Tween indicatorTween;
    Weak<GameObject> indicatorTransform;          // the needle; its local x is read
    Weak<RectTransform> bonusBarRectTransform;    // the bar; its width W sets the zones
    std::array<Weak<GameObject>, 5> obj_Light{};  // light i shows zone NeedleZone::light == i
    Weak<Text> goldEarnedTMP, goldInClaimButton, goldInClaimButton_Challenge;
    Weak<GameObject> victoryTitleObj, loseTitleObj, earnGoldBG, noThanksButtonObj;
    Weak<GameObject> victory_btn, lose_btn;
    Weak<FlyRewardSpawner> rewardSpawner;
    Weak<VictoryCelebration> celebration;  // the stars and confetti of a win

    static Prefab Template();

    void Show() override;
    void Close() override;
    void ClaimButton();
    void NoThanksButton();
    void FlyRewardAndChangeScene();
    void TurnOnLight(int index);

  private:
    Routine IEUpdateMultiReward();
    Routine IE_CheckInternet(bool firstCall);
    void StartNeedle();
    float BarWidth() const;

    Coroutine multiplier_;
    bool claimed_ = false;  // a claim path is under way: the buttons do nothing more
};

}  // namespace legion

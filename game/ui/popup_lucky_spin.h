// PopupLuckySpin: the lucky wheel. One spin is free every 10 minutes (the countdown shows on the
// popup and on the main screen's button); further spins cost a rewarded ad. Every sector has the
// same chance; gold sectors pay a share of twice the current soldier prices, brick sectors 5 or
// 10 bricks, card sectors 2 or 5 free soldiers of a type drawn at each spin.
//
//     sc->ShowPopupLuckySpin();   // wheel drawn, countdown ticking every 0.1 s of real time
//     popup->ButtonSpin();        // free: next free spin in 10 minutes
//     popup->ButtonSpinAds();     // after the ad's reward
//
// Input is blocked from the start of a turn until its reward has landed.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "game/data/spin_data.h"
#include "game/ui/popup_base.h"

namespace legion {

class FlyRewardSpawner;

// One sector of the wheel.
class Piece : public Component {
  public:
    Weak<GameObject> myTransform;  // its turn on the wheel
    Weak<Text> amountTMP;
    spinRewardType rewardType = spinRewardType::Gold;
    Weak<GameObject> iconGold, iconBrick, iconMelee, iconRange;  // one shows, by type

    int Amount() const { return amount_; }
    // Stores the amount and writes it to the label in the large-number form, white.
    void SetAmount(int value);
    // Shows the icon of the current type.
    void RefreshIcon();

  private:
    int amount_ = 0;
};

class PopupLuckySpin : public PopupBase {
  public:
    static constexpr double kFreeSpinSeconds = 600;   // 10 minutes between free spins
    static constexpr float kUpdateSeconds = 0.1f;     // real time
    static constexpr float kCardScaleSeconds = 0.8f;  // game time, OutBack
    static constexpr float kCardAwaySeconds = 0.5f;   // game time, linear

    int bestReward = 0;
    Weak<GameObject> obj_CardReward, obj_CardMelee, obj_CardRange, obj_BrickReward;
    float time_RewardCardFadeOut = 1.5f;  // seconds the won card stays before it flies away
    Weak<Text> cardRewardAmountTMP, spinCooldownTMP;
    Weak<GameObject> spinButtonEnableObj, spinButtonDisableObj, spinButtonAdsObj;
    Weak<GameObject> spinningCircleTransform;
    std::vector<Weak<Piece>> goldPieces, brickPieces, cardPieces;
    std::vector<Weak<Piece>> pieces;  // wheel order
    std::vector<float> rewardPercents;
    Weak<FlyRewardSpawner> rewardSpawner, brickRewardSpawner;
    int roundCount = 5;
    float duration = 4.5f;
    RotateMode rotateMode = RotateMode::Beyond360;
    Ease ease = Ease::OutQuart;
    bool isSpinEnable = false;

    static Prefab Template(const SpinData& data);

    void Show() override;
    void Close() override;
    void ScaleDown() override;
    void DrawPieces();
    void UpdateUI();
    void StartSpinning();
    void ButtonSpin();
    void ButtonSpinAds();

    bool isSpinning() const { return spinning_; }
    // The common scale of the meta rewards: the sum of the two current soldier prices.
    static int RewardScale(const GameSave& save);

  private:
    Routine IEUpdateUI();
    void Pay(Piece& piece);
    void ShowCard(Piece& piece);
    bool spinning_ = false;
    Tween wheelTween_, cardTween_, cardMove_;
};

}  // namespace legion

// ArmyShop: the arena panel's shop of the main screen — the melee and ranged buy buttons with
// their three faces (free credit, gold price, advertisement), the rising gold prices, the
// extra-coin offer for a player who can afford neither soldier, and the roster button. It is the
// main screen's shop part: FormMain's operations of the same names call here.
//
//     shop->Btn_BuyMelee();               // free credit, else gold, else a rewarded ad
//     shop->UpdatePriceBuyArmyObject();   // prices and faces after anything changed
//
// Paying, in order of preference: a free credit (GameSave::countFreeMelee / countFreeRanger), gold
// at 100 + 305 × (soldiers of that type bought with gold) (DataManager::GetSoldierPrice), or a
// rewarded advertisement when the gold does not reach the price. A full grid buys nothing and
// costs nothing. (The fight button is the main screen's: FormMain::Btn_Fight.)
#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "engine/tween/tween.h"
#include "game/data/game_save.h"
#include "game/services/singleton.h"

namespace legion {

class Text;

class ArmyShop : public Singleton<ArmyShop> {
  public:
    static constexpr float kPoorBlockSeconds = 0.3f;  // game time
    static constexpr float kReshowSeconds = 2.0f;     // the extra-coin button's comeback
    static constexpr int kExtraCoinFlyCount = 8;

    int goldMelee = 100, goldRanger = 100;  // the current prices
    Weak<GameObject> obj_FreeMelee, obj_FreeRanger;
    Weak<Text> txt_countFreeMelee, txt_countFreeRanger;
    Weak<GameObject> obj_UseGoldMelee, obj_UsegoldRanger;
    Weak<Text> txt_goldMelee, txt_GoldRanger;
    Weak<GameObject> obj_WatchAds_Melee, obj_WatchAds_Ranger;
    Weak<GameObject> obj_Battle;  // the arena panel holding the buttons
    Weak<GameObject> extraCoinTransform;
    Weak<Text> txt_extraGold;
    int rewardExtraCoin = 0;
    bool isExtraCoinOpened = false;
    bool isReshowing = false;

    // The first level's tutorial pieces of the main screen.
    Weak<GameObject> obj_BuyTutorial, obj_MergeTutorial, obj_BuyMeleeButton, obj_FightButton;
    // The main screen's merge hint from one cell to another (FormMain::ShowTutorial), and its
    // move of the native advertisement into the battle slot at scale 1.2; both optional.
    std::function<void(Vector3 from, Vector3 to)> showTutorial;
    std::function<void()> moveNativeAdsToBattle;

    void Awake() override { Register(); }
    void OnEnable() override;

    void Btn_BuyMelee();
    void Btn_BuyRanger();
    void UpdatePriceBuyArmyObject();
    void CheckForExtraCoin();
    void Btn_ExtraCoin();
    void Btn_AllCharacter();

    // What is shown on a type's button now.
    enum class Face { Free, Gold, Ads };
    Face FaceOf(SoldierType type) const;

  private:
    void Buy(SoldierType type);
    void ShowExtraCoinButton(bool show);
    void RefreshExtraCoinReward();

    Tween extraCoinPulse_;
};

}  // namespace legion

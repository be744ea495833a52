// PopupLuckyBox: nine closed boxes after a level won with three keys. Each key opens one box
// for the gold inside; more keys come with a rewarded ad while boxes are left; Continue flies the
// gold in and reloads the main scene.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/button.h"
#include "game/ui/popup_base.h"

namespace legion {

class PopupLuckyBox;

// One box: closed until a key opens it, then shows its gold.
class Box : public Component {
  public:
    bool isOpened = false;
    std::function<void()> action;  // after opening
    Weak<Text> goldAmountTMP;
    Weak<GameObject> boxObj;   // closed look
    Weak<GameObject> goldObj;  // opened look
    Weak<PopupLuckyBox> popup;

    int goldAmount() const { return goldAmount_; }
    void SetGoldAmount(int amount);
    void Btn_OpenBox();

  private:
    int goldAmount_ = 0;
};

class PopupLuckyBox : public PopupBase {
  public:
    static constexpr int kBoxes = 9;

    Weak<GameObject> obj_BtnGetMoreEnable, obj_BtnGetMoreDisable, obj_BtnContinue;
    Weak<Text> bestPriceTMP;
    std::array<Weak<GameObject>, 3> keys, emptyKeys;
    std::array<Weak<Box>, kBoxes> boxes;
    // One factor of the best price per box, shuffled at every opening.
    std::vector<float> rewardPercent{0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.7f, 1.0f};
    int bestPrice = 0;
    int boxOpened = 0;
    int countKey = 0;

    // `rewardPercent`: the authored factors (assets/data/spin.json); empty keeps the defaults.
    static Prefab Template(std::vector<float> rewardPercent = {});
    void Show() override;
    void ABoxOpened();
    void Btn_GetMore();
    void Btn_Continue();

  private:
    void RefreshKeys();
};

}  // namespace legion

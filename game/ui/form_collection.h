// FormCollection: the screen of the collection scene — the statue's name and progress, the
// build button (when the bricks cover the rest of the statue) or the get-more-bricks button
// (+10 bricks for a rewarded ad), the arrows to the neighbouring statues, and the way back.
//
// It subscribes to the collection's hooks when it wakes, so the manager below it can tell it
// when to refresh, when to ask for bricks, and when a statue is finished.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "game/collection/statue.h"
#include "game/ui/statue_progress_bar.h"

namespace legion {

class FormCollection : public Component {
  public:
    static constexpr int kAdBricks = 10;
    static constexpr int kAdBrickIcons = 8;

    Weak<GameObject> obj_btnGetMoreBricks;
    Weak<Text> txt_btnGetMoreBricks;
    Weak<GameObject> obj_btnBuild;
    Weak<Text> txt_progress;
    Weak<GameObject> obj_BtnLeft, obj_BtnRight;
    Weak<Text> txt_StatueName;
    Weak<GameObject> obj_BtnBack;
    std::vector<Weak<StatueProgressBar>> progressBars;  // one per statue, row order

    void Awake() override;

    void RefreshUICurrentStatue();
    void RefreshUIButtonLeftRight();
    void ShowInfoUICurrentStatue(Statue& currentStatue);
    void Btn_Left();
    void Btn_Right();
    void Btn_GetMoreBricks();
    void Btn_Build();
    void Btn_Back();

  private:
    void ShowCurrentBar(const Statue* current);
};

}  // namespace legion

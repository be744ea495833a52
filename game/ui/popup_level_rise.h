// PopupLevelRise: the ladder of level-rise milestones (assets/data/level_rise.json), the first at
// the bottom. Each milestone pays its gold once when reached, and three times as much once more
// for a rewarded ad; the two claims are independent.
//
//     sc->ShowPopupLevelRise();   // Show(): rows made on the first show, then refreshed
#pragma once

#include <vector>

#include "engine/ui/scroll_rect.h"
#include "game/ui/popup_base.h"
#include "game/ui/level_rise_reward.h"

namespace legion {

class FlyRewardSpawner;
class LevelReward;

class PopupLevelRise : public PopupBase {
  public:
    static constexpr float kScrollDelay = 0.02f;  // game time
    // Rows the view shows at once; the scroll rule counts the rows beyond them.
    static constexpr int kRowsInView = 10;

    std::vector<LevelRiseReward> listReward;        // the authored milestones
    std::vector<Weak<LevelReward>> listShowReward;  // the rows, listReward's order
    Prefab prefabLevelReward;
    Weak<GameObject> levelRewardParent;
    Weak<ScrollRect> scrollRect;
    Weak<FlyRewardSpawner> rewardSpawner;
    bool isOpened = false;

    static Prefab Template();

    void Show() override;
    void Init();
    void UpdateReward();
    void Close() override;
    void Btn_Close();

    // The list's vertical position for allLevelWin: (allLevelWin − 5) ÷ (rows − kRowsInView),
    // kept within 0..1 (and 0 when every row fits in the view).
    static float ScrollPositionFor(int allLevelWin, int rowCount);

  private:
    Routine ScrollLater();
};

}  // namespace legion

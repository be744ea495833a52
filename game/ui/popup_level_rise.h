// PopupLevelRise: the ladder of level-rise milestones (assets/data/level_rise.json), the first at
// the bottom. Each milestone pays its gold once when reached, and three times as much once more
// for a rewarded ad; the two claims are independent.
//
//     sc->ShowPopupLevelRise();   // Show(): rows made on the first show, then refreshed
#pragma once

#include <vector>

#include "engine/ui/scroll_rect.h"
#include "game/ui/level_rise_reward.h"
#include "game/ui/popup_base.h"

namespace legion {

class FlyRewardSpawner;
class LevelReward;

class PopupLevelRise : public PopupBase {
  public:
    static constexpr float kScrollDelay = 0.02f;  // game time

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

    // The milestone the ladder opens on: the first one reached whose ordinary reward is still
    // unclaimed, else the player's own (the first not reached yet; the last when all are).
    static int FocusMilestone(const GameSave& save, const std::vector<LevelRiseReward>& table);
    // The list's vertical position (1 = top) that centres milestone `index`'s row in a view of
    // `viewHeight`, with `rowCount` rows of `rowHeight` between an `edge` of space above and
    // below them, and the first milestone at the bottom; held within 0..1, and 0 when the whole
    // list fits in the view.
    static float ScrollPositionFor(int index, int rowCount, float rowHeight, float viewHeight,
                                   float edge = 0);

  private:
    Routine ScrollLater();
};

}  // namespace legion

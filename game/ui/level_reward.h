// LevelReward: one row of the level-rise ladder — the milestone's level, its ordinary gold
// ("Btn_Claim") and its advertisement gold, three times as much ("Btn_ClaimAds"), each paid once;
// a locked face while the milestone is ahead, and a progress fill that climbs through the last
// three levels before it.
#pragma once

#include "engine/core/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace legion {

class PopupLevelRise;

class LevelReward : public Component {
  public:
    static constexpr float kMarkerStep = 128;  // reference units between two levels on the fill

    Weak<PopupLevelRise> popup;
    int index = 0;  // the milestone's index in the table (and in the saved flags)
    int level = 0;
    int coin = 0;
    Weak<Text> txt_Level, txt_Coin, txt_CoinAds, txt_currentLevel;
    Weak<GameObject> obj_Claim, obj_ClaimAds, obj_CannotClaim;
    Weak<GameObject> claimTransform;
    Tween claimTweener;  // made the first time the claim shows
    Weak<Image> fillImage;

    // One row: 256 reference units high, the width of the list.
    static Prefab Template();

    // Shows the row for the player's allLevelWin (read from the save record).
    void Init(PopupLevelRise* owner, int index, int level, int coin, bool isCollected,
              bool isAdsCollected);
    void Claim();
    void ClaimAds();

    // The fill of a milestone at `level` for `allLevelWin`: 1 when reached, 0.25 / 0.5 / 0.75
    // one to three levels before, else 0.
    static float FillFor(int allLevelWin, int level);

  private:
    void MarkCollected(bool isAds) const;
    void FlyAndMark(bool isAds);
};

}  // namespace legion

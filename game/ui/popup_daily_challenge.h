// PopupDailyChallenge: the entry to the daily challenges — the merge challenge (from normal
// level 7, a few free tries a day, then one rewarded ad per try) and the defense challenge,
// whose entry this popup shows locked. Opened by SceneController::ShowPopupDailyChallenge from
// the main screen.
//
// Buttons: "Btn_GoToOldChallenge" (the merge challenge), "Btn_GoToChallengeLevel" (the defense
// challenge; hidden here), "Btn_Close". Waits are game time.
#pragma once

#include "engine/ui/graphic.h"
#include "game/ui/popup_base.h"

namespace legion {

class PopupDailyChallenge : public PopupBase {
  public:
    static constexpr int kMergeUnlockLevel = 7;  // GameSave::level

    // One set per challenge.
    Weak<GameObject> obj_BtnGoToChallenge_Merge, obj_BtnGoToChallenge_Defense;
    Weak<GameObject> obj_txt_UnlockInLevel_Merge, obj_txt_UnlockInLevel_Defense;
    Weak<GameObject> obj_txtFreeChanceLeft_Merge, obj_txtFreeChanceLeft_Defense;
    Weak<Text> txt_FreeChanceLeft_Merge, txt_FreeChanceLeft_defense;
    Weak<GameObject> obj_iconAds_Merge, obj_iconAds_defense;
    Weak<Image> img_Icon_Merge, img_Icon_defense;

    static Prefab Template();

    void Show() override;
    void Close() override;
    void Btn_GoToOldChallenge();
    void Btn_GoToChallengeLevel();
};

}  // namespace legion

// PopupDailyMission: today's three missions with their progress, one claim per finished mission
// (through the brick-claim popup), and the bonus for claiming all three.
//
//     sc->ShowPopupDailyMission();   // rows filled from GameSave::saveMission
//     row->Btn_Claim();              // a finished mission: the claim popup opens, this one closes
//     popup->Btn_Claim();            // all three claimed: +10 bricks fly in, once a day
//
// A row's claim button is lit only when its mission is complete (nothing left to do); a claimed
// row shows its "done" mark instead. The all-three button shows only when every row is claimed
// and never again that day once used; then the day's bar gives way to a closing line.
#pragma once

#include <vector>

#include "engine/ui/slider.h"
#include "game/ui/popup_base.h"

namespace legion {

class PopupDailyMission;

// One row of the popup: a mission's description and progress, its claim button, its done mark.
class MissionTask : public Component {
  public:
    int id = 0;                // the mission kind shown
    bool isGotReward = false;  // kept for the record's shape; the row reads the save instead
    Weak<Image> img_BtnCollect;
    Weak<Text> txt_MissionDes, txt_btn, txt_Complete;
    Weak<GameObject> obj_Complete;
    Weak<Image> img_Icon;      // the kind's badge
    Weak<Slider> progressBar;  // done ÷ target
    Weak<PopupDailyMission> popup;

    static Prefab Template();

    void Btn_Claim();
    void HideBtnClaim();
    // Lit and pressable (tint 255, 255, 255, 255) or dark and dead (tint 0, 0, 0, 50).
    void EnableBtnClaim(bool enable);
};

class PopupDailyMission : public PopupBase {
  public:
    static constexpr int kRows = 3;

    Weak<Slider> sliderProgress;  // 0..3 missions claimed
    Weak<Text> txt_ProgressTarget;
    Weak<GameObject> obj_BtnClaimTarget;
    Weak<GameObject> obj_AllDone;  // the closing line once the day's bonus is claimed
    Prefab prefabMissionTask;
    Weak<GameObject> parentMissionTask;
    bool isLoaded = false;
    std::vector<Weak<MissionTask>> missionTasks;

    static Prefab Template();

    void Show() override;
    void Close() override;
    void RefreshDailyMission();
    void Btn_Claim();

  private:
    void LoadRows();
};

}  // namespace legion

/*
 * Builds the daily missions popup and keeps its rows, bar and bonus button in step with the save.
 * The templates lay out the widgets, hook up the clicks and keep weak handles; the rows themselves
 * are made on the first Show, and RefreshDailyMission then copies the save into them by index.
 * Totals are recounted from the save on each refresh, not adjusted in place. Claiming a row hands
 * over to the brick-claim popup and closes this one, while the bonus is paid here and ends in
 * another refresh once the bricks have flown.
 */
#include "game/ui/popup_daily_mission.h"

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/weak_object.h"
#include "game/ui/coin_fly_in.h"
#include "game/ui/form_main.h"
#include "game/ui/meta_widgets.h"
#include "game/ui/popup_claim_brick.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/ui_text.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

constexpr int kTxtTitle = 701;  // the title (assets/lang/language.csv)

using namespace widgets;

// Reference-screen units. Short enough to stay whole above the medium rectangle it shows under
// itself once AdClearance has shrunk it (to 0.74: its smallest texts are of 38 units); the
// all-three bonus button stands in the progress bar's place when it is up.
constexpr Vector2 kPanelSize{900, 940};
constexpr float kBand = 120;        // the title band
constexpr float kHintY = -178;      // from the panel's top, the hint's centre
constexpr float kProgressY = -255;  // the progress bar's and the bonus button's centre
constexpr Vector2 kRowSize{800, 200};
constexpr float kFirstRowY = -400;  // the first row's centre
// Rows are 200 high, so this step leaves a gap of 8. The centres fall at -400, -608 and -816 and
// the last row ends at -916, inside the panel's 940; a taller row or a fourth one needs a taller
// panel.
constexpr float kRowStep = 208;
// The bonus button's caption spells out "10" on its own in PopupDailyMission::Template, so the two
// have to change together.
constexpr int kAllThreeBricks = 10;
constexpr int kBrickIcons = 8;

constexpr Color kRowBack = Color::Hex(0xf3e2c3);
constexpr Color kInk = Color::Hex(0x5a3d1e);
constexpr Color kClaim = Color::Hex(0x3cb44b);
constexpr Color kDone = Color::Hex(0x2e8b57);

}  // namespace

// ---- one row ---------------------------------------------------------------------------------

Prefab MissionTask::Template() {
    return Prefab{
        "MissionTask", [](Transform* parent) {
            Image* back =
                Box("MissionTask", parent, Place::At({0.5f, 1}, {0, 0}, kRowSize), kRowBack, 32);
            back->outlineWidth = 5;
            back->outlineColor = Color::Hex(0xd9c7a7);
            auto* row = back->gameObject().AddComponent<MissionTask>();
            Transform* t = &back->transform();

            row->img_Icon = MissionBadge(t, Place::At({0, 0.5f}, {95, 0}, {130, 130}));
            Text* des = Label("txt_MissionDes", t, Place::At({0, 0.5f}, {345, 38}, {340, 120}), "",
                              38, kInk, true);
            des->alignment = TextAnchor::MiddleLeft;
            row->txt_MissionDes = des;
            row->progressBar = Bar("Progress", t, Place::At({0, 0.5f}, {345, -52}, {340, 38}),
                                   Color::Hex(0xd9c7a7), Color::Hex(0xf39c12));

            // Wide enough for the brick mark and the longest caption of the eight languages.
            Button* claim = IconButton("Btn_Claim", t, Place::At({1, 0.5f}, {-155, 28}, {270, 110}),
                                       kClaim, Icon::Brick, UiText("mission_claim"), 34);
            // What a claim pays: five bricks, or ten with the ad.
            BrickIcon(t, Place::At({1, 0.5f}, {-200, -70}, {52, 40}));
            Label("Reward", t, Place::At({1, 0.5f}, {-125, -70}, {110, 50}),
                  "+" + std::to_string(PopupClaimBrick::kBricksPlain), 40, kInk, true);
            row->img_BtnCollect = claim->GetComponent<Image>();
            row->txt_btn = claim->gameObject().GetComponentInChildren<Text>();
            // The click handler holds the row weakly: a click that arrives after the row is
            // destroyed does nothing.
            Weak<MissionTask> weak = row;
            claim->onClick.AddListener([weak] {
                if (MissionTask* r = weak.Get())
                    r->Btn_Claim();
            });

            // The done mark covers the row once the bricks are claimed.
            Image* done = Box("obj_Complete", t, Place::Fill(), Color::Hex(0xdff3e4), 32);
            done->outlineWidth = 5;
            done->outlineColor = kDone;
            Text* complete = Label("txt_Complete", &done->transform(),
                                   Place::At({0, 0.5f}, {370, 0}, {520, 160}), "", 40, kDone, true);
            complete->alignment = TextAnchor::MiddleLeft;
            row->txt_Complete = complete;
            CheckMark(&done->transform(), Place::At({1, 0.5f}, {-115, 0}, {120, 120}));
            row->obj_Complete = &done->gameObject();
            done->gameObject().SetActive(false);
            return &back->gameObject();
        }};
}

// Passes on the mission kind in id, not the row's index, so RefreshDailyMission has to have filled
// the row first. No reward is paid here; the claim popup is asked for before this one closes.
void MissionTask::Btn_Claim() {
    SoundManager::Play(SoundEffect::ClickButton);
    if (SceneController* sc = SceneController::TryGet())
        sc->ShowPopupClaimBrick(id);
    if (PopupDailyMission* p = popup.Get())
        p->Close();
}

// Switches off the whole button object, which EnableBtnClaim switches on again. A caller that uses
// both must call this one last.
void MissionTask::HideBtnClaim() {
    if (Image* img = img_BtnCollect.Get())
        img->gameObject().SetActive(false);
}

// Also brings back a button that HideBtnClaim switched off, so a row that gets a new mission has
// its button again. Tint and interactable change together; the tint alone would leave a dark
// button that still takes presses.
void MissionTask::EnableBtnClaim(bool enable) {
    Image* img = img_BtnCollect.Get();
    if (!img)
        return;
    img->gameObject().SetActive(true);
    // Lit: the button's own green at full strength; dead: a faint dark shape.
    img->color = enable ? kClaim : Color::FromBytes(0, 0, 0, 50);
    if (auto* button = img->GetComponent<Button>())
        button->interactable = enable;
}

// ---- the popup -------------------------------------------------------------------------------

Prefab PopupDailyMission::Template() {
    // The bar, the bonus button and the closing line share one centre, kProgressY, and take turns
    // there. The button and the line start hidden, and RefreshDailyMission decides which of the
    // three is up.
    return PopupTemplate<PopupDailyMission>(
        "PopupDailyMission", {kTxtTitle, Color::Hex(0x16a085), kPanelSize, kBand},
        [](PopupDailyMission& popup, PopupPanel& panel) {
            Transform* table = &panel.table->transform();
            Label("txt_Hint", table, Place::At({0.5f, 1}, {0, kHintY}, {800, 60}),
                  UiText("missions_hint"), 38, kInk, false);
            Slider* bar =
                Bar("sliderProgress", table, Place::At({0.5f, 1}, {-110, kProgressY}, {520, 56}),
                    Color::Hex(0xd9c7a7), Color::Hex(0x16a085));
            // The bar counts claimed missions, not progress inside a mission, so it moves in whole
            // steps of one third.
            bar->maxValue = kRows;
            bar->wholeNumbers = true;
            popup.sliderProgress = bar;
            Text* count = Label("txt_ProgressTarget", &bar->transform(), Place::Fill(), "0/3", 40,
                                Color::White(), true);
            count->outlineWidth = 3;
            count->outlineColor = kInk;
            popup.txt_ProgressTarget = count;
            // The gift and the count are children of the bar, so they disappear with it when the
            // bar gives up its place.
            GiftIcon(&bar->transform(), Place::At({1, 0.5f}, {90, 0}, {90, 90}));

            Button* claimAll = ButtonWithLabel(
                "Btn_ClaimTarget", table, Place::At({0.5f, 1}, {0, kProgressY}, {520, 120}),
                Color::Hex(0xe67e22), UiFormat("missions_claim_all", {"10"}), 50);
            BrickIcon(&claimAll->transform(), Place::At({1, 0.5f}, {-60, 0}, {60, 60}));
            claimAll->onClick.AddListener([&popup] { popup.Btn_Claim(); });
            popup.obj_BtnClaimTarget = &claimAll->gameObject();
            claimAll->gameObject().SetActive(false);

            Text* allDone =
                Label("obj_AllDone", table, Place::At({0.5f, 1}, {0, kProgressY}, {800, 110}),
                      UiText("missions_all_done"), 44, kDone, true);
            popup.obj_AllDone = &allDone->gameObject();
            allDone->gameObject().SetActive(false);

            // Kept for LoadRows, which makes the actual rows from it on the first opening.
            popup.prefabMissionTask = MissionTask::Template();
            popup.parentMissionTask =
                Panel("parentMissionTask", table, {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
        });
}

// Makes the rows once; later openings keep them and only rewrite their contents. Without the
// isLoaded check each Show would stack another set on top of the first. If the parent is missing,
// isLoaded stays false and the next Show tries again.
void PopupDailyMission::LoadRows() {
    GameObject* parent = parentMissionTask.Get();
    if (isLoaded || !parent)
        return;
    // Set before the loop, so a failure part way cannot lead to a second set of rows over the
    // first one. The rows already in missionTasks stay in use.
    isLoaded = true;
    for (int i = 0; i < kRows; ++i) {
        GameObject* go = Instantiate(prefabMissionTask, &parent->transform());
        MissionTask* row = go ? go->GetComponent<MissionTask>() : nullptr;
        if (!row) {
            LogError("PopupDailyMission: the row template has no MissionTask");
            return;
        }
        // MissionTask::Btn_Claim closes the popup through this link.
        row->popup = this;
        // One name per row, so that a scenario (or the bot) can claim a given mission.
        if (Image* claim = row->img_BtnCollect.Get())
            claim->gameObject().SetName("Btn_Claim_" + std::to_string(i));
        if (auto* rect = go->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({0, kFirstRowY - kRowStep * static_cast<float>(i)});
        missionTasks.emplace_back(row);
    }
}

// LoadRows has to come before the refresh, which walks missionTasks and would find nothing to fill
// on the first opening.
void PopupDailyMission::Show() {
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Bottom);
    PopupBase::Show();
    LoadRows();
    RefreshDailyMission();
}

// Pairs row i with saveMission[i], counts the claimed ones on the way, and from that count picks
// what stands in the progress bar's place. It keeps no state of its own, so it can be called again
// after any change to the save; without a save or a game manager it leaves the popup as it is.
void PopupDailyMission::RefreshDailyMission() {
    GameSave* save = DataManager::Record();
    GameManager* gm = GameManager::TryGet();
    if (!save || !gm)
        return;
    int claimed = 0;
    for (std::size_t i = 0; i < missionTasks.size(); ++i) {
        MissionTask* row = missionTasks[i].Get();
        if (!row)
            continue;
        // When the save holds fewer missions than there are rows, the spare rows are hidden; they
        // come back if the list grows again.
        row->gameObject().SetActive(i < save->saveMission.size());
        if (i >= save->saveMission.size())
            continue;
        const SaveMission& m = save->saveMission[i];
        row->id = m.idMission;
        row->isGotReward = m.isGotReward;
        // A row whose kind has no definition keeps the texts it had.
        if (const Mission* def = FindTodaysMission(*save, gm->missionsData, i)) {
            const int target = def->progressMission;
            // The save counts down what is left, while the row shows what is done: a target of 5
            // with 2 left gives 3, and the text ends in "(3/5)".
            const int done = target - static_cast<int>(m.progressMission);
            const std::string des = UiText(def->missionDes);
            if (Text* t = row->txt_MissionDes.Get())
                t->SetText(des + " (" + std::to_string(done) + "/" + std::to_string(target) + ")");
            if (Text* t = row->txt_Complete.Get())
                t->SetText(UiFormat("mission_complete", {des}));
            if (Slider* bar = row->progressBar.Get()) {
                bar->maxValue = static_cast<float>(target);
                bar->SetValue(static_cast<float>(done));
            }
        }
        if (Image* badge = row->img_Icon.Get())
            SetMissionBadge(*badge, m.idMission);
        // The order matters: EnableBtnClaim always shows the button, so a claimed row has to hide
        // it afterwards.
        row->EnableBtnClaim(m.progressMission == 0);
        SetActive(row->obj_Complete, m.isGotReward);
        if (m.isGotReward) {
            row->HideBtnClaim();
            ++claimed;
        }
    }
    if (Slider* bar = sliderProgress.Get())
        bar->SetValue(static_cast<float>(claimed));
    if (Text* t = txt_ProgressTarget.Get())
        t->SetText(std::to_string(claimed) + "/3");
    // Only rows backed by a saved mission count: with two missions in the save, two claims are
    // enough for the bonus.
    const int rows = static_cast<int>(std::min(missionTasks.size(), save->saveMission.size()));
    const bool dayDone = save->isClaimMissionCompleteReward;
    // Without rows > 0 an empty mission list would pass as 0 == 0 and offer the bonus for nothing.
    const bool bonusUp = !dayDone && rows > 0 && claimed == rows;
    SetActive(obj_BtnClaimTarget, bonusUp);
    // The bonus button stands where the bar was; the day's end note too.
    if (Slider* bar = sliderProgress.Get())
        bar->gameObject().SetActive(!dayDone && !bonusUp);
    SetActive(obj_AllDone, dayDone);
}

// Pays the bonus and marks the day as done before the bricks start to fly. The flight is therefore
// only for show: a second press finds the flag set and returns, and the payment does not depend on
// the popup living until the end.
void PopupDailyMission::Btn_Claim() {
    GameSave* save = DataManager::Record();
    DataManager* data = DataManager::TryGet();
    if (!save || !data || save->isClaimMissionCompleteReward)
        return;
    SoundManager::Play(SoundEffect::ClickButton);
    SceneController* sc = SceneController::TryGet();
    if (sc)
        sc->BlockInput(true);
    data->ChangeCurrency(Currency::Brick, kAllThreeBricks, "Claim_Bricks_Mission", true, false);
    save->isClaimMissionCompleteReward = true;
    SetActive(obj_BtnClaimTarget, false);
    // The callback runs after the flight, when the popup may be gone, so it holds the popup
    // weakly. Input is released first and without asking for the popup; otherwise the block set
    // above could stay on.
    Weak<PopupDailyMission> self = this;
    CoinFlyIn::FlyBricks(kBrickIcons, kBrickIcons, kBrickIcons, [self] {
        if (SceneController* c = SceneController::TryGet())
            c->BlockInput(false);
        if (PopupDailyMission* p = self.Get())
            p->RefreshDailyMission();
        if (FormMain* main = FormMain::TryGet())
            main->CheckSignDailyMissionAndCollection();
    });
}

// Puts the banner back in place of the medium rectangle that Show asked for, and has the main form
// check its signs again, since a claim may have changed them.
void PopupDailyMission::Close() {
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowBanner();
    if (FormMain* main = FormMain::TryGet())
        main->CheckSignDailyMissionAndCollection();
    PopupBase::Close();
}

}  // namespace legion

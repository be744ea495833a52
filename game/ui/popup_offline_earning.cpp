/*
 * Offers a gift of gold worked out from the save when the popup is shown, and pays it once a
 * rewarded ad calls back. Show() fills goldReward, which both the label and the payout read, so
 * the sum promised is the sum paid. Btn_GetIt() starts the ad; its callback pays, reports the
 * mission and sends the coins flying, and the end of the flight calls Close(). The main form's
 * medium rectangle and native ads are hidden while the popup is up, and Close() asks for them
 * again.
 */
#include "game/ui/popup_offline_earning.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/mission_events.h"
#include "game/core/util.h"
#include "game/services/timer.h"
#include "game/ui/coin_fly_in.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/form_main.h"
#include "game/ui/meta_widgets.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/ui_text.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

constexpr int kTxtTitle = 901;  // the title (assets/lang/language.csv)
using namespace widgets;
constexpr Color kInk = Color::Hex(0x5a3d1e);
}  // namespace

Prefab PopupOfflineEarning::Template() {
    return PopupTemplate<PopupOfflineEarning>(
        "PopupOfflineEarning", {kTxtTitle, Color::Hex(0x2d6cdf), {860, 1000}},
        [](PopupOfflineEarning& popup, PopupPanel& panel) {
            Transform* table = &panel.table->transform();
            Label("txt_Body", table, Place::At({0.5f, 1}, {0, -270}, {760, 130}),
                  UiText("offline_body"), 44, kInk, true);
            Image* plate = Box("Plate", table, Place::At({0.5f, 0.5f}, {0, 20}, {600, 230}),
                               Color::Hex(0xf3e2c3), 40);
            plate->outlineWidth = 5;
            plate->outlineColor = Color::Hex(0xd9c7a7);
            // A small heap of coins beside the amount.
            CoinIcon(&plate->transform(), Place::At({0, 0.5f}, {110, -20}, {110, 110}));
            CoinIcon(&plate->transform(), Place::At({0, 0.5f}, {170, 30}, {100, 100}));
            Text* gold = Label("txt_GoldReward", &plate->transform(),
                               Place::At({0.5f, 0.5f}, {80, 0}, {380, 140}), "", 96,
                               Color::Hex(0xf0a81c), true);
            gold->outlineWidth = 5;
            gold->outlineColor = kInk;
            popup.txt_GoldReward = gold;
            Button* get = IconButton("Btn_GetIt", table, Place::At({0.5f, 0}, {0, 160}, {520, 150}),
                                     Color::Hex(0x3cb44b), Icon::Ad, UiText("get_it"), 60);
            // `popup` is itself a reference, so the capture refers to the component and stays good
            // after this builder has returned.
            get->onClick.AddListener([&popup] { popup.Btn_GetIt(); });
            popup.rewardSpawner = CoinFlyIn::AddSpawner(table, "rewardSpawner");
        });
}

// Three melee and two ranger purchases give 5 × 610 + 400 = 3450; with no purchases the gift is
// still 400.
int PopupOfflineEarning::GoldReward(const GameSave& save) {
    return (save.countBuyMeleeGold + save.countBuyRangerGold) * 610 + 400;
}

void PopupOfflineEarning::Show() {
    PopupBase::Show();
    // Without a save the field keeps its earlier value, which is 0 on a fresh popup.
    if (GameSave* save = DataManager::Record())
        goldReward = GoldReward(*save);
    if (Text* t = txt_GoldReward.Get())
        t->SetText(Util::LargeNumberConvert(goldReward, TextColor::yellow));
    if (FormMain* main = FormMain::TryGet())
        main->HideMrec();
    Weak<PopupOfflineEarning> self = this;
    // The weak pointer covers a popup destroyed during the delay; the native ads are hidden even
    // then.
    Timer::Schedule(this, kOnTopDelay, [self] {
        if (PopupOfflineEarning* p = self.Get())
            p->transform().SetAsLastSibling();
        if (FormMain* main = FormMain::TryGet())
            main->HideNativeAds();
    });
}

void PopupOfflineEarning::Btn_GetIt() {
    GameManager* gm = GameManager::TryGet();
    if (!gm)
        return;
    Weak<PopupOfflineEarning> self = this;
    gm->ShowRewardedAd("Offline_Earning", "Btn_GetIt", [self] {
        // The popup or the data manager may be gone by the time the ad calls back. Both are
        // checked before input is blocked, so leaving here pays nothing and locks nothing.
        PopupOfflineEarning* p = self.Get();
        DataManager* data = DataManager::TryGet();
        if (!p || !data)
            return;
        if (SceneController* sc = SceneController::TryGet())
            sc->BlockInput(true);
        // Paid before the flight starts, so the coins are only a show and the balance does not
        // wait for them.
        data->ChangeCurrency(Currency::Gold, p->goldReward, "Offline_Earning", true, false);
        // The mission is told the gold in thousands, fraction included: 3450 is reported as 3.45.
        MissionEvents::OnEventMission(static_cast<int>(MissionKind::EarnGold),
                                      static_cast<float>(p->goldReward) / 1000.0f);
        CoinFlyIn::Fly(p->rewardSpawner.Get(), [self] {
            // Input is released before the popup is looked up, so it comes back even if the popup
            // went away during the flight.
            if (SceneController* sc = SceneController::TryGet())
                sc->BlockInput(false);
            if (PopupOfflineEarning* q = self.Get())
                q->Close();
        });
    });
}

void PopupOfflineEarning::Close() {
    PopupBase::Close();
    if (FormMain* main = FormMain::TryGet()) {
        main->ShowMrec();
        main->ShowStartNativeAds();
    }
}

}  // namespace legion

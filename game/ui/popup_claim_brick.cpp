/*
 * Pays the bricks of a daily mission once per showing, whichever offer is taken. Show resets the
 * popup and delays the decline button; both buttons end in Pay, the doubled offer by way of the
 * rewarded ad's callback. Pay credits the bricks before the icons fly, so the flight is only
 * display, and its end closes the popup. The shared flag paying_ blocks a second payment until the
 * next Show. Callbacks that run later hold a weak handle, as the popup may be gone by then.
 */
#include "game/ui/popup_claim_brick.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/weak_object.h"
#include "game/services/timer.h"
#include "game/ui/coin_fly_in.h"
#include "game/ui/meta_widgets.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/ui_text.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

constexpr int kTxtTitle = 1002;  // the title (assets/lang/language.csv)
using namespace widgets;
constexpr Color kInk = Color::Hex(0x5a3d1e);
}  // namespace

Prefab PopupClaimBrick::Template() {
    return PopupTemplate<PopupClaimBrick>(
        "PopupClaimBrick", {kTxtTitle, Color::Hex(0xb5651d), {860, 1000}},
        [](PopupClaimBrick& popup, PopupPanel& panel) {
            Transform* table = &panel.table->transform();
            Label("txt_Body", table, Place::At({0.5f, 1}, {0, -270}, {760, 120}),
                  UiText("claim_bricks_body"), 44, kInk, true);
            // The two offers side by side: the plain five, the doubled ten.
            for (int k = 0; k < 2; ++k) {
                const float x = k == 0 ? -200.0f : 200.0f;
                Image* plate =
                    Box(k == 0 ? "Plain" : "Doubled", table,
                        Place::At({0.5f, 0.5f}, {x, 40}, {320, 300}), Color::Hex(0xf3e2c3), 36);
                plate->outlineWidth = 5;
                plate->outlineColor = Color::Hex(0xd9c7a7);
                BrickIcon(&plate->transform(), Place::At({0.5f, 0.5f}, {0, 40}, {150, 110}));
                Label("Amount", &plate->transform(), Place::At({0.5f, 0}, {0, 60}, {300, 80}),
                      "+" + std::to_string(k == 0 ? kBricksPlain : kBricksWithAd), 64, kInk, true);
            }
            // The plates are 320 wide and centred at -200 and 200, so their inner edges lie at -40
            // and 40; the arrow, 80 wide, exactly fills the gap.
            IconImage("Arrow", table, Place::At({0.5f, 0.5f}, {0, 40}, {80, 80}), Icon::Play)
                ->color = Color::Hex(0xe67e22);
            Button* x2 =
                IconButton("Btn_ClaimX2", table, Place::At({0.5f, 0}, {0, 250}, {560, 140}),
                           Color::Hex(0x3cb44b), Icon::Ad, UiText("claim_bricks_ad"), 52);
            x2->onClick.AddListener([&popup] { popup.Btn_ClaimX2(); });
            Button* no =
                IconButton("Btn_NoThanks", table, Place::At({0.5f, 0}, {0, 100}, {380, 90}),
                           Color::Hex(0xb0a28a), Icon::Close, UiText("no_thanks"), 40);
            no->onClick.AddListener([&popup] { popup.Btn_NoThanks(); });
            popup.obj_NoThanks = &no->gameObject();
            // The corner button declines too, so a claim is never lost by closing.
            panel.close->gameObject().SetActive(false);
        });
}

void PopupClaimBrick::Show() {
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Bottom);
    PopupBase::Show();
    paying_ = false;
    // Hidden on each showing, because an earlier one may have left it visible.
    SetActive(obj_NoThanks, false);
    Weak<PopupClaimBrick> self = this;
    Timer::Schedule(this, kNoThanksDelay, [self] {
        // If the doubled offer is already being paid when the delay ends, the decline button stays
        // hidden.
        if (PopupClaimBrick* p = self.Get(); p && !p->paying_)
            SetActive(p->obj_NoThanks, true);
    });
}

// The checks come before paying_ is set, so a call that finds no data or save changes nothing and
// the claim can be tried again.
void PopupClaimBrick::Pay(int bricks, int icons, int waitIcons, int countIcons) {
    DataManager* data = DataManager::TryGet();
    GameSave* save = DataManager::Record();
    if (!data || !save || paying_)
        return;
    paying_ = true;
    // Input stays blocked for the whole flight; the flight's callback below is what releases it.
    if (SceneController* sc = SceneController::TryGet())
        sc->BlockInput(true);
    data->ChangeCurrency(Currency::Brick, bricks, "Claim_Bricks_Mission", true, false);
    for (SaveMission& m : save->saveMission)
        if (m.idMission == id)
            m.isGotReward = true;
    Weak<PopupClaimBrick> self = this;
    CoinFlyIn::FlyBricks(icons, waitIcons, countIcons, [self] {
        // Input is released without looking at the popup, so it comes back even if the popup was
        // destroyed during the flight.
        if (SceneController* sc = SceneController::TryGet())
            sc->BlockInput(false);
        if (PopupClaimBrick* p = self.Get())
            p->Close();
    });
}

void PopupClaimBrick::Btn_ClaimX2() {
    SoundManager::Play(SoundEffect::ClickButton);
    GameManager* gm = GameManager::TryGet();
    if (!gm || paying_)
        return;
    Weak<PopupClaimBrick> self = this;
    // Nothing is credited at the click, only when the callback runs. The state may have changed by
    // then, so Pay tests paying_ again.
    gm->ShowRewardedAd("scene_main", "claim_brick", [self] {
        if (PopupClaimBrick* p = self.Get())
            p->Pay(kBricksWithAd, 8, 8, 8);
    });
}

void PopupClaimBrick::Btn_NoThanks() {
    SoundManager::Play(SoundEffect::ClickButton);
    Pay(kBricksPlain, 5, 4, 5);
}

// The guard keeps a call on a hidden popup from opening the daily missions again. This popup is
// closed first, then the banner is requested and the mission list shown.
void PopupClaimBrick::Close() {
    if (!isShowing)
        return;
    PopupBase::Close();
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowBanner();
    if (SceneController* sc = SceneController::TryGet())
        sc->ShowPopupDailyMission();
}

}  // namespace legion

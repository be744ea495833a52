#include "game/ui/popup_reward_collection.h"

#include "game/collection/collection.h"
#include "game/core/constant.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/util.h"
#include "game/core/weak_object.h"
#include "game/data/statue_data.h"
#include "game/ui/coin_fly_in.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/meta_widgets.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/ui_text.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

constexpr int kTxtTitle = 1001;  // the title (assets/lang/language.csv)
using namespace widgets;
constexpr Color kInk = Color::Hex(0x5a3d1e);
constexpr int kPlainIcons = 5;
}  // namespace

Prefab PopupRewardCollection::Template() {
    return PopupTemplate<PopupRewardCollection>(
        "PopupRewardCollection", {kTxtTitle, Color::Hex(0xb5651d), {860, 1000}},
        [](PopupRewardCollection& popup, PopupPanel& panel) {
            Transform* table = &panel.table->transform();
            panel.close->gameObject().SetActive(false);  // the reward is always taken
            Label("txt_Body", table, Place::At({0.5f, 1}, {0, -270}, {760, 120}),
                  UiText("reward_collection_body"), 44, kInk, true);
            Image* plate = Box("Plate", table, Place::At({0.5f, 0.5f}, {0, 60}, {600, 200}),
                               Color::Hex(0xf3e2c3), 40);
            CoinIcon(&plate->transform(), Place::At({0, 0.5f}, {110, 0}, {120, 120}));
            Text* gold = Label("txt_GoldEarned", &plate->transform(),
                               Place::At({0.5f, 0.5f}, {60, 0}, {400, 130}), "", 90,
                               Color::Hex(0xf0a81c), true);
            gold->outlineWidth = 5;
            gold->outlineColor = kInk;
            popup.txt_GoldEarned = gold;
            Button* x3 =
                IconButton("Btn_ClaimX3", table, Place::At({0.5f, 0}, {0, 260}, {600, 150}),
                           Color::Hex(0x3cb44b), Icon::Ad, "", 52);
            Text* x3Text = x3->gameObject().GetComponentInChildren<Text>();
            popup.txt_Goldx3 = x3Text;
            x3->onClick.AddListener([&popup] { popup.Btn_ClaimX3(); });
            Button* no =
                IconButton("Btn_NoThanks", table, Place::At({0.5f, 0}, {0, 100}, {380, 100}),
                           Color::Hex(0xb0a28a), Icon::Close, UiText("no_thanks"), 42);
            no->onClick.AddListener([&popup] { popup.Btn_NoThanks(); });
            popup.rewardSpawner = CoinFlyIn::AddSpawner(table, "rewardSpawner");
        });
}

void PopupRewardCollection::Show() {
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Bottom);
    PopupBase::Show();
    paying_ = false;
}

void PopupRewardCollection::ShowReward(int statue) {
    idStatue = statue;
    const GameSave* save = DataManager::Record();
    if (!save)
        return;
    reward = Constant::PriceSum(save->countBuyMeleeGold + save->countBuyRangerGold);
    const auto times = StatueRewardMultiplier(statue);
    if (!times)
        return;
    realReward = *times * reward;
    if (Text* t = txt_GoldEarned.Get())
        t->SetText(Util::LargeNumberConvert(realReward, TextColor::yellow));
    if (Text* t = txt_Goldx3.Get())
        t->SetText(UiText("reward_x3") + "  " +
                   Util::LargeNumberConvert(3 * realReward, TextColor::yellow));
}

void PopupRewardCollection::Pay(int gold, int icons) {
    DataManager* data = DataManager::TryGet();
    if (!data || paying_)
        return;
    paying_ = true;
    if (SceneController* sc = SceneController::TryGet())
        sc->BlockInput(true);
    data->ChangeCurrency(Currency::Gold, gold, "reward_Collection", true, false);
    Weak<PopupRewardCollection> self = this;
    auto done = [self] {
        if (SceneController* sc = SceneController::TryGet())
            sc->BlockInput(false);
        if (Collection* collection = Collection::TryGet())
            collection->CheckNotDoneStatueAndMoveCam();
        if (PopupRewardCollection* p = self.Get())
            p->Close();
    };
    CoinFlyIn::Fly(rewardSpawner.Get(), done, icons);
}

void PopupRewardCollection::Btn_ClaimX3() {
    GameManager* gm = GameManager::TryGet();
    if (!gm || paying_)
        return;
    SoundManager::Play(SoundEffect::ClickButton);
    Weak<PopupRewardCollection> self = this;
    gm->ShowRewardedAd("collection", "claim_x3_gold", [self] {
        if (PopupRewardCollection* p = self.Get())
            p->Pay(3 * p->realReward, CoinFlyIn::kCoins);
    });
}

void PopupRewardCollection::Btn_NoThanks() {
    SoundManager::Play(SoundEffect::ClickButton);
    Pay(realReward, kPlainIcons);
}

void PopupRewardCollection::Close() {
    if (!isShowing)
        return;
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowBanner();
    PopupBase::Close();
}

}  // namespace legion

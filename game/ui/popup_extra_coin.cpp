/*
 * Offers gold worth one melee plus one ranged soldier and pays it when collected. Show fixes and
 * displays the amount; Btn_Collect blocks input, adds the gold, then starts the coin burst and the
 * counter, whose completion hides the offer's button in the army shop, releases input and closes
 * the popup. Btn_Close hides the same button and closes without paying. Show has to run before a
 * collect, since the reward is 0 until then.
 */
#include "game/ui/popup_extra_coin.h"

#include "engine/ui/graphic.h"
#include "game/arena/army_shop.h"
#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/gold.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {
// Text ids (assets/lang/language.csv).
constexpr int kTxtTitle = 504;  // EXTRA COINS
constexpr int kTxtCollect = 7;  // COLLECT
}  // namespace

Prefab PopupExtraCoin::Template() {
    return Prefab{"PopupExtraCoin", [](Transform* parent) {
                      using namespace widgets;
                      GameObject* go = GameObject::Create("PopupExtraCoin", parent);
                      auto* popup = go->AddComponent<PopupExtraCoin>();
                      PopupPanel panel = BuildPopupPanel(*popup, {kTxtTitle, Color::Hex(0xe0a100)});
                      Transform* table = &panel.table->transform();
                      popup->txt_Reward =
                          Label("txt_Reward", table, Place::At({0.5f, 0.5f}, {0, 60}, {600, 140}),
                                "0", 96, Color::Hex(0xffc83d), true);
                      popup->txt_Reward->outlineWidth = 6;
                      popup->txt_Reward->outlineColor = Color::Hex(0x5a3d1e);
                      Button* collect = IconButton(
                          "Btn_Collect", table, Place::At({0.5f, 0}, {0, 180}, {520, 150}),
                          Color::Hex(0x3cb44b), Icon::Collect, kTxtCollect, 48);
                      collect->onClick.AddListener([popup] { popup->Btn_Collect(); });
                      // The shared close button hides the offer too.
                      panel.close->onClick.RemoveAllListeners();
                      panel.close->onClick.AddListener([popup] { popup->Btn_Close(); });
                      return go;
                  }};
}

void PopupExtraCoin::Show() {
    PopupBase::Show();
    DataManager* dm = DataManager::TryGet();
    // Read once per opening, so the amount paid is the amount on the label: prices of 300 and 400
    // give 700. Without a DataManager the offer is 0.
    reward =
        dm ? dm->GetSoldierPrice(SoldierType::Melee) + dm->GetSoldierPrice(SoldierType::Range) : 0;
    if (Text* t = txt_Reward.Get())
        t->SetText(std::to_string(reward));
}

void PopupExtraCoin::Btn_Collect() {
    SoundManager::Play(SoundEffect::ClickButton);
    SceneController* sc = SceneController::TryGet();
    if (sc)
        sc->BlockInput(true);
    // The gold is added before the animation starts, so the payment does not wait for the coins to
    // land.
    if (DataManager* dm = DataManager::TryGet())
        dm->ChangeCurrency(Currency::Gold, reward, "ExtraCoin", true, false);
    // Each path through Btn_Collect has to end here, or the input block set above would stay. The
    // lambda captures the popup itself, which therefore has to live until the counter calls back.
    auto done = [this] {
        if (ArmyShop* shop = ArmyShop::TryGet()) {
            if (GameObject* b = shop->extraCoinTransform.Get())
                b->SetActive(false);
            if (GameObject* panel = shop->obj_Battle.Get(); panel && panel->activeInHierarchy())
                shop->UpdatePriceBuyArmyObject();
        }
        if (SceneController* s = SceneController::TryGet())
            s->BlockInput(false);
        Close();
    };
    FlyRewardSpawner* spawner =
        rewardSpawner ? rewardSpawner.Get() : (sc ? sc->rewardSpawner.Get() : nullptr);
    Gold* gold = sc ? sc->gold.Get() : nullptr;
    if (!spawner || !gold || !sc->goldTransform) {
        done();
        return;
    }
    spawner->StartFlyReward(kFlyCount, sc->goldTransform->position(), {});
    // The coins leave one spawnTime apart and the last still needs its flyTime: with 0.1 and 0.5,
    // the two times passed for eight coins are 1.3 and 0.8.
    gold->StartIncreaseGold(kFlyCount * spawner->spawnTime + spawner->flyTime,
                            kFlyCount * spawner->spawnTime, done);
}

void PopupExtraCoin::Btn_Close() {
    if (ArmyShop* shop = ArmyShop::TryGet())
        if (GameObject* b = shop->extraCoinTransform.Get())
            b->SetActive(false);
    Close();
}

}  // namespace legion

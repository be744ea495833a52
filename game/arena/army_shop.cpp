/*
 * Button presses are turned into soldiers by spending a free credit, gold or a watched
 * advertisement, and the buttons are then redrawn to match. Buy is the shared path of both soldier
 * types: it picks the payment, spawns through Arena and ends in UpdatePriceBuyArmyObject, which
 * refreshes the cached prices that Buy and FaceOf compare with the saved gold. A gold purchase
 * also runs CheckForExtraCoin, which may offer gold for an advertisement. Callbacks look up the
 * singletons again when they run, because they can fire long after the press.
 */
#include "game/arena/army_shop.h"

#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "game/arena/arena.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/mission_events.h"
#include "game/core/scene_shell.h"
#include "game/core/sound_manager.h"
#include "game/core/util.h"
#include "game/core/weak_object.h"
#include "game/data/saturating.h"
#include "game/services/timer.h"

namespace legion {

namespace {
// The pointer is borrowed from DataManager, and is null when there is no manager or no save.
GameSave* Save() {
    DataManager* dm = DataManager::TryGet();
    return dm ? dm->gameSave.get() : nullptr;
}
}  // namespace

void ArmyShop::OnEnable() {
    // The offer's state lives with the screen: every scene starts without it.
    isExtraCoinOpened = false;
    isReshowing = false;
}

void ArmyShop::Btn_BuyMelee() {
    SoundManager::Play(SoundEffect::ClickButton);
    GameSave* save = Save();
    // The tutorial step runs once, on the first melee press after exactly one win, and the saved
    // flag closes it. It comes before the purchase, so the hint is placed from s1Transform and
    // s2Transform as they stand before the new soldier spawns.
    if (save && save->allLevelWin == 1 && !save->isDoneTutorial) {
        SetActive(obj_BuyTutorial, false);
        SetActive(obj_MergeTutorial, true);
        SetActive(obj_BuyMeleeButton, false);
        SetActive(obj_FightButton, false);
        if (SceneShell* sc = SceneShell::TryGet())
            sc->isBlockControl = false;
        save->isDoneTutorial = true;
        Arena* arena = Arena::TryGet();
        if (showTutorial && arena && arena->s1Transform && arena->s2Transform)
            showTutorial(arena->s1Transform->transform().position(),
                         arena->s2Transform->transform().position());
        if (moveNativeAdsToBattle)
            moveNativeAdsToBattle();
    }
    Buy(SoldierType::Melee);
}

void ArmyShop::Btn_BuyRanger() {
    SoundManager::Play(SoundEffect::ClickButton);
    Buy(SoldierType::Range);
}

void ArmyShop::Buy(SoldierType type) {
    Arena* arena = Arena::TryGet();
    GameSave* save = Save();
    DataManager* dm = DataManager::TryGet();
    if (!arena || !save || !dm)
        return;
    // The full grid is tested before payment because spawn reports no failure that could be
    // refunded.
    if (arena->CheckFullMatrix())
        return;  // nothing bought, nothing paid, prices as they were
    const bool melee = type == SoldierType::Melee;
    // This is a reference into the save, so the decrement below spends the stored credit.
    int& credits = melee ? save->countFreeMelee : save->countFreeRanger;
    const int price = melee ? goldMelee : goldRanger;
    // Only the type is captured; Arena is looked up when the spawn runs, since the advertisement's
    // callback may come after the arena is gone.
    auto spawn = [melee] {
        if (Arena* a = Arena::TryGet()) {
            if (melee)
                a->SpawnMelee();
            else
                a->SpawnRanger();
        }
    };
    SceneShell* sc = SceneShell::TryGet();
    // The order decides the payment. With no credits and a price of 100, 90 gold leads to the
    // advertisement, while exactly 100 gold pays.
    if (credits > 0) {
        credits -= 1;
        spawn();
    } else if (save->gold < price) {
        if (sc)
            sc->BlockInput(kPoorBlockSeconds);
        if (GameManager* gm = GameManager::ins())
            gm->ShowRewardedAd(melee ? "Btn_BuyMelee" : "Btn_BuyRange",
                               melee ? "BuyMelee" : "BuyRange", [this, spawn] {
                                   // The callback refreshes the prices itself, because the refresh
                                   // at the end of Buy may already have run before the reward
                                   // arrives.
                                   spawn();
                                   UpdatePriceBuyArmyObject();
                               });
    } else {
        dm->ChangeCurrency(Currency::Gold, -price, melee ? "BuyMelee" : "BuyRanger", true, false);
        if (sc)
            sc->StartDecreaseGold();
        // The count must rise before the offer check and the price refresh below, as the next
        // price depends on it: the first gold purchase moves it from 100 to 405.
        AddTo(melee ? save->countBuyMeleeGold : save->countBuyRangerGold, 1);
        spawn();
        // The remaining gold is compared with the price just paid, since goldMelee and goldRanger
        // are not refreshed until the end. Paying 100 out of 150 leaves 50 and blocks input
        // briefly.
        if (save->gold < price && sc)
            sc->BlockInput(kPoorBlockSeconds);
        CheckForExtraCoin();
    }
    UpdatePriceBuyArmyObject();
}

// The tests follow the same order as the payment in Buy, so the face shows what a press would use.
// They read the cached prices, which must be refreshed first; without a save the answer is Ads.
ArmyShop::Face ArmyShop::FaceOf(SoldierType type) const {
    const GameSave* save = Save();
    if (!save)
        return Face::Ads;
    const bool melee = type == SoldierType::Melee;
    if ((melee ? save->countFreeMelee : save->countFreeRanger) > 0)
        return Face::Free;
    return save->gold >= (melee ? goldMelee : goldRanger) ? Face::Gold : Face::Ads;
}

void ArmyShop::UpdatePriceBuyArmyObject() {
    DataManager* dm = DataManager::TryGet();
    GameSave* save = Save();
    if (!dm || !save)
        return;
    goldMelee = dm->GetSoldierPrice(SoldierType::Melee);
    goldRanger = dm->GetSoldierPrice(SoldierType::Range);
    if (Text* t = txt_countFreeMelee.Get())
        t->SetText(std::to_string(save->countFreeMelee));
    if (Text* t = txt_countFreeRanger.Get())
        t->SetText(std::to_string(save->countFreeRanger));
    if (Text* t = txt_goldMelee.Get())
        t->SetText(Util::LargeNumberConvert(goldMelee));
    if (Text* t = txt_GoldRanger.Get())
        t->SetText(Util::LargeNumberConvert(goldRanger));
    // The faces change only while the arena panel is up.
    if (!IsActiveInHierarchy(obj_Battle))
        return;
    // Each type has a single face, so exactly one of its three objects is asked to be active.
    Face melee = FaceOf(SoldierType::Melee), range = FaceOf(SoldierType::Range);
    SetActive(obj_FreeMelee, melee == Face::Free);
    SetActive(obj_UseGoldMelee, melee == Face::Gold);
    SetActive(obj_WatchAds_Melee, melee == Face::Ads);
    SetActive(obj_FreeRanger, range == Face::Free);
    SetActive(obj_UsegoldRanger, range == Face::Gold);
    SetActive(obj_WatchAds_Ranger, range == Face::Ads);
}

void ArmyShop::RefreshExtraCoinReward() {
    DataManager* dm = DataManager::TryGet();
    if (!dm)
        return;
    // The reward covers one soldier of each type at current prices. With no melee and one ranged
    // soldier bought for gold, it is 100 + 405 = 505.
    rewardExtraCoin =
        dm->GetSoldierPrice(SoldierType::Melee) + dm->GetSoldierPrice(SoldierType::Range);
    if (Text* t = txt_extraGold.Get())
        t->SetText(Util::LargeNumberConvert(rewardExtraCoin));
}

void ArmyShop::ShowExtraCoinButton(bool show) {
    SetActive(extraCoinTransform, show);
}

void ArmyShop::CheckForExtraCoin() {
    SceneShell* sc = SceneShell::TryGet();
    if (sc && sc->isLevelBonus)
        return;
    GameSave* save = Save();
    DataManager* dm = DataManager::TryGet();
    if (!save || !dm)
        return;
    // The player counts as poor only when the gold reaches neither price; being able to afford the
    // cheaper type hides the offer, as does having two wins or fewer.
    const bool poor = save->gold < dm->GetSoldierPrice(SoldierType::Melee) &&
                      save->gold < dm->GetSoldierPrice(SoldierType::Range);
    if (!(poor && save->allLevelWin > 2)) {
        ShowExtraCoinButton(false);
        return;
    }
    // The first offer since the screen was enabled appears at once and starts the pulse. Later
    // ones take the delayed path below.
    if (!isExtraCoinOpened) {
        RefreshExtraCoinReward();
        ShowExtraCoinButton(true);
        if (GameObject* button = extraCoinTransform.Get()) {
            extraCoinPulse_.Kill();
            extraCoinPulse_ = TweenManager::Current()
                                  .Scale(button->transform(), 1.2f, 1.0f)
                                  .SetEase(Ease::Linear)
                                  .SetLoops(-1, LoopType::Yoyo);
        }
        isExtraCoinOpened = true;
        return;
    }
    // Further checks during the delay are ignored, so at most one comeback is pending. The reward
    // is worked out again when the timer fires, because prices may have risen meanwhile.
    if (isReshowing)
        return;
    isReshowing = true;
    Timer::Schedule(this, kReshowSeconds, [this] {
        isReshowing = false;
        RefreshExtraCoinReward();
        ShowExtraCoinButton(true);
    });
}

void ArmyShop::Btn_ExtraCoin() {
    SoundManager::Play(SoundEffect::ClickButton);
    SceneShell* sc = SceneShell::TryGet();
    if (sc)
        sc->BlockInput(true);
    GameManager* gm = GameManager::ins();
    if (!gm)
        return;
    // Input was blocked before the request, so both outcomes have to release it: the reward
    // through done, the other callback directly.
    gm->ShowRewardedAd(
        "Btn_ExtraCoin", "ExtraCoin",
        [this] {
            DataManager* dm = DataManager::TryGet();
            SceneShell* s = SceneShell::TryGet();
            if (dm)
                dm->ChangeCurrency(Currency::Gold, rewardExtraCoin, "ExtraCoin", true, false);
            MissionEvents::OnEventMission(1, static_cast<float>(rewardExtraCoin) / 1000.0f);
            auto done = [this] {
                ShowExtraCoinButton(false);
                if (SceneShell* c = SceneShell::TryGet())
                    c->BlockInput(false);
                if (IsActiveInHierarchy(obj_Battle))
                    UpdatePriceBuyArmyObject();
            };
            // The gold is already credited here; the flight only delays hiding the button,
            // releasing input and redrawing the faces. Without a SceneShell that work is done
            // immediately.
            if (s)
                s->FlyGoldIn(kExtraCoinFlyCount, done);
            else
                done();
        },
        [] {
            if (SceneShell* s = SceneShell::TryGet())
                s->BlockInput(false);
        });
}

void ArmyShop::Btn_AllCharacter() {
    SoundManager::Play(SoundEffect::ClickButton);
    if (SceneShell* sc = SceneShell::TryGet())
        sc->ShowPopupAllCharacter();
}

}  // namespace legion

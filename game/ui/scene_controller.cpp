#include "game/ui/scene_controller.h"

#include <string>

#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/util.h"
#include "game/services/ad_mob_manager.h"
#include "game/services/game_environment.h"
#include "game/services/max_manager.h"
#include "game/services/timer.h"
#include "game/ui/brick.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/form_loading.h"
#include "game/ui/form_main.h"
#include "game/ui/gold.h"
#include "game/ui/popup_all_character.h"
#include "game/ui/popup_base.h"
#include "game/ui/popup_boss_mode.h"
#include "game/ui/popup_cheat.h"
#include "game/ui/popup_claim_brick.h"
#include "game/ui/popup_daily_challenge.h"
#include "game/ui/popup_daily_mission.h"
#include "game/ui/popup_end_level.h"
#include "game/ui/popup_example.h"
#include "game/ui/popup_extra_coin.h"
#include "game/ui/popup_language.h"
#include "game/ui/popup_level_rise.h"
#include "game/ui/popup_lose.h"
#include "game/ui/popup_lucky_box.h"
#include "game/ui/popup_lucky_spin.h"
#include "game/ui/popup_new_character.h"
#include "game/ui/popup_no_internet.h"
#include "game/ui/popup_offline_earning.h"
#include "game/ui/popup_play_video.h"
#include "game/ui/popup_rate_game.h"
#include "game/ui/popup_reward_collection.h"
#include "game/ui/popup_setting.h"

namespace legion {

namespace {

// Timings of the fake loading cover and of the smooth ad presentation, in seconds.
constexpr float kMainScreenDelay = 1.0f;  // real time, first opening
constexpr float kFakeHold = 2.0f;         // the cover stays opaque
constexpr float kFakeFade = 0.5f;
constexpr float kFakeBar = 2.0f;           // the fake bar fills
constexpr float kFakeMrecDelay = 0.5f;     // real time
constexpr float kAfterCoverDelay = 0.25f;  // real time
constexpr float kAdsAgainDelay = 2.0f;     // game time: banner and MREC once more
constexpr float kSmoothPause = 0.2f;       // real time, before hiding the banner
constexpr float kSmoothHide = 0.1f;        // real time, before the cover fades in
constexpr float kSmoothFade = 0.75f;       // real time
constexpr float kSmoothHold = 1.5f;        // real time, from the fade's start to the ad
constexpr float kShowBackDelay = 0.5f;     // real time

Tween FadeGroup(CanvasGroup& group, float to, float seconds, bool realTime) {
    return TweenManager::Current()
        .ToProperty(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, to, seconds)
        .SetEase(Ease::Linear)
        .SetUpdate(realTime);
}

void SetAbove(Canvas* canvas, bool above) {
    if (canvas)
        canvas->overrideSorting = above;
}

}  // namespace

// ---- creation --------------------------------------------------------------------------------

void SceneController::Awake() {
    Register();
    SceneShell::Register();
    RegisterAdsCover();
    if (CanvasGroup* cover = img_Black.Get()) {
        cover->gameObject().SetActive(true);
        cover->alpha = 1;
        Weak<CanvasGroup> weak = cover;
        FadeGroup(*cover, 0, time_FadeIn, true).OnComplete([weak] {
            if (CanvasGroup* c = weak.Get())
                c->gameObject().SetActive(false);
        });
    }
    if (Button* toggle = btn_ToggleUI.Get()) {
        toggle->gameObject().SetActive(isCheatOn);
        toggle->onClick.AddListener([this] { ToggleUI(); });
    }
    if (fakeLoadScene) {
        GameManager* gm = GameManager::TryGet();
        if (gm && !gm->DoneFirsrLevelLoad) {
            SetGoldCounterActive(true);
            fakeLoadScene->gameObject().SetActive(false);
            gm->DoneFirsrLevelLoad = true;
            StartCoroutine(FirstOpening());
        } else {
            StartFakeLoading();
        }
    }
}

void SceneController::Start() {
    GameManager* gm = GameManager::TryGet();
    if (formMain && gm && gm->isHideUI) {
        if (CanvasGroup* g = cgForm.Get())
            g->alpha = 0;
        if (CanvasGroup* g = cgBlock.Get())
            g->alpha = 0;
    }
}

void SceneController::OpenMainScreenChecks() {
    if (FormMain* main = formMain.Get()) {
        main->ShowFormMainAdsOnStart();
        main->CheckOpenOnLevel();
    }
}

Routine SceneController::FirstOpening() {
    co_await WaitForSecondsRealtime(kMainScreenDelay);
    if (!isBossMode && !isLevelBonus)
        OpenMainScreenChecks();
}

void SceneController::StartFakeLoading() {
    SetGoldCounterActive(false);
    CanvasGroup* cover = fakeLoadScene.Get();
    cover->gameObject().SetActive(true);
    cover->alpha = 1;
    FadeGroup(*cover, 0, kFakeFade, false).SetDelay(kFakeHold).OnComplete([this] {
        if (CanvasGroup* c = fakeLoadScene.Get())
            c->gameObject().SetActive(false);
        if (GameManager* gm = GameManager::TryGet())
            gm->HideMRECsAds();
        SetGoldCounterActive(true);
        StartCoroutine(AfterFakeCover());
    });
    if (Slider* bar = sliderFakeLoading.Get())
        TweenManager::Current()
            .ToProperty(*bar, &Slider::value, &Slider::SetValue, bar->maxValue, kFakeBar)
            .SetEase(Ease::Linear)
            .OnComplete([] {
                if (GameManager* gm = GameManager::TryGet())
                    gm->HideMRECsAds();
            });
    StartCoroutine(FakeLoadingMrec());
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowBanner();
}

Routine SceneController::FakeLoadingMrec() {
    co_await WaitForSecondsRealtime(kFakeMrecDelay);
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Top);
}

Routine SceneController::AfterFakeCover() {
    co_await WaitForSecondsRealtime(kAfterCoverDelay);
    if (isBossMode || isLevelBonus) {
        if (GameManager* gm = GameManager::TryGet())
            gm->HideMRECsAds();
    } else {
        OpenMainScreenChecks();
    }
}

void SceneController::SetGoldCounterActive(bool active) {
    if (Gold* counter = gold.Get())
        counter->gameObject().SetActive(active);
}

// ---- fades, input, developer -----------------------------------------------------------------

void SceneController::FadeOut(Callback action) {
    CanvasGroup* cover = img_Black.Get();
    if (!cover) {
        if (action)
            action();
        return;
    }
    cover->gameObject().SetActive(true);
    cover->alpha = 0;
    FadeGroup(*cover, 1, time_FadeOut, true).OnComplete([action = std::move(action)] {
        if (action)
            action();
    });
}

void SceneController::BlockInput(bool isBlock) {
    isBlockInput = isBlock;
    if (isBlock || timeBlock <= 0)
        if (GameObject* overlay = obj_BlockInput.Get())
            overlay->SetActive(isBlock);
}

void SceneController::BlockInput(float second) {
    if (GameObject* overlay = obj_BlockInput.Get())
        overlay->SetActive(true);
    if (second > timeBlock)
        timeBlock = second;
    StartCoroutine(CountDownBlock());
}

void SceneController::StartLoadingProcess() {
    if (FormLoading* loading = formLoading.Get())
        loading->StartProcess();
}

Routine SceneController::CountDownBlock() {
    while (true) {
        co_await WaitForSeconds(kBlockRound);
        timeBlock -= kBlockRound;
        if (timeBlock <= 0) {
            timeBlock = 0;
            if (!isBlockInput)
                if (GameObject* overlay = obj_BlockInput.Get())
                    overlay->SetActive(false);
            co_return;
        }
    }
}

void SceneController::ToggleUI() {
    isHideUI = !isHideUI;
    if (CanvasGroup* all = allCanvas.Get())
        all->alpha = isHideUI ? 0.0f : 1.0f;
}

// ---- popups ----------------------------------------------------------------------------------

void SceneController::SetCountersAbove(Above goldAbove, Above brickAbove) {
    if (goldAbove != Above::Keep)
        if (Gold* g = gold.Get())
            SetAbove(g->canvas.Get(), goldAbove == Above::On);
    if (brickAbove != Above::Keep)
        if (Brick* b = brick.Get())
            SetAbove(b->canvas.Get(), brickAbove == Above::On);
}

template <class P, class Before>
P* SceneController::Open(Weak<P>& slot, Prefab GameManager::*popupTemplate, Above goldAbove,
                         Above brickAbove, Before before) {
    GameManager* gm = GameManager::ins();
    if (!gm)
        return nullptr;
    const Prefab& prefab = gm->*popupTemplate;
    if (!slot) {
        GameObject* parent = canvasPopup.Get();
        GameObject* go = parent ? Instantiate(prefab, &parent->transform()) : nullptr;
        P* created = go ? go->GetComponent<P>() : nullptr;
        if (!created) {
            LogError("SceneController: no popup template for " + prefab.name);
            if (go)
                GameObject::Destroy(go);
            return nullptr;
        }
        if (auto* rect = go->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({0, 0});
        slot = created;
    }
    P* popup = slot.Get();
    popup->transform().SetAsLastSibling();
    SetCountersAbove(goldAbove, brickAbove);
    OrderedJson event{{"name", popup->gameObject().name()}};
    before(*popup, event);
    popup->Show();
    if (GameEnvironment* env = GameEnvironment::TryCurrent())
        env->Emit("popup", event);
    return popup;
}

template <class P>
P* SceneController::Open(Weak<P>& slot, Prefab GameManager::*popupTemplate, Above goldAbove,
                         Above brickAbove) {
    return Open(slot, popupTemplate, goldAbove, brickAbove, [](P&, OrderedJson&) {});
}

void SceneController::ShowBannerAndMrec() {
    if (GameManager* gm = GameManager::TryGet()) {
        gm->ShowBanner();
        gm->ShowMRECsAds(MRECPosition::Bottom);
    }
}

bool SceneController::IsFrontPopup(const PopupBase& popup) const {
    const GameObject* parent = canvasPopup.Get();
    if (!parent)
        return false;
    const Transform& popups = parent->transform();
    for (int i = popups.childCount() - 1; i >= 0; --i) {
        GameObject& go = popups.GetChild(i)->gameObject();
        const PopupBase* shown = go.activeSelf() ? go.GetComponent<PopupBase>() : nullptr;
        if (shown && shown->isShowing)
            return shown == &popup;
    }
    return false;
}

// The second request backs up the first one, made while the ads may still be loading. Only the
// popup that asked may have it: once that popup is closed or another one (a lucky box, which
// hides the medium rectangle) stands in front of it, the request is dropped.
void SceneController::ShowBannerAndMrecAgain(Weak<PopupBase> asker) {
    Timer::Schedule(this, kAdsAgainDelay, [this, asker] {
        const PopupBase* popup = asker.Get();
        if (popup && popup->isShowing && IsFrontPopup(*popup))
            ShowBannerAndMrec();
    });
}

// Counters: whether the gold and brick counters draw above the popup (Keep leaves them as they
// are). Ads: requested through the game manager after the popup is shown.

void SceneController::ShowPopupEndLevel(bool isVictory) {
    const Above bricks = isLevelBonus || isBossMode ? Above::Keep : Above::Off;
    auto set = [isVictory](PopupEndLevel& p, OrderedJson& e) {
        p.isVictory = isVictory;
        e["isVictory"] = isVictory;
    };
    if (!Open(current_popupEndLevel, &GameManager::popupEndLevel, Above::Off, bricks, set))
        return;
    ShowBannerAndMrec();
    ShowBannerAndMrecAgain(current_popupEndLevel);
}

void SceneController::ShowPopupAllCharacter() {
    Open(current_popupAllCharacter, &GameManager::popupAllCharacter, Above::On,
         isBossMode ? Above::Keep : Above::On);
}

void SceneController::ShowPopupNewCharacter(SoldierType type, int id) {
    auto init = [type, id](PopupNewCharacter& p, OrderedJson& e) {
        p.Init(type, id);
        e["soldierType"] = static_cast<int>(type);
        e["id"] = id;
    };
    if (Open(current_popupNewCharacter, &GameManager::popupNewCharacter, Above::On,
             isBossMode ? Above::Keep : Above::On, init))
        ShowBannerAndMrec();
}

void SceneController::ShowPopupLuckySpin() {
    if (Open(current_popupLuckySpin, &GameManager::popupLuckySpin, Above::Off, Above::Off))
        ShowBannerAndMrec();
}

void SceneController::ShowPopupLuckyBox() {
    if (!Open(current_popupLuckyBox, &GameManager::popupLuckyBox, Above::Off,
              isBossMode ? Above::Keep : Above::Off))
        return;
    if (GameManager* gm = GameManager::TryGet()) {
        gm->HideMRECsAds();
        gm->ShowBanner();
    }
}

void SceneController::ShowPopupSetting() {
    Open(current_popupSetting, &GameManager::popupSetting, Above::On, Above::On);
}

void SceneController::ShowPopupLanguage() {
    Open(current_popupLanguage, &GameManager::popupLanguage, Above::On, Above::On);
}

void SceneController::ShowPopupLose() {
    if (!Open(current_popupLose, &GameManager::popupLose, Above::On, Above::On))
        return;
    ShowBannerAndMrec();
    ShowBannerAndMrecAgain(current_popupLose);
}

void SceneController::ShowPopupExtraCoin() {
    Open(current_popupExtraCoin, &GameManager::popupExtraCoin, Above::Off, Above::Off);
}

void SceneController::ShowPopupNoInternet() {
    Open(current_popupNoInternet, &GameManager::popupNoInternet, Above::On, Above::On);
}

void SceneController::ShowPopupLevelRise() {
    Open(current_popupLevelRise, &GameManager::popupLevelRise, Above::Off, Above::On);
}

void SceneController::ShowPopupRateGame() {
    Open(current_popupRateGame, &GameManager::popupRateGame, Above::On, Above::On);
}

void SceneController::ShowPopupCheat() {
    Open(current_popupCheat, &GameManager::popupCheat, Above::On, Above::On);
}

void SceneController::ShowPopupOfflineEarning() {
    DataManager* data = DataManager::ins();
    if (!data || !data->gameSave)
        return;
    GameSave& save = *data->gameSave;
    const int hour = Clock::HourNumber();
    const std::int64_t sinceLast = std::int64_t{hour} - save.timeLastOfflineEarningShow;
    Log("timeNow: " + std::to_string(sinceLast));
    if (save.totalSession < 2 || sinceLast <= 0)
        return;
    save.timeLastOfflineEarningShow = hour;
    Open(current_popupOfflineEarning, &GameManager::popupOfflineEarning, Above::On, Above::On);
}

void SceneController::ShowPopupDailyChallenge() {
    if (Open(current_popupDailyChallenge, &GameManager::popupDailyChallenge, Above::On, Above::On))
        ShowBannerAndMrec();
}

void SceneController::ShowPopupDailyMission() {
    Open(current_popupDailyMission, &GameManager::popupDailyMission, Above::On, Above::Off);
}

void SceneController::ShowPopupRewardCollection(int idStatue) {
    auto note = [idStatue](PopupRewardCollection&, OrderedJson& e) { e["idStatue"] = idStatue; };
    // The reward is worked out once the popup is up.
    if (PopupRewardCollection* p =
            Open(current_popupRewardCollection, &GameManager::popupRewardCollection, Above::Keep,
                 Above::Keep, note))
        p->ShowReward(idStatue);
}

void SceneController::ShowPopupClaimBrick(int id) {
    auto set = [id](PopupClaimBrick& p, OrderedJson& e) {
        p.id = id;
        e["id"] = id;
    };
    Open(current_popupClaimBrick, &GameManager::popupClaimBrick, Above::Keep, Above::Keep, set);
}

void SceneController::ShowPopupPlayVideo() {
    Open(current_popupPlayVideo, &GameManager::popupPlayVideo, Above::Keep, Above::Keep);
}

void SceneController::ShowPopupBossMode() {
    Open(current_popupBossMode, &GameManager::popupBossMode, Above::Off, Above::Keep);
}

void SceneController::ShowPopupExample() {
    Open(current_popupExample, &GameManager::popupExample, Above::Keep, Above::Keep);
}

// ---- full-screen ads -------------------------------------------------------------------------

void SceneController::ShowSmoothAds(Callback OnComplete, bool needShowMrecAfter) {
    needShowMrecAfterComplete = needShowMrecAfter;
    StartCoroutine(SmoothAds(std::move(OnComplete)));
}

Routine SceneController::SmoothAds(Callback OnComplete) {
    Time::SetTimeScale(0);
    if (MaxManager* max = MaxManager::TryGet()) {
        if (max->currentBanner == BANNER::BANNER_MAX)
            max->HideBanner();
        else if (max->currentBanner == BANNER::BANNER_ADMOB)
            if (AdMobManager* admob = AdMobManager::TryGet())
                admob->DestroyBannerView();
    }
    if (CanvasGroup* cover = cg_SmoothAds.Get()) {
        cover->gameObject().SetActive(true);
        cover->alpha = 0;
    }
    co_await WaitForSecondsRealtime(kSmoothPause);
    if (GameManager* gm = GameManager::TryGet())
        gm->HideBanner();
    co_await WaitForSecondsRealtime(kSmoothHide);
    if (CanvasGroup* cover = cg_SmoothAds.Get())
        FadeGroup(*cover, 1, kSmoothFade, true);
    co_await WaitForSecondsRealtime(kSmoothHold);
    if (OnComplete)
        OnComplete();
}

void SceneController::ShowRewardAdsNotAvailable() {
    if (GameObject* notice = obj_RewardAdsNotAvailable.Get(); notice && !notice->activeSelf())
        notice->SetActive(true);
}

void SceneController::HideSmoothAds() {
    if (CanvasGroup* cover = cg_SmoothAds.Get())
        cover->gameObject().SetActive(false);
    ShowBackAds();
}

void SceneController::ShowBackAds() {
    Time::SetTimeScale(1);
    MaxManager* max = MaxManager::TryGet();
    if (max) {
        switch (max->currentBanner) {
            case BANNER::MREC:
                if (GameManager* gm = GameManager::TryGet())
                    gm->ShowMRECsAds(MRECPosition::Bottom);
                break;
            case BANNER::BANNER_MAX:
                max->ShowBanner();
                break;
            case BANNER::BANNER_ADMOB:
                if (AdMobManager* admob = AdMobManager::TryGet())
                    admob->LoadBannerAd();
                break;
            case BANNER::BANNER_NONE:
                break;
        }
    }
    StartCoroutine(ShowBackAdsLater());
    if (max)
        max->showingAds = false;
    if (AdMobManager* admob = AdMobManager::TryGet())
        admob->showingAds = false;
}

Routine SceneController::ShowBackAdsLater() {
    co_await WaitForSecondsRealtime(kShowBackDelay);
    if (GameManager* gm = GameManager::TryGet()) {
        gm->ShowBanner();
        if (needShowMrecAfterComplete)
            gm->ShowMRECsAds(MRECPosition::Bottom);
    }
}

// ---- balances --------------------------------------------------------------------------------

void SceneController::ShowGoldBalance(int amount) {
    if (Gold* counter = gold.Get())
        counter->SetGoldAmount(amount);
    else if (Text* t = txt_UIMoney.Get())
        t->SetText(Util::LargeNumberConvert(amount, TextColor::white));
}

void SceneController::ShowBrickBalance(int amount) {
    if (Brick* counter = brick.Get())
        counter->SetGoldAmount(amount);
    else if (Text* t = txt_UIBrick.Get())
        t->SetText(Util::LargeNumberConvert(amount, TextColor::white));
}

void SceneController::StartDecreaseGold() {
    if (Gold* counter = gold.Get())
        counter->StartDecreaseGold();
}

void SceneController::FlyGoldIn(int count, Callback done) {
    FlyRewardSpawner* spawner = rewardSpawner.Get();
    Gold* counter = gold.Get();
    if (!spawner || !counter || !goldTransform) {
        if (done)
            done();
        return;
    }
    const float spawn = spawner->spawnTime, fly = spawner->flyTime;
    spawner->StartFlyReward(count, goldTransform->position(), {});
    counter->StartIncreaseGold(count * spawn + fly, count * spawn, std::move(done));
}

}  // namespace legion

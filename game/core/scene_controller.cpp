/*
 * Runs what lies over a scene: the opening covers, the popups, the input block, the pause around
 * full-screen ads and the balance counters. Awake chooses between a short first opening and a fake
 * loading cover, and both lead to the main screen's checks unless the scene is a boss or bonus
 * level. Popups pass through Prepare, which builds each one on first use and keeps it for the
 * next. ShowSmoothAds stops game time, so HideSmoothAds or ShowBackAds has to follow to start it
 * again.
 */
#include "game/core/scene_controller.h"

#include <string>

#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_environment.h"
#include "game/core/game_manager.h"
#include "game/core/timer.h"
#include "game/core/util.h"
#include "game/services/max_manager.h"
#include "game/ui/brick.h"
#include "game/ui/form_main.h"
#include "game/ui/gold.h"
#include "game/ui/popup_all_character.h"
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
// The hold and the fade run in game time, one after the other: the cover is gone 2.0 + 0.5 = 2.5 s
// after it appears.
constexpr float kFakeHold = 2.0f;         // the cover stays opaque
constexpr float kFakeFade = 0.5f;
// Equal to the hold, so the bar is full just as the cover begins to fade.
constexpr float kFakeBar = 2.0f;           // the fake bar fills
constexpr float kFakeMrecDelay = 0.5f;     // real time
constexpr float kAfterCoverDelay = 0.25f;  // real time
constexpr float kAdsAgainDelay = 2.0f;     // game time: banner and MREC once more
constexpr float kSmoothPause = 0.2f;       // real time, before hiding the banner
constexpr float kSmoothHide = 0.1f;        // real time, before the cover fades in
constexpr float kSmoothFade = 0.75f;       // real time
// Counts from the start of the 0.75 s fade, so the cover is fully opaque for about another 0.75 s
// before the ad. With the two waits before it, the callback comes 0.2 + 0.1 + 1.5 = 1.8 s after
// the request.
constexpr float kSmoothHold = 1.5f;        // real time, from the fade's start to the ad
constexpr float kShowBackDelay = 0.5f;     // real time

// With realTime set the fade also runs while the time scale is 0, which the ad cover depends on.
// The tween is returned so that callers can add a delay or a completion.
Tween FadeGroup(CanvasGroup& group, float to, float seconds, bool realTime) {
    return TweenManager::Current()
        .ToProperty(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, to, seconds)
        .SetEase(Ease::Linear)
        .SetUpdate(realTime);
}

// Reports the popup to the current environment; without one the event is dropped.
void EmitPopup(OrderedJson fields) {
    if (GameEnvironment* env = GameEnvironment::Current())
        env->Emit("popup", fields);
}

void SetAbove(Canvas* canvas, bool above) {
    if (canvas)
        canvas->overrideSorting = above;
}

}  // namespace

// ---- creation --------------------------------------------------------------------------------

void SceneController::Awake() {
    Register();
    if (CanvasGroup* cover = img_Black.Get()) {
        cover->gameObject().SetActive(true);
        cover->alpha = 1;
        // The completion holds a weak reference, so it does nothing if the cover is destroyed
        // before the fade ends.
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
        // The flag lives in the GameManager, not in this scene object, so only the first scene to
        // get here takes the short opening. Later scenes, and a scene without a GameManager, get
        // the fake loading cover.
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
    // Hides the interface by alpha only; the groups' objects stay active.
    if (formMain && gm && gm->isHideUI) {
        if (CanvasGroup* g = cgForm.Get())
            g->alpha = 0;
        if (CanvasGroup* g = cgBlock.Get())
            g->alpha = 0;
    }
}

// The common end of both openings. It does not look at the level's mode itself, so callers rule
// out boss and bonus levels first.
void SceneController::OpenMainScreenChecks() {
    if (FormMain* main = formMain.Get()) {
        main->ShowFormMainAdsOnStart();
        main->CheckOpenOnLevel();
    }
}

Routine SceneController::FirstOpening() {
    co_await WaitForSecondsRealtime(kMainScreenDelay);
    // The mode flags are read after the wait, so a value set during that second still counts.
    if (!isBossMode && !isLevelBonus)
        OpenMainScreenChecks();
}

// Needs fakeLoadScene to be set, which Awake has checked. The gold counter is hidden for as long
// as the cover is up and comes back in the fade's completion.
void SceneController::StartFakeLoading() {
    SetGoldCounterActive(false);
    CanvasGroup* cover = fakeLoadScene.Get();
    cover->gameObject().SetActive(true);
    cover->alpha = 1;
    FadeGroup(*cover, 0, kFakeFade, false).SetDelay(kFakeHold).OnComplete([this] {
        if (CanvasGroup* c = fakeLoadScene.Get())
            c->gameObject().SetActive(false);
        // Hides the MREC that FakeLoadingMrec put up; the bar's completion asks for the same, but
        // the bar may be absent.
        if (GameManager* gm = GameManager::TryGet())
            gm->HideMRECsAds();
        SetGoldCounterActive(true);
        StartCoroutine(AfterFakeCover());
    });
    // The bar only shows time passing and follows no real loading. It moves at an even pace from
    // its present value to maxValue.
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

// The MREC appears 0.5 s in, and at normal game speed it goes when the bar fills at 2 s.
Routine SceneController::FakeLoadingMrec() {
    co_await WaitForSecondsRealtime(kFakeMrecDelay);
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Top);
}

Routine SceneController::AfterFakeCover() {
    co_await WaitForSecondsRealtime(kAfterCoverDelay);
    // Boss and bonus levels skip the main screen's checks and only make sure that no MREC is left
    // showing.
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
    // Without a cover the action runs at once, so a caller that continues its work in the action
    // is not left waiting.
    if (!cover) {
        if (action)
            action();
        return;
    }
    cover->gameObject().SetActive(true);
    cover->alpha = 0;
    // Runs in real time, so it also completes while the game is paused. The cover is left active
    // and opaque when the action runs.
    FadeGroup(*cover, 1, time_FadeOut, true).OnComplete([action = std::move(action)] {
        if (action)
            action();
    });
}

// Two things can hold the overlay up: this flag and the timer of the other overload. Blocking
// shows it at once, but unblocking removes it only when the timer has run out; otherwise
// CountDownBlock takes it down later.
void SceneController::BlockInput(bool isBlock) {
    isBlockInput = isBlock;
    if (isBlock || timeBlock <= 0)
        if (GameObject* overlay = obj_BlockInput.Get())
            overlay->SetActive(isBlock);
}

void SceneController::BlockInput(float second) {
    if (GameObject* overlay = obj_BlockInput.Get())
        overlay->SetActive(true);
    // Timed requests don't add up; the longer one wins. With 0.5 stored, a request for 2 raises it
    // to 2, while one for 0.3 leaves it at 0.5.
    if (second > timeBlock)
        timeBlock = second;
    StartCoroutine(CountDownBlock());
}

Routine SceneController::CountDownBlock() {
    while (true) {
        // Counts in game time, so the block does not run down while the time scale is 0.
        co_await WaitForSeconds(kBlockRound);
        timeBlock -= kBlockRound;
        if (timeBlock <= 0) {
            timeBlock = 0;
            // If BlockInput(true) still holds, the overlay stays up after the timer ends, until
            // BlockInput(false) removes it.
            if (!isBlockInput)
                if (GameObject* overlay = obj_BlockInput.Get())
                    overlay->SetActive(false);
            co_return;
        }
    }
}

void SceneController::ToggleUI() {
    isHideUI = !isHideUI;
    // Only the alpha changes, so the interface's objects stay active while unseen.
    if (CanvasGroup* all = allCanvas.Get())
        all->alpha = isHideUI ? 0.0f : 1.0f;
}

// ---- popups ----------------------------------------------------------------------------------

void SceneController::SetCountersAbove(Above goldAbove, Above brickAbove) {
    // Keep leaves a counter's sorting as the last popup or scene set it; On and Off write it.
    if (goldAbove != Above::Keep)
        if (Gold* g = gold.Get())
            SetAbove(g->canvas.Get(), goldAbove == Above::On);
    if (brickAbove != Above::Keep)
        if (Brick* b = brick.Get())
            SetAbove(b->canvas.Get(), brickAbove == Above::On);
}

// Gets a popup ready but does not show it. The caller sets its data, calls Show and reports it.
// The slot is weak, so a popup destroyed since its last use is built anew, while a living one is
// reused. On failure it returns nullptr before the counters are touched, and callers must stop
// there.
template <class P>
P* SceneController::Prepare(Weak<P>& slot, Prefab GameManager::*popupTemplate, Above goldAbove,
                            Above brickAbove) {
    if (!slot) {
        GameManager* gm = GameManager::ins();
        GameObject* parent = canvasPopup.Get();
        // A missing GameManager or popup canvas and a template that builds nothing all end in the
        // same error below.
        GameObject* go =
            gm && parent ? Instantiate(gm->*popupTemplate, &parent->transform()) : nullptr;
        P* popup = go ? go->GetComponent<P>() : nullptr;
        if (!popup) {
            LogError("SceneController: no popup template for " +
                     (gm ? (gm->*popupTemplate).name : ""));
            // The template built an object without the expected component; it is destroyed so that
            // it does not stay on the canvas.
            if (go)
                GameObject::Destroy(go);
            return nullptr;
        }
        if (auto* rect = go->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({0, 0});
        slot = popup;
    }
    P* popup = slot.Get();
    // Done on each call, not just after building, so a reused popup also moves past its siblings,
    // which are drawn before it.
    popup->transform().SetAsLastSibling();
    SetCountersAbove(goldAbove, brickAbove);
    return popup;
}

void SceneController::ShowBannerAndMrec() {
    if (GameManager* gm = GameManager::TryGet()) {
        gm->ShowBanner();
        gm->ShowMRECsAds(MRECPosition::Bottom);
    }
}

void SceneController::ShowPopupEndLevel(bool isVictory) {
    // In bonus and boss levels the brick counter keeps its sorting; elsewhere it goes below the
    // popup together with the gold counter.
    const bool otherMode = isLevelBonus || isBossMode;
    PopupEndLevel* p = Prepare(current_popupEndLevel, &GameManager::popupEndLevel, Above::Off,
                               otherMode ? Above::Keep : Above::Off);
    if (!p)
        return;
    // The result is set before Show, so the popup can already read it while opening.
    p->isVictory = isVictory;
    p->Show();
    EmitPopup({{"name", "PopupEndLevel"}, {"isVictory", isVictory}});
    ShowBannerAndMrec();
    // Asks for both ads a second time after 2 s of game time.
    Timer::Schedule(this, kAdsAgainDelay, [this] { ShowBannerAndMrec(); });
}

void SceneController::ShowPopupAllCharacter() {
    PopupAllCharacter* p = Prepare(current_popupAllCharacter, &GameManager::popupAllCharacter,
                                   Above::On, isBossMode ? Above::Keep : Above::On);
    if (!p)
        return;
    p->Show();
    EmitPopup({{"name", "PopupAllCharacter"}});
}

void SceneController::ShowPopupNewCharacter(SoldierType type, int id) {
    PopupNewCharacter* p = Prepare(current_popupNewCharacter, &GameManager::popupNewCharacter,
                                   Above::On, isBossMode ? Above::Keep : Above::On);
    if (!p)
        return;
    // Init comes before Show, so the popup opens with the character already chosen.
    p->Init(type, id);
    p->Show();
    EmitPopup({{"name", "PopupNewCharacter"}, {"type", static_cast<int>(type)}, {"id", id}});
    ShowBannerAndMrec();
}

void SceneController::ShowPopupLuckySpin() {
    PopupLuckySpin* p =
        Prepare(current_popupLuckySpin, &GameManager::popupLuckySpin, Above::Off, Above::Off);
    if (!p)
        return;
    p->Show();
    EmitPopup({{"name", "PopupLuckySpin"}});
    ShowBannerAndMrec();
}

void SceneController::ShowPopupLuckyBox() {
    PopupLuckyBox* p = Prepare(current_popupLuckyBox, &GameManager::popupLuckyBox, Above::Off,
                               isBossMode ? Above::Keep : Above::Off);
    if (!p)
        return;
    p->Show();
    EmitPopup({{"name", "PopupLuckyBox"}});
    if (GameManager* gm = GameManager::TryGet()) {
        // Unlike most popups with ads, this one takes the MREC away and keeps only the banner.
        gm->HideMRECsAds();
        gm->ShowBanner();
    }
}

void SceneController::ShowPopupSetting() {
    if (PopupSetting* p =
            Prepare(current_popupSetting, &GameManager::popupSetting, Above::On, Above::On)) {
        p->Show();
        EmitPopup({{"name", "PopupSetting"}});
    }
}

void SceneController::ShowPopupLanguage() {
    if (PopupLanguage* p =
            Prepare(current_popupLanguage, &GameManager::popupLanguage, Above::On, Above::On)) {
        p->Show();
        EmitPopup({{"name", "PopupLanguage"}});
    }
}

void SceneController::ShowPopupLose() {
    PopupLose* p = Prepare(current_popupLose, &GameManager::popupLose, Above::On, Above::On);
    if (!p)
        return;
    p->Show();
    EmitPopup({{"name", "PopupLose"}});
    ShowBannerAndMrec();
    Timer::Schedule(this, kAdsAgainDelay, [this] { ShowBannerAndMrec(); });
}

void SceneController::ShowPopupExtraCoin() {
    if (PopupExtraCoin* p =
            Prepare(current_popupExtraCoin, &GameManager::popupExtraCoin, Above::Off, Above::Off)) {
        p->Show();
        EmitPopup({{"name", "PopupExtraCoin"}});
    }
}

void SceneController::ShowPopupNoInternet() {
    if (PopupNoInternet* p =
            Prepare(current_popupNoInternet, &GameManager::popupNoInternet, Above::On, Above::On)) {
        p->Show();
        EmitPopup({{"name", "PopupNoInternet"}});
    }
}

void SceneController::ShowPopupLevelRise() {
    if (PopupLevelRise* p =
            Prepare(current_popupLevelRise, &GameManager::popupLevelRise, Above::Off, Above::On)) {
        // The gold counter was put below this popup and the brick counter above it by the Prepare
        // call.
        p->Show();
        EmitPopup({{"name", "PopupLevelRise"}});
    }
}

void SceneController::ShowPopupRateGame() {
    if (PopupRateGame* p =
            Prepare(current_popupRateGame, &GameManager::popupRateGame, Above::On, Above::On)) {
        p->Show();
        EmitPopup({{"name", "PopupRateGame"}});
    }
}

void SceneController::ShowPopupCheat() {
    if (PopupCheat* p =
            Prepare(current_popupCheat, &GameManager::popupCheat, Above::On, Above::On)) {
        p->Show();
        EmitPopup({{"name", "PopupCheat"}});
    }
}

// Shows the popup at most once per clock hour, and not before the second session. With 100 stored,
// hour 100 gives 0 and returns, while hour 101 gives 1 and goes on. A clock set back gives a
// negative difference and also returns.
void SceneController::ShowPopupOfflineEarning() {
    DataManager* data = DataManager::ins();
    if (!data || !data->gameSave)
        return;
    GameSave& save = *data->gameSave;
    const int hour = Clock::HourNumber();
    const int sinceLast = hour - save.timeLastOfflineEarningShow;
    Log("timeNow: " + std::to_string(sinceLast));
    if (save.totalSession < 2 || sinceLast <= 0)
        return;
    // Stored before the popup is built, so the hour counts as used even if Prepare fails. The
    // early returns above leave the stored hour alone.
    save.timeLastOfflineEarningShow = hour;
    if (PopupOfflineEarning* p = Prepare(current_popupOfflineEarning,
                                         &GameManager::popupOfflineEarning, Above::On, Above::On)) {
        p->Show();
        EmitPopup({{"name", "PopupOfflineEarning"}});
    }
}

void SceneController::ShowPopupDailyChallenge() {
    PopupDailyChallenge* p = Prepare(current_popupDailyChallenge, &GameManager::popupDailyChallenge,
                                     Above::On, Above::On);
    if (!p)
        return;
    p->Show();
    EmitPopup({{"name", "PopupDailyChallenge"}});
    ShowBannerAndMrec();
}

void SceneController::ShowPopupDailyMission() {
    if (PopupDailyMission* p = Prepare(current_popupDailyMission, &GameManager::popupDailyMission,
                                       Above::On, Above::Off)) {
        p->Show();
        EmitPopup({{"name", "PopupDailyMission"}});
    }
}

void SceneController::ShowPopupRewardCollection(int idStatue) {
    PopupRewardCollection* p =
        Prepare(current_popupRewardCollection, &GameManager::popupRewardCollection, Above::Keep,
                Above::Keep);
    if (!p)
        return;
    p->Show();
    // Here the data follows Show, unlike the popups that are filled first; ShowReward acts on a
    // popup already opened.
    p->ShowReward(idStatue);
    EmitPopup({{"name", "PopupRewardCollection"}, {"idStatue", idStatue}});
}

void SceneController::ShowPopupClaimBrick(int id) {
    PopupClaimBrick* p =
        Prepare(current_popupClaimBrick, &GameManager::popupClaimBrick, Above::Keep, Above::Keep);
    if (!p)
        return;
    // Set before Show, so the popup knows its id while opening.
    p->id = id;
    p->Show();
    EmitPopup({{"name", "PopupClaimBrick"}, {"id", id}});
}

void SceneController::ShowPopupPlayVideo() {
    if (PopupPlayVideo* p = Prepare(current_popupPlayVideo, &GameManager::popupPlayVideo,
                                    Above::Keep, Above::Keep)) {
        p->Show();
        EmitPopup({{"name", "PopupPlayVideo"}});
    }
}

void SceneController::ShowPopupBossMode() {
    if (PopupBossMode* p =
            Prepare(current_popupBossMode, &GameManager::popupBossMode, Above::Off, Above::Keep)) {
        p->Show();
        EmitPopup({{"name", "PopupBossMode"}});
    }
}

void SceneController::ShowPopupExample() {
    if (PopupExample* p =
            Prepare(current_popupExample, &GameManager::popupExample, Above::Keep, Above::Keep)) {
        p->Show();
        EmitPopup({{"name", "PopupExample"}});
    }
}

// ---- full-screen ads -------------------------------------------------------------------------

void SceneController::ShowSmoothAds(Callback OnComplete, bool needShowMrecAfter) {
    // Kept in a member because it is read only after the ad, by ShowBackAdsLater. A newer request
    // overwrites it.
    needShowMrecAfterComplete = needShowMrecAfter;
    StartCoroutine(SmoothAds(std::move(OnComplete)));
}

// Stops the game, clears the banner, fades the cover in and then calls OnComplete, which is where
// the caller starts its ad. The callback is taken by value so that it lives in the coroutine
// across the waits. Nothing here restores the time scale.
Routine SceneController::SmoothAds(Callback OnComplete) {
    // From here on game time stands still, so each wait and the fade below must use real time or
    // they would never end.
    Time::SetTimeScale(0);
    if (MaxManager* max = MaxManager::TryGet()) {
        // The banner is taken down through the service that currentBanner names; the other values
        // need nothing at this point.
        if (max->currentBanner == BANNER::BANNER_MAX)
            max->HideBanner();
        else if (max->currentBanner == BANNER::BANNER_ADMOB)
            if (AdMobManager* admob = AdMobManager::TryGet())
                admob->DestroyBannerView();
    }
    if (CanvasGroup* cover = cg_SmoothAds.Get()) {
        cover->gameObject().SetActive(true);
        // Active but transparent for the first 0.3 s; the fade starts only after both short waits.
        cover->alpha = 0;
    }
    co_await WaitForSecondsRealtime(kSmoothPause);
    if (GameManager* gm = GameManager::TryGet())
        gm->HideBanner();
    co_await WaitForSecondsRealtime(kSmoothHide);
    // Looked up again, since the cover may have been destroyed during the waits.
    if (CanvasGroup* cover = cg_SmoothAds.Get())
        FadeGroup(*cover, 1, kSmoothFade, true);
    co_await WaitForSecondsRealtime(kSmoothHold);
    if (OnComplete)
        OnComplete();
}

// Ends the pause begun by ShowSmoothAds: the cover goes at once, without a fade, and ShowBackAds
// restores the rest.
void SceneController::HideSmoothAds() {
    if (CanvasGroup* cover = cg_SmoothAds.Get())
        cover->gameObject().SetActive(false);
    ShowBackAds();
}

void SceneController::ShowBackAds() {
    // Sets normal speed outright; a different time scale in use before the ad is not brought back.
    Time::SetTimeScale(1);
    MaxManager* max = MaxManager::TryGet();
    if (max) {
        // Brings back at once the kind of ad that currentBanner names. The delayed step below then
        // asks for the banner whatever the kind was.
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
    // Both flags are cleared before ShowBackAdsLater gets past its wait, so its requests come when
    // no full-screen ad is marked as showing.
    if (max)
        max->showingAds = false;
    if (AdMobManager* admob = AdMobManager::TryGet())
        admob->showingAds = false;
}

Routine SceneController::ShowBackAdsLater() {
    co_await WaitForSecondsRealtime(kShowBackDelay);
    if (GameManager* gm = GameManager::TryGet()) {
        gm->ShowBanner();
        // The MREC returns here only if the caller of ShowSmoothAds asked for it.
        if (needShowMrecAfterComplete)
            gm->ShowMRECsAds(MRECPosition::Bottom);
    }
}

// ---- balances --------------------------------------------------------------------------------

void SceneController::ShowGoldBalance(int amount) {
    // The counter widget takes the raw amount; only a scene without one writes the shortened
    // number into the plain text. With neither, nothing happens.
    if (Gold* counter = gold.Get())
        counter->SetGoldAmount(amount);
    else if (Text* t = txt_UIMoney.Get())
        t->SetText(Util::LargeNumberConvert(amount, TextColor::white));
}

void SceneController::ShowBrickBalance(int amount) {
    // Works as for gold; the brick counter's setter is also named SetGoldAmount, but here it
    // receives bricks.
    if (Brick* counter = brick.Get())
        counter->SetGoldAmount(amount);
    else if (Text* t = txt_UIBrick.Get())
        t->SetText(Util::LargeNumberConvert(amount, TextColor::white));
}

}  // namespace legion

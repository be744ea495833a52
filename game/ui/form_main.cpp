/*
 * Keeps the level screen in step with the save record. Show sets the widgets from the saved
 * progress and starts a tick that polls the spin timer and the tutorial state; Start then adds
 * what depends on the scene controller and the arena. Gameplay code calls in for the battle, the
 * keys and the victory, which run as short tweens or coroutines, while LateUpdate measures the top
 * bar for the camera. Looping tweens live in members so that a later call can kill or reuse the
 * old loop.
 */
#include "game/ui/form_main.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/arena/arena.h"
#include "game/arena/army_shop.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/main_camera.h"
#include "game/core/particle_effect.h"
#include "game/core/position_converter.h"
#include "game/core/sound_manager.h"
#include "game/core/weak_object.h"
#include "game/data/saturating.h"
#include "game/localization/localize_object.h"
#include "game/services/game_environment.h"
#include "game/services/timer.h"
#include "game/ui/brick.h"
#include "game/ui/end_level_reward.h"
#include "game/ui/gold.h"
#include "game/ui/popup_boss_mode.h"
#include "game/ui/popup_daily_challenge.h"
#include "game/ui/scene_controller.h"

namespace legion {

namespace {

constexpr float kTickSeconds = 0.1f;          // IEUpdate, real time
constexpr float kLanguageDelay = 0.5f;        // game time
constexpr int kTxtLevel = 203;                // Level {0} (assets/lang/language.csv)
constexpr float kOpeningChecksDelay = 0.25f;  // game time, after one frame
constexpr float kRelayoutDelay = 0.25f;       // game time
constexpr float kKeysSlideSeconds = 1.5f;
constexpr float kNativeBattleScale = 1.2f;
// Reference units left of the window's left edge where the key row waits: the row slides in from
// there.
constexpr float kKeysHiddenMargin = 360;

// Local x counted from the middle of the window: at a width of 1080 it is -(540 + 360) = -900. The
// width is read on each call, so a resized window gives a new value.
float KeysHiddenX() {
    return -(ReferenceScreenRect().width * 0.5f + kKeysHiddenMargin);
}
// Where the fireworks burst, from the camera: ahead, to each side and up (world units).
constexpr float kFireworkAhead = 9, kFireworkSide = 3, kFireworkUp = 2;

// A null popup counts as not showing, so a reference that was never filled can be passed straight
// in.
bool Showing(const PopupBase* popup) {
    return popup && popup->isShowing;
}

// Without a scene controller the screen behaves as in a normal level.
bool InMergeChallenge() {
    SceneController* sc = SceneController::TryGet();
    return sc && sc->isLevelBonus;
}

SoundObject* BackgroundMusic() {
    SoundManager* sm = SoundManager::TryGet();
    return sm ? sm->bgMusic.Get() : nullptr;
}

void PlayMusic(int track) {
    if (SoundObject* music = BackgroundMusic())
        music->PlaySound(track);
}

// An endless back-and-forth pulse of a widget's scale, linear.
Tween Pulse(GameObject& target, float scale, float seconds) {
    // The scale is reset first, or a pulse remade halfway would take its leftover size as the low
    // end. With scale 1.1 and 0.6 s the widget grows from 1 to 1.1 in 0.6 s and shrinks back in
    // the next 0.6 s, until the tween is killed.
    target.transform().SetLocalScale(Vector3::One());
    return TweenManager::Current()
        .Scale(target.transform(), scale, seconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace

// ---- creation and the scene start ------------------------------------------------------------

void FormMain::Awake() {
    Register();
    MainScreen::Register();
    Show();
}

// Without a save record this returns before touching a widget and before starting the tick, so the
// screen stays as it was built.
void FormMain::Show() {
    GameSave* save = DataManager::Record();
    if (!save)
        return;

    // Two counters are in play. allLevelWin, the number on the level label, shows the button from
    // 2 on; the pulse also needs level to be 7 or more.
    const bool dailyChallenge = save->allLevelWin > 1;
    SetActive(obj_btnDailyChallenge, dailyChallenge);
    if (dailyChallenge && save->level > 6)
        if (GameObject* b = obj_btnDailyChallenge.Get()) {
            da_btnDailyChallenge.Kill();
            da_btnDailyChallenge = Pulse(*b, 1.1f, 0.6f);
        }
    SetActive(obj_BtnMoreFun, false);

    // Up to level 5 neither branch runs and the mark keeps the state it was built with. From 6 on
    // it shows and the button pulses until isCheckUnlockNewLevelBossMode is set.
    if (save->level > 5) {
        if (!save->isCheckUnlockNewLevelBossMode) {
            SetActive(obj_NotiBossFight, true);
            if (GameObject* b = obj_ButtonBossFight.Get()) {
                da_btnBossFight.Kill();
                da_btnBossFight = Pulse(*b, 1.1f, 0.6f);
            }
        } else {
            SetActive(obj_NotiBossFight, false);
        }
    }

    // The extra-coin state is cleared here so that CheckForExtraCoin, near the end of this method,
    // starts from a closed offer at normal size.
    if (ArmyShop* shop = armyShop.Get()) {
        shop->isExtraCoinOpened = false;
        if (GameObject* extra = shop->extraCoinTransform.Get())
            extra->transform().SetLocalScale(Vector3::One());
    }

    LocalizeObject::Localize(txt_Level.Get(), kTxtLevel, {std::to_string(save->allLevelWin)});
    // The key row waits off screen until the first key of a level comes in (CollectKey).
    for (int k = 0; k < 3; ++k) {
        // Each slot shows either its key or its empty frame: with 2 keys collected, slots 0 and 1
        // are full and slot 2 is empty. A count above 3 just fills all three.
        SetActive(obj_Keys[static_cast<std::size_t>(k)], k < save->keyCollected);
        SetActive(obj_EmptyKeys[static_cast<std::size_t>(k)], k >= save->keyCollected);
    }
    // Faded out as well as off screen, so that a window made wider does not bring it into view.
    if (GameObject* row = collectedKeysTransform.Get()) {
        Vector3 p = row->transform().localPosition();
        // A level entered with keys already collected shows the row in place at x = 0, without the
        // slide.
        row->transform().SetLocalPosition({save->keyCollected > 0 ? 0 : KeysHiddenX(), p.y, p.z});
        if (auto* group = row->GetComponent<CanvasGroup>())
            group->alpha = save->keyCollected > 0 ? 1.0f : 0.0f;
    }

    // All hints go off first, so that the tutorial case below, and Start for the merge hint, turn
    // on only what applies.
    SetActive(obj_BuyTutorial, false);
    SetActive(obj_MergeTutorial, false);
    SetActive(handRTBuyTutorial, false);
    SetActive(obj_BtnLevelRise, save->allLevelWin > 3);
    UpdateLevelRiseAnimation();

    // Only the first level with its tutorial still open gets the buying hint. The range button is
    // hidden meanwhile, so the hand does not compete with a second kind of soldier.
    if (save->allLevelWin == 1 && !save->isDoneTutorial) {
        SetActive(obj_BuyTutorial, true);
        SetActive(obj_BuyRangeButton, false);
        if (GameObject* hand = handRTBuyTutorial.Get()) {
            hand->SetActive(true);
            buyHandTween.Kill();
            buyHandTween = Pulse(*hand, 1.2f, 0.5f);
        }
    }

    // Track 0 starts only if nothing is playing, so music that is already running is not cut back
    // to its beginning. A missing audio source counts as silence.
    if (SoundObject* music = BackgroundMusic())
        if (!music->audioSource() || !music->audioSource()->isPlaying())
            music->PlaySound(0);
    for (const Weak<ParticleEffect>& fw : fireworks)
        if (ParticleEffect* fx = fw.Get())
            fx->gameObject().SetActive(false);

    if (GameObject* hand = handTransform.Get()) {
        Vector3 p = hand->transform().localPosition();
        // The tween is given only its end, 150, so the start is set by hand; the hand then sweeps
        // from -100 to 150 and back, one second each way.
        hand->transform().SetLocalPosition({-100, p.y, p.z});
        swipeHandTween.Kill();
        swipeHandTween = TweenManager::Current()
                             .MoveLocalX(hand->transform(), 150, 1.0f)
                             .SetEase(Ease::Linear)
                             .SetLoops(-1, LoopType::Yoyo);
    }
    // As an orientation -360 equals 0, so Beyond360 is what makes the wheel travel the full
    // circle. Start and end look alike, which lets the loop restart without a visible jump.
    if (GameObject* wheel = spinImageTransform.Get()) {
        wheel->transform().SetLocalEulerAngles(Vector3::Zero());
        spinWheelTween.Kill();
        spinWheelTween =
            TweenManager::Current()
                .RotateLocal(wheel->transform(), {0, 0, -360}, 1.0f, RotateMode::Beyond360)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Restart);
    }

    CheckForExtraCoin();
    StartCoroutine(IEUpdate());
}

void FormMain::Start() {
    // Done before the save check, so the texts can be refilled after a language change even when
    // there is no save record.
    CollectAllLocalizeObject();
    GameSave* save = DataManager::Record();
    if (!save)
        return;
    if (save->level == 1)
        StartCoroutine(OpenLanguageLater());
    if (save->level != 0)
        if (GameManager* gm = GameManager::TryGet())
            gm->ShowBanner();

    SceneController* sc = SceneController::TryGet();
    // The hint object is activated before ShowTutorial because UpdateUI re-places the hint only
    // while it is active. In the challenge scene the attention marks and the boss button are not
    // refreshed here.
    if (InMergeChallenge()) {
        if (save->isFirstTimePlayLevelChallenge) {
            SetActive(obj_MergeTutorial, true);
            if (Arena* arena = Arena::TryGet())
                ShowTutorial(arena->CellMarkerPosition(0, 1), arena->CellMarkerPosition(3, 1));
        }
    } else {
        if (save->allLevelWin > 1)
            CheckSignDailyMissionAndCollection();
        SetActive(obj_ButtonBossFight, save->level > 5);
    }
    // The native ad itself is requested by the ad services; this screen only places it.
    if (sc) {
        // While this reference is empty, MoveNativeAds returns without moving anything.
        admobNativeAdsHolderMain = sc->admobNativeAdsHolderMain;
        if (Image* i = img_PortraitMelee.Get())
            i->picture = sc->portraits.Soldier(SoldierType::Melee, 1);
        if (Image* i = img_PortraitRange.Get())
            i->picture = sc->portraits.Soldier(SoldierType::Range, 1);
    }
}

Routine FormMain::OpenLanguageLater() {
    co_await WaitForSeconds(kLanguageDelay);
    // The record is fetched after the wait rather than carried across it, and the popup opens only
    // if no language has been stored by then.
    GameSave* save = DataManager::Record();
    if (save && save->language.empty())
        if (SceneController* sc = SceneController::TryGet())
            sc->ShowPopupLanguage();
}

void FormMain::Update() {
    // The medium rectangle goes after its time, or at the first touch anywhere.
    if (!isShowMrec)
        return;
    // Unscaled time keeps the count going while the game is paused or slowed. HideMrec clears
    // isShowMrec, so the timeout acts once per showing.
    mrecCountTime += Time::unscaledDeltaTime();
    if (mrecCountTime >= mrecHideCoolDown || Input::GetMouseButtonDown(0))
        HideMrec();
}

void FormMain::LateUpdate() {
    MainCamera* camera = MainCamera::main();
    if (!camera)
        return;
    // The top bar: the counters, the level label and the key row while it is in view. The
    // window is in reference units, y up; the share counts down from its top.
    const Rect window = ReferenceScreenRect();
    // The edge starts at the window's top and each visible widget can only pull it down. In a
    // window 1920 high with its bottom at 0, a lowest widget edge of 1728 gives a share of (1920 -
    // 1728) / 1920 = 0.1.
    float bottom = window.YMax();
    auto covers = [&](GameObject* widget) {
        const RectTransform* rect = widget ? widget->GetComponent<RectTransform>() : nullptr;
        if (!rect || !widget->activeInHierarchy())
            return;
        const Rect r = rect->WorldRect();
        // A widget that lies beside the window, such as a key row still waiting at the left,
        // shares no width with it and must not lower the edge.
        if (Intersect(r, window).width > 0)
            bottom = std::min(bottom, r.y);
    };
    covers(levelWrap.Get());
    covers(collectedKeysTransform.Get());
    for (const Weak<GameObject>& widget : topBar)
        covers(widget.Get());
    if (SceneController* sc = SceneController::TryGet()) {
        covers(sc->gold.Get() ? &sc->gold->gameObject() : nullptr);
        covers(sc->brick.Get() ? &sc->brick->gameObject() : nullptr);
    }
    // The height test avoids a division by zero, and the clamp caps the share at 1 when a widget
    // reaches below the window.
    camera->topBarShare =
        window.height > 0 ? std::clamp((window.YMax() - bottom) / window.height, 0.0f, 1.0f) : 0;
}

// ---- the 0.1 s tick --------------------------------------------------------------------------

Routine FormMain::IEUpdate() {
    // UpdateUI comes before the wait, so the first refresh needs no tick to pass. The wait is in
    // real time, which keeps the spin timer moving while game time stands still.
    for (;;) {
        UpdateUI();
        co_await WaitForSecondsRealtime(kTickSeconds);
    }
}

// For example 3725.9 s is cut to 3725; 3725 / 60 = 62 minutes, which leaves 2 past the hour, and 5
// seconds remain, so the text is 02:05.
std::string FormMain::SpinCooldownText(double secondsLeft) {
    // Whole seconds, as a time span counts them; the hours are not shown.
    const long long total = secondsLeft > 0 ? static_cast<long long>(secondsLeft) : 0;
    // Both fields stay below 60, so five characters and the terminator fit easily.
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", (total / 60) % 60, total % 60);
    return text;
}

void FormMain::UpdateUI() {
    DataManager* data = DataManager::TryGet();
    GameSave* save = DataManager::Record();
    if (!data || !save)
        return;

    const DateTime now = Clock::Now();
    // The comparison is strict: at the very moment of the reset the cooldown still shows, reading
    // 00:00.
    const bool spinReady = data->spinResetTimestamp < now;
    SetActive(obj_Spinable, spinReady);
    SetActive(obj_Cooldown, !spinReady);
    if (!spinReady)
        if (Text* t = txt_Time.Get())
            t->SetText(SpinCooldownText(data->spinResetTimestamp - now));

    // The flag keeps the hint from being placed between two unset points before ShowTutorial has
    // supplied them.
    if (hasTutorialPoints_ && IsActiveSelf(obj_MergeTutorial))
        PlaceTutorial();

    const bool challenge = InMergeChallenge();
    // In a normal level a newestMeleeId above 1 ends the merge hint and brings in the pulsing
    // fight button. Turning the hint off also makes this condition false on the next tick, or the
    // pulse would be restarted ten times a second.
    if (save->newestMeleeId > 1 && IsActiveSelf(obj_MergeTutorial) && !challenge) {
        SetActive(obj_MergeTutorial, false);
        if (GameObject* fight = obj_FightButton.Get()) {
            fight->SetActive(true);
            fightButtonPulse.Kill();
            fightButtonPulse = Pulse(*fight, 1.2f, 1.0f);
        }
        if (save->allLevelWin > 1)
            HideNativeAds();
    }
    // In the challenge the hint instead stays until the first-time flag is cleared.
    if (challenge && !save->isFirstTimePlayLevelChallenge)
        SetActive(obj_MergeTutorial, false);
}

// ---- tutorials -------------------------------------------------------------------------------

void FormMain::PlaceTutorial() {
    const Vector2 a = PositionConverter::WorldToCanvasCameraExpand(tutorialFrom_, 1080, 1920);
    const Vector2 b = PositionConverter::WorldToCanvasCameraExpand(tutorialTo_, 1080, 1920);
    RectTransform* root = mergeTutorialRT.Get();
    RectTransform* arrow = arrowRTMergeTutorial.Get();
    if (!root || !arrow)
        return;
    // The points count from the window's middle; the hint lies on the main screen, which keeps
    // to the safe area, whose middle the insets of a notched phone move.
    const Vector2 shift = ReferenceScreenRect().Center() - SafeAreaRect().Center();
    // Anchoring at the middle makes the position count from the parent's middle. An inset of 100
    // units at the top alone puts that middle 50 below the window's, so the shift raises the hint
    // by 50.
    root->anchorMin = root->anchorMax = {0.5f, 0.5f};
    root->SetAnchoredPosition(a + shift);
    // Only the horizontal distance sets the arrow's length: points at x = -100 and x = 200 give a
    // width of 300. The second point therefore has to lie to the right of the first on the screen,
    // at about the same height.
    arrow->SetSizeDelta({b.x - a.x, arrow->sizeDelta.y});
}

void FormMain::ShowTutorial(Vector3 from, Vector3 to) {
    // The points stay in the world: while the hint shows, it follows them on the screen as the
    // camera settles over the arena or the window changes its shape (UpdateUI).
    tutorialFrom_ = from;
    tutorialTo_ = to;
    hasTutorialPoints_ = true;
    PlaceTutorial();
    RectTransform* arrow = arrowRTMergeTutorial.Get();
    if (!mergeTutorialRT.Get() || !arrow)
        return;

    // The two loops share their length, ease and restart, so the hand stays at the tip of the
    // filling arrow. With a width of 300 and t at 0.5, half the arrow is filled and the hand is at
    // x = 150.
    arrowFillTween.Kill();
    if (Image* fill = arrowImageMergeTutorial.Get()) {
        // The fill amount has an effect only on an image in filled mode.
        fill->filled = true;
        arrowFillTween =
            TweenManager::Current()
                .FromTo<float>(fill, 0.0f, 1.0f, 2.0f, [fill](float v) { fill->SetFillAmount(v); })
                .SetEase(Ease::OutQuart)
                .SetLoops(-1, LoopType::Restart);
    }
    arrowHandTween.Kill();
    if (RectTransform* hand = handRTMergeTutorial.Get()) {
        const float y = hand->anchoredPosition.y;
        // The width is read on each step because PlaceTutorial can resize the arrow during the
        // loop. The arrow is held weakly since it is not the tween's own target; if it goes, the
        // width counts as 0.
        Weak<RectTransform> along = arrow;
        arrowHandTween = TweenManager::Current()
                             .FromTo<float>(hand, 0.0f, 1.0f, 2.0f,
                                            [hand, along, y](float t) {
                                                const RectTransform* a = along.Get();
                                                const float width = a ? a->sizeDelta.x : 0;
                                                hand->SetAnchoredPosition({t * width, y});
                                            })
                             .SetEase(Ease::OutQuart)
                             .SetLoops(-1, LoopType::Restart);
    }
}

// ---- called by the run, the arena and the level result ---------------------------------------

void FormMain::EnterBattle() {
    SetActive(obj_Battle, true);
    HideNativeAds();
    GameSave* save = DataManager::Record();
    SceneController* sc = SceneController::TryGet();
    // While the tutorial is open, control is blocked on the first level and released on any other.
    // Once the tutorial is done the flag is left as it is.
    if (save && sc && !save->isDoneTutorial)
        sc->isBlockControl = save->allLevelWin == 1;
}

void FormMain::CollectKey() {
    GameSave* save = DataManager::Record();
    if (!save)
        return;
    // The save is updated first because the slots below are drawn from it.
    AddTo(save->keyCollected, 1);
    for (int k = 0; k < 3; ++k) {
        SetActive(obj_Keys[static_cast<std::size_t>(k)], k < save->keyCollected);
        SetActive(obj_EmptyKeys[static_cast<std::size_t>(k)], k >= save->keyCollected);
    }
    if (GameObject* row = collectedKeysTransform.Get()) {
        // An alpha below 1 means the row is still hidden. It is put at the left of the window as
        // it is now, which may differ from the one Show measured, and made opaque before it
        // slides. For a later key the row already rests at 0 and the slide changes nothing.
        if (auto* group = row->GetComponent<CanvasGroup>(); group && group->alpha < 1) {
            Vector3 p = row->transform().localPosition();
            row->transform().SetLocalPosition({KeysHiddenX(), p.y, p.z});
            group->alpha = 1;
        }
        // The curve reaches 1.05 at 60% of the time. Starting from -900, the row is therefore at
        // -900 + 1.05 * 900 = 45 after 0.9 s, a little past its place, and settles back to 0 by
        // 1.5 s.
        TweenManager::Current()
            .MoveLocalX(row->transform(), 0, kKeysSlideSeconds)
            .SetEase(showKeysCurve);
    }
}

void FormMain::Win() {
    StartCoroutine(IEVictory());
}

Routine FormMain::IEVictory() {
    // The music makes room for the victory sound, and track 0 comes back once that sound's length
    // has passed. If the clip is missing, the delay is 0.
    if (SoundObject* music = BackgroundMusic())
        music->Pause();
    SoundManager::Play(SoundEffect::Victory);
    float victoryLength = 0;
    if (SoundManager* sm = SoundManager::TryGet())
        if (SoundObject* fx = sm->Effect(SoundEffect::Victory))
            if (!fx->listDataSound.empty() && fx->listDataSound[0].clip)
                victoryLength = static_cast<float>(fx->listDataSound[0].clip->length());
    // The timer runs beside this coroutine instead of being awaited, so a long clip does not hold
    // up the fireworks or the popup.
    Timer::Schedule(this, victoryLength, [] { PlayMusic(0); });

    co_await WaitForSeconds(time_1stFW);
    MainCamera* cam = MainCamera::main();
    for (std::size_t i = 0; i < fireworks.size() && i < 2; ++i)
        if (ParticleEffect* fx = fireworks[i].Get()) {
            if (cam) {
                const Transform& c = cam->transform();
                // The first firework goes to the left of the camera and the second to the right.
                // Ahead and aside follow the camera's own axes, while the height is added along
                // the world's up.
                const float side = i == 0 ? -kFireworkSide : kFireworkSide;
                fx->transform().SetPosition(c.position() + c.forward() * kFireworkAhead +
                                            c.right() * side + Vector3::Up() * kFireworkUp);
            }
            // Show left the effect inactive, so it has to be activated before it can play.
            fx->gameObject().SetActive(true);
            fx->Play();
        }
    // With the default times the popup opens 0.3 + 2.0 = 2.3 s after Win. It opens even if there
    // are no fireworks or no camera.
    co_await WaitForSeconds(time_Popup);
    if (SceneController* sc = SceneController::TryGet())
        sc->ShowPopupEndLevel(true);
}

void FormMain::UpdateLevelRiseAnimation() {
    GameSave* save = DataManager::Record();
    const bool dot = save && EndLevelReward::HasUnclaimedLevelRise(*save);
    SetActive(obj_DotBtnLevelRise, dot);
    GameObject* button = obj_BtnLevelRise.Get();
    if (dot && button) {
        // The tween is made at the first dot and kept. Later dots resume it, and the branch
        // without a dot rewinds it, which returns the button to its starting size instead of
        // leaving it stopped mid-pulse.
        if (!levelRiseTweener)
            levelRiseTweener = TweenManager::Current()
                                   .Scale(button->transform(), 1.1f, 1.0f)
                                   .SetEase(Ease::Linear)
                                   .SetLoops(-1, LoopType::Yoyo);
        else
            levelRiseTweener.Play();
    } else {
        levelRiseTweener.Rewind();
    }
}

void FormMain::CheckSignDailyMissionAndCollection() {
    GameSave* save = DataManager::Record();
    if (!save)
        return;
    bool missionDone = false;
    // A mission counts down, so 0 or less means finished; one finished mission with its reward
    // unclaimed is enough for the mark.
    for (const SaveMission& m : save->saveMission)
        if (m.progressMission <= 0 && !m.isGotReward)
            missionDone = true;
    SetActive(obj_signDailymission, missionDone);
    // This comes after the mark is set and overrules it: once the reward for completing the
    // missions is claimed, the mark goes and the button is dimmed.
    if (save->isClaimMissionCompleteReward) {
        SetActive(obj_signDailymission, false);
        if (CanvasGroup* g = cg_btnDailyMission.Get())
            g->alpha = 0.5f;
    }

    const GameManager* gm = GameManager::TryGet();
    // The empty list stands in when there is no game manager, so that no statue can raise the
    // mark. It is a named local because the reference below may be bound to it.
    const std::vector<int> none;
    const std::vector<int>& maxBlocks = gm ? gm->maxBlocks : none;
    bool collection = false;
    // With no statue saved yet, the bricks are measured against the first entry. Otherwise statue
    // i is paired with maxBlocks[i] and finished ones are skipped: with limits 50 and 80 and 60
    // bricks, an unfinished first statue raises the mark, but an unfinished second one alone does
    // not.
    if (save->SaveStatues.empty()) {
        collection = !maxBlocks.empty() && save->bricks >= maxBlocks[0];
    } else {
        for (std::size_t i = 0; i < save->SaveStatues.size() && i < maxBlocks.size(); ++i)
            if (!save->SaveStatues[i].isDone && save->bricks >= maxBlocks[i])
                collection = true;
    }
    SetActive(obj_signCollection, collection);
}

// ---- opening checks --------------------------------------------------------------------------

void FormMain::CheckOpenOnLevel() {
    StartCoroutine(IECheckOpenOnLevel(true));
}

Routine FormMain::IECheckOpenOnLevel(bool firstCall) {
    co_await NextFrame();
    co_await WaitForSeconds(kOpeningChecksDelay);
    // A failure is logged and the checks run once more with firstCall false, so a second failure
    // ends them. Each first-time flag changes only after its popup call, so the retry repeats a
    // popup that threw but skips those already marked.
    try {
        GameSave* save = DataManager::Record();
        SceneController* sc = SceneController::TryGet();
        if (!save || !sc)
            co_return;
        sc->ShowPopupOfflineEarning();
        // The player may have opened these already, with their buttons, as the cover lifted:
        // opening one over itself would play its entrance again. Either way it has been seen.
        if (save->isFirstTimeUnlockLevelChallenge && save->allLevelWin > 6) {
            if (!Showing(sc->current_popupDailyChallenge.Get()))
                sc->ShowPopupDailyChallenge();
            save->isFirstTimeUnlockLevelChallenge = false;
        }
        // This flag reads the other way round from the one above: it starts false and turns true
        // once the popup has been seen.
        if (save->level > 5 && !save->isFirstTimeShowPopupBoss) {
            SetActive(obj_ButtonBossFight, true);
            if (!Showing(sc->current_popupBossMode.Get()))
                sc->ShowPopupBossMode();
            save->isFirstTimeShowPopupBoss = true;
        }
        // The editor and the first level are spared the connection notice.
        if (!Application::IsNetworkReachable() && !Application::IsEditor() && save->level > 1)
            sc->ShowPopupNoInternet();
        if (!sc->isLevelBonus && save->allLevelWin > 3 && save->starRate < 0)
            sc->ShowPopupRateGame();
    } catch (const std::exception& e) {
        LogError(std::string("CheckOpenOnLevel: ") + e.what());
        if (firstCall)
            StartCoroutine(IECheckOpenOnLevel(false));
    }
}

void FormMain::CollectAllLocalizeObject() {
    textInPopup = LocalizeObject::CollectUnder(transform());
}

void FormMain::ChangeTextOnPopup() {
    // Only texts found by the last CollectAllLocalizeObject are refilled; widgets added since then
    // need a new collection first.
    LocalizeObject::Refresh(textInPopup);
    StartCoroutine(IEChangeTextOnPopup());
}

Routine FormMain::IEChangeTextOnPopup() {
    // The label's wrap sizes itself to the text: lay it out, hide and show it again so that its
    // group picks up the new width in each language.
    co_await WaitForSeconds(kRelayoutDelay);
    if (RectTransform* r = levelWrapRect.Get())
        LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
    // The label is out of sight for the second wait only, from 0.25 s to 0.5 s of game time after
    // the language change.
    SetActive(levelWrap, false);
    co_await WaitForSeconds(kRelayoutDelay);
    SetActive(levelWrap, true);
    if (RectTransform* r = levelWrapRect.Get())
        LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

// ---- advertisement placement -----------------------------------------------------------------

void FormMain::MoveNativeAds(GameObject* slot, float scale) {
    GameObject* holder = admobNativeAdsHolderMain.Get();
    if (!holder || !slot)
        return;
    // One holder is shared by all the slots and changes parent instead of being rebuilt. Its
    // position is zeroed so that no offset from the last slot remains, a scale of 0 keeps the
    // present size, and being the last sibling draws it over the slot's other children.
    holder->transform().SetParent(&slot->transform(), false);
    holder->transform().SetLocalPosition(Vector3::Zero());
    if (scale > 0)
        holder->transform().SetLocalScale(Vector3::One() * scale);
    holder->transform().SetAsLastSibling();
}

void FormMain::ShowStartNativeAds() {
    MoveNativeAds(admobNativeAdsHolderStart.Get(), 1.0f);
}
void FormMain::ShowBattleNativeAds() {
    MoveNativeAds(admobNativeAdsHolderInBattle.Get(), kNativeBattleScale);
}
void FormMain::HideNativeAds() {
    // Hiding is a move as well: the holder goes under the temporary slot with its size unchanged,
    // ready for the next Show call.
    MoveNativeAds(admobNativeAdsHolderTemp.Get(), 0);
}

void FormMain::ShowFormMainAdsOnStart() {
    ShowStartNativeAds();
    GameSave* save = DataManager::Record();
    // The first level starts without the medium rectangle.
    if (save && save->level > 1)
        ShowMrec();
}

void FormMain::ShowMrec() {
    // Resetting the count gives a repeated call the full time again. The flag is set even without
    // a game manager, so Update still takes the holder away later.
    mrecCountTime = 0;
    isShowMrec = true;
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Bottom);
    SetActive(MrecHolder, true);
}

void FormMain::HideMrec() {
    mrecCountTime = 0;
    // Other code can call this before the time is up, so the flag is cleared here and not in
    // Update, which would otherwise go on counting and hide the rectangle a second time.
    isShowMrec = false;
    if (GameManager* gm = GameManager::TryGet())
        gm->HideMRECsAds();
    SetActive(MrecHolder, false);
}

}  // namespace legion

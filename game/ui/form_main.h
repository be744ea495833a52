// FormMain: the screen of a normal level (also reused by the merge-challenge and boss scenes) —
// the level label, the start button of the run, the arena panel with its buy and fight buttons,
// the row of keys, the lucky-spin face and its timer, the entry buttons of the other modes and
// popups with their attention marks, the first-level tutorials, the victory sequence, and where
// the native ad and the medium rectangle sit on this screen. It holds no game rule of its own
// beyond when each element shows; the rewards are in end_level_reward.h, the shop's prices in
// DataManager.
//
//     FormMain* form = BuildFormMain(*controller, formCanvas);   // form_main_layout.h
//     form->EnterBattle();     // the crowd reached the arena
//     form->CollectKey();      // a key picked up on the road
//     form->Win();             // music, fireworks, then the end-level popup
//
// Every widget reference may be missing (a scene that builds less); each step skips what is not
// there. Times: the IEUpdate tick and the medium-rectangle count are real time; the victory
// delays are game time.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/main_screen.h"
#include "game/services/singleton.h"

namespace legion {

class ArmyShop;
class LocalizeObject;
class ParticleEffect;

class FormMain : public Singleton<FormMain, MainScreen> {
  public:
    // ---- buttons and panels ------------------------------------------------------------------
    Weak<GameObject> obj_btnStart, obj_StartGame, obj_Battle;
    Weak<GameObject> obj_btnDailyChallenge;
    Tween da_btnDailyChallenge;  // its attention pulse
    Weak<GameObject> obj_BtnLevelRise, obj_DotBtnLevelRise;
    Tween levelRiseTweener;  // made on the first dot, then played or rewound
    Weak<GameObject> obj_BtnMoreFun, obj_BuyRangeButton, obj_BuyMeleeButton, obj_FightButton;
    Tween fightButtonPulse;  // the fight button's pulse after the merge tutorial
    Weak<GameObject> obj_ButtonBossFight, obj_NotiBossFight;
    Tween da_btnBossFight;
    Weak<GameObject> obj_btnCollection, obj_signCollection;
    Weak<GameObject> obj_btnDailyMission, obj_signDailymission;
    Weak<CanvasGroup> cg_btnDailyMission;
    Weak<GameObject> obj_BrickCounter;  // hidden when the run starts

    // The shop of the arena panel (its buttons, faces and prices); FormMain's shop operations
    // call it.
    Weak<ArmyShop> armyShop;
    // The level-1 soldier each buy button sells, as its portrait.
    Weak<Image> img_PortraitMelee, img_PortraitRange;

    // ---- lucky spin --------------------------------------------------------------------------
    Weak<GameObject> obj_Spinable, obj_Cooldown;
    Weak<Text> txt_Time;
    Weak<GameObject> spinImageTransform;

    // ---- keys --------------------------------------------------------------------------------
    std::array<Weak<GameObject>, 3> obj_Keys{}, obj_EmptyKeys{};
    Weak<GameObject> collectedKeysTransform;
    AnimationCurve showKeysCurve{{0, 0, 0, 2.5f}, {0.6f, 1.05f, 0, 0}, {1, 1, 0, 0}};

    // ---- tutorials ---------------------------------------------------------------------------
    Weak<GameObject> obj_BuyTutorial, handRTBuyTutorial;
    Weak<GameObject> obj_MergeTutorial;
    Weak<RectTransform> mergeTutorialRT, arrowRTMergeTutorial, handRTMergeTutorial;
    Weak<Image> arrowImageMergeTutorial;
    Weak<GameObject> handTransform;  // the swipe hint of the run
    // Widgets of the top bar besides the counters, the level label and the key row (a mode's
    // title band): the world's labels keep below them too (LateUpdate).
    std::vector<Weak<GameObject>> topBar;
    Tween buyHandTween, swipeHandTween, arrowFillTween, arrowHandTween, spinWheelTween;

    // ---- victory -----------------------------------------------------------------------------
    std::vector<Weak<ParticleEffect>> fireworks;  // the first two fire
    float time_1stFW = 0.3f;                      // seconds of game time from Win to the fireworks
    float time_Popup = 2.0f;  // seconds of game time from the fireworks to the popup

    // ---- level label -------------------------------------------------------------------------
    Weak<Text> txt_Level;
    Weak<GameObject> levelWrap;
    Weak<RectTransform> levelWrapRect;

    // ---- localized texts ---------------------------------------------------------------------
    // Every localized text of the screen (CollectAllLocalizeObject), re-filled after a language
    // change (ChangeTextOnPopup).
    std::vector<Weak<LocalizeObject>> textInPopup;

    // ---- advertisement placement -------------------------------------------------------------
    Weak<GameObject> admobNativeAdsHolderMain;  // taken from the scene controller at start
    Weak<GameObject> admobNativeAdsHolderStart, admobNativeAdsHolderInBattle,
        admobNativeAdsHolderTemp;
    Weak<GameObject> MrecHolder;
    bool isShowMrec = false;
    float mrecCountTime = 0;        // seconds of real time the rectangle has been shown
    float mrecHideCoolDown = 6.0f;  // seconds of real time it stays

    // ---- lifecycle ---------------------------------------------------------------------------
    void Awake() override;  // Show()
    void Start() override;  // the scene-start step
    void Update() override;
    // Tells the world's labels where the top bar ends (MainCamera::topBarShare).
    void LateUpdate() override;

    void Show();
    void UpdateUI();

    // ---- called by other parts ---------------------------------------------------------------
    // (The MainScreen reports of the gameplay layers.)
    void EnterBattle() override;
    void CollectKey() override;
    void Win() override;
    void ShowFormMainAdsOnStart();
    void CheckOpenOnLevel();
    void ChangeTextOnPopup();
    void CollectAllLocalizeObject();
    void CheckSignDailyMissionAndCollection() override;
    void UpdateLevelRiseAnimation();
    // The merge hint from the world point `from` to `to` (cell markers, say).
    void ShowTutorial(Vector3 from, Vector3 to);
    void ShowStartNativeAds();
    void ShowBattleNativeAds() override;
    void HideNativeAds() override;
    void ShowMrec();
    void HideMrec() override;

    // ---- buttons -----------------------------------------------------------------------------
    void Btn_Start();
    void Btn_Fight();
    void Btn_LevelRise();
    void Btn_LuckySpin();
    void Btn_Settings();
    void Btn_Language();
    void Btn_LevelChallenge();
    void Btn_DailyMission();
    void Btn_Collection();
    void Btn_BossMode();
    void Btn_MoreFun();
    void Btn_TxtLevel_Cheat();
    void TestCrash1();
    void TestCrash2();

    // ---- army shop (form_main_shop.cpp: forwarded to ArmyShop) -------------------------------
    void Btn_BuyMelee();
    void Btn_BuyRanger();
    void Btn_ExtraCoin();
    void Btn_AllCharacter();
    void UpdatePriceBuyArmyObject() override;
    void CheckForExtraCoin();

    // The lucky-spin timer: "{minutes:00}:{seconds:00}" of the time left, hours left out (a
    // whole hour and more reads like the minutes past it). Negative reads as 00:00.
    static std::string SpinCooldownText(double secondsLeft);

  private:
    Routine IEUpdate();
    Routine OpenLanguageLater();
    Routine IECheckOpenOnLevel(bool firstCall);
    Routine IEChangeTextOnPopup();
    Routine IEVictory();
    void MoveNativeAds(GameObject* slot, float scale);
    // Anchors the merge hint between the tutorial's two world points as the camera sees them now.
    void PlaceTutorial();

    bool pressedLastFrame_ = false;
    Vector3 tutorialFrom_, tutorialTo_;  // world, the hint's ends
    bool hasTutorialPoints_ = false;
};

}  // namespace legion

// SceneController: the one controller of every scene. It holds the scene's mode flags and its
// canvases, forms and currency counters, fades the black cover around scene changes, blocks
// input for a while, hides the interface for the developer, opens the scene's popups (each made
// from its template on first use, then reused) with the ads that belong to them, and presents
// full-screen ads smoothly: pause, cover, ad, restore. It is the SceneShell the gameplay layers
// below the interface reach (the mode flags live there).
//
//     SceneController* sc = SceneController::ins();
//     sc->BlockInput(1.5f);                  // swallow touches for 1.5 s of game time
//     sc->ShowPopupLose();                   // created under canvasPopup the first time
//     sc->ShowSmoothAds([] { ShowTheAd(); });  // 1.8 s of real time later, behind the cover
#pragma once

#include <functional>

#include "engine/core/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "game/core/scene_shell.h"
#include "game/data/game_save.h"
#include "game/services/services_host.h"
#include "game/services/singleton.h"
#include "game/ui/figure_portrait.h"

namespace legion {

class FormLoading;
class FormMain;
class LevelManager;
class GameManager;
class Gold;
class Brick;
class FlyRewardSpawner;
class PopupBase;
class PopupExample;
class PopupAllCharacter;
class PopupNewCharacter;
class PopupLuckySpin;
class PopupEndLevel;
class PopupLuckyBox;
class PopupSetting;
class PopupLanguage;
class PopupLose;
class PopupExtraCoin;
class PopupCheat;
class PopupNoInternet;
class PopupLevelRise;
class PopupRateGame;
class PopupOfflineEarning;
class PopupDailyChallenge;
class PopupDailyMission;
class PopupRewardCollection;
class PopupClaimBrick;
class PopupPlayVideo;
class PopupBossMode;

class SceneController : public Singleton<SceneController, SceneShell>, public AdsCover {
  public:
    // Seconds per round of a timed input block (game time).
    static constexpr float kBlockRound = 0.5f;

    // Canvases.
    Weak<GameObject> canvasForm, canvasPopup, canvasBlock;
    Weak<CanvasGroup> cgForm, cgPopup, cgBlock, allCanvas;

    // Forms.
    Weak<FormLoading> formLoading;
    Weak<FormMain> formMain;
    Weak<GameObject> formCollection;
    Weak<LevelManager> levelManager;

    // Currency display: the counters, where flying rewards land (reference-screen positions of
    // these rectangles) and the shared fly-in spawners.
    Weak<Gold> gold;
    Weak<RectTransform> goldTransform;
    Weak<FlyRewardSpawner> rewardSpawner;
    Weak<Text> txt_UIMoney;
    Weak<Brick> brick;
    Weak<RectTransform> bricksTransform;
    Weak<Text> txt_UIBrick;
    Weak<FlyRewardSpawner> brickSpawner;

    // Input blocking.
    bool isBlockInput = false;
    float timeBlock = 0;  // seconds left of the timed block
    Weak<GameObject> obj_BlockInput;

    // Fades: the black cover, in seconds of real time.
    Weak<CanvasGroup> img_Black;
    float time_FadeIn = 0.5f;
    float time_FadeOut = 0.4f;

    // Ads presentation.
    Weak<GameObject> obj_WaittingAds, obj_RewardAdsNotAvailable;
    Weak<CanvasGroup> cg_SmoothAds;
    bool needShowMrecAfterComplete = false;
    Weak<GameObject> admobNativeAdsHolderMain;

    // This scene's popups, empty until first use.
    Weak<PopupExample> current_popupExample;
    Weak<PopupAllCharacter> current_popupAllCharacter;
    Weak<PopupNewCharacter> current_popupNewCharacter;
    Weak<PopupLuckySpin> current_popupLuckySpin;
    Weak<PopupEndLevel> current_popupEndLevel;
    Weak<PopupLuckyBox> current_popupLuckyBox;
    Weak<PopupSetting> current_popupSetting;
    Weak<PopupLanguage> current_popupLanguage;
    Weak<PopupLose> current_popupLose;
    Weak<PopupExtraCoin> current_popupExtraCoin;
    Weak<PopupCheat> current_popupCheat;
    Weak<PopupNoInternet> current_popupNoInternet;
    Weak<PopupLevelRise> current_popupLevelRise;
    Weak<PopupRateGame> current_popupRateGame;
    Weak<PopupOfflineEarning> current_popupOfflineEarning;
    Weak<PopupDailyChallenge> current_popupDailyChallenge;
    Weak<PopupDailyMission> current_popupDailyMission;
    Weak<PopupRewardCollection> current_popupRewardCollection;
    Weak<PopupClaimBrick> current_popupClaimBrick;
    Weak<PopupPlayVideo> current_popupPlayVideo;
    Weak<PopupBossMode> current_popupBossMode;

    // The soldier portraits this scene's screens show (the roster, the new-soldier popup, the
    // shop buttons), each made once.
    SoldierPortraits portraits;

    // Fake loading (main scene only): a cover with its bar, shown on every opening but the first.
    Weak<CanvasGroup> fakeLoadScene;
    Weak<Slider> sliderFakeLoading;

    // Developer.
    bool isCheatOn = false;  // show the hide-interface button
    Weak<Button> btn_ToggleUI;
    bool isHideUI = false;

    using Callback = SceneShell::Callback;

    void Awake() override;
    void Start() override;

    // The SceneShell's fade and input block (see scene_shell.h); a timed block counts down
    // `timeBlock`.
    void FadeOut(Callback action = {}) override;
    using SceneShell::BlockInput;
    void BlockInput(bool isBlock) override;
    void BlockInput(float second) override;
    void StartLoadingProcess() override;

    // Developer: hides or shows the whole interface.
    void ToggleUI();

    // The openers, one per popup (see the .cpp for each one's counters and ads).
    void ShowPopupEndLevel(bool isVictory) override;
    void ShowPopupAllCharacter() override;
    void ShowPopupNewCharacter(SoldierType type, int id) override;
    void ShowPopupLuckySpin();
    void ShowPopupLuckyBox();
    void ShowPopupSetting();
    void ShowPopupLanguage();
    void ShowPopupLose() override;
    void ShowPopupExtraCoin();
    void ShowPopupNoInternet();
    void ShowPopupLevelRise();
    void ShowPopupRateGame();
    void ShowPopupCheat();
    // At most once per clock hour, and never in the first two sessions.
    void ShowPopupOfflineEarning();
    void ShowPopupDailyChallenge();
    void ShowPopupDailyMission();
    void ShowPopupRewardCollection(int idStatue);
    void ShowPopupClaimBrick(int id);
    void ShowPopupPlayVideo();
    void ShowPopupBossMode();
    void ShowPopupExample();

    // Around every full-screen ad: pause, hide the small ads, fade the cover in, and call
    // `OnComplete` 1.8 s of real time later. HideSmoothAds drops the cover and restores.
    void ShowSmoothAds(Callback OnComplete, bool needShowMrecAfterComplete = false) override;
    void HideSmoothAds() override;
    void ShowBackAds() override;
    void ShowRewardAdsNotAvailable() override;

    // The counters' side of the SceneShell.
    void ShowGoldBalance(int gold) override;
    void ShowBrickBalance(int bricks) override;
    void StartDecreaseGold() override;
    void FlyGoldIn(int count, Callback done) override;

  private:
    enum class Above { Off, On, Keep };

    Routine CountDownBlock();
    void StartFakeLoading();
    Routine FakeLoadingMrec();
    Routine AfterFakeCover();
    Routine FirstOpening();
    Routine SmoothAds(Callback OnComplete);
    Routine ShowBackAdsLater();
    void OpenMainScreenChecks();
    void SetCountersAbove(Above goldAbove, Above brickAbove);
    void ShowBannerAndMrec();
    // Asks for both once more after kAdsAgainDelay, if `asker` is then still the front popup.
    void ShowBannerAndMrecAgain(Weak<PopupBase> asker);
    bool IsFrontPopup(const PopupBase& popup) const;
    void SetGoldCounterActive(bool active);

    // The common steps of every opener: create on first use, bring to the front, set the
    // counters' sorting, let `before(popup, event)` hand over the opener's arguments (and add
    // them to the `popup` event), Show, report the opening. nullptr when the template is missing.
    template <class P, class Before>
    P* Open(Weak<P>& slot, Prefab GameManager::*popupTemplate, Above goldAbove, Above brickAbove,
            Before before);
    template <class P>
    P* Open(Weak<P>& slot, Prefab GameManager::*popupTemplate, Above goldAbove, Above brickAbove);
};

}  // namespace legion

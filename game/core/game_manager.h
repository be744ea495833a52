// GameManager: the application-wide manager. It runs the start-up sequence (splash, loading
// bar, save record, language, services, first scene), owns the scene-change protocol every
// other part uses, the current language, the authored tables and popup templates, and a thin
// facade over the ad managers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/prefab.h"
#include "engine/platform/application.h"
#include "game/core/scene_kind.h"
#include "game/core/soldier_data.h"
#include "game/data/boss_data.h"
#include "game/data/challenge_levels.h"
#include "game/data/level_data.h"
#include "game/data/mission_data.h"
#include "game/data/statue_data.h"
#include "game/data/video_data.h"
#include "game/localization/language_data_config.h"
#include "engine/ui/ui_event.h"
#include "game/localization/text_source.h"
#include "game/data/spin_data.h"
#include "game/services/max_manager.h"
#include "game/services/services_host.h"
#include "game/services/singleton.h"

namespace legion {

class GameManager : public Singleton<GameManager>, public TextSource, public ServicesHost {
  public:
    using Callback = std::function<void()>;

    int level = -1;           // level forced for the next main-scene load; -1: the record's
    int levelChallenge = -1;  // the same for the merge challenge
    bool isRemoveInterAds = false;
    bool isRemoveBannerAds = false;
    bool isRemoveRewardAds = false;
    bool isRemoveAllAds = false;
    bool isIOS = false;
    bool isFormLoading_ProccessDone = false;
    bool isLoadedFirstOpen = false;
    bool isSkipLoading = false;  // honoured only inside the editor
    Scene currentScene = Scene::Loading;
    SystemLanguage language = SystemLanguage::English;

    // Popup templates, created once per scene by the scene controller.
    Prefab popupExample, popupAllCharacter, popupNewCharacter, popupLuckySpin, popupEndLevel,
        popupLuckyBox, popupSetting, popupLose, popupExtraCoin, popupLevelRise, popupNoInternet,
        popupRateGame, popupCheat, popupOfflineEarning, popupDailyChallenge, popupDailyMission,
        popupRewardCollection, popupClaimBrick, popupPlayVideo, popupBossMode, popupLanguage;

    LanguageDataConfig languageDataConfig;
    std::shared_ptr<const LevelData> levelsData;
    // The merge challenge's puzzles (assets/data/challenge_levels.json) and the bosses of boss
    // mode (assets/data/boss.json); empty tables when a file is broken (logged).
    std::shared_ptr<const LevelChallengeData> levelsChallengeData;
    std::shared_ptr<const BossTable> bossData;
    // The soldier templates by merge level (from assets/data/soldiers.json).
    SoldierData soldiersMeleeData{SoldierType::Melee, {}};
    SoldierData soldiersRangeData{SoldierType::Range, {}};
    // The soldiers' animation controller, for units made outside the catalogue (the bosses).
    std::shared_ptr<const AnimatorController> soldierAnimator;
    MissionData missionsData;
    SpinData spinData;     // the lucky wheel (assets/data/spin.json)
    VideoData videosData;  // the promotional clips (assets/data/videos.json)
    // The statues of the collection scene (assets/data/statues.json); none when it is broken.
    std::shared_ptr<const StatueData> statuesData;
    std::vector<int>
        maxBlocks;         // bricks each statue needs, in row order (assets/data/statues.json)
    bool isCheat = false;  // developer mode: no ads, rewards at once
    bool isHideUI = false;
    Weak<GameObject> obj_SplashScreen;
    bool DoneFirsrLevelLoad = false;

    // Heard after every language change, once the visible texts show the new language; the
    // interface refreshes what it composes itself (the main screen's ChangeTextOnPopup).
    // Listeners are added once per process and must reach their screens through TryGet.
    UiEvent<> onLanguageChanged;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // What the ad services read: the suppression switches.
    AdSuppression AdFlags() const override;

    void ChangeScene(Scene scene);
    void SetFirstLanguage();
    // Makes `newLanguage` current (an offered one; anything else means English), stores its
    // name in the record and saves, re-fills every localized text of the loaded scenes, then
    // tells onLanguageChanged.
    void ChangeLanguage(SystemLanguage newLanguage);
    // The current language's text of `textId` and its title or body font (TextSource).
    TextData& GetTextData(int textId) override;
    const LanguageFont& GetTextFont(bool isTitle) override;

    // The ad facade: every part asks for ads only through these.
    void ShowInterstitial(const std::string& placement = "", Callback OnFinish = {},
                          bool isSkip = false);
    void ShowRewardedAd(const std::string& scene = "", const std::string& button_name = "",
                        Callback OnFinish = {}, Callback OnFail = {});
    void ShowBanner();
    void HideBanner();
    void ShowMRECsAds(MRECPosition position = MRECPosition::Bottom);
    void HideMRECsAds();

  private:
    Routine StartUp();
    // Re-fills every enabled localized text of the loaded scenes in the current language.
    void RefreshLocalizedTexts();
    void BeginLoadingPhase();
};

}  // namespace legion

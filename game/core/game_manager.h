// GameManager: the application-wide manager. It runs the start-up sequence (splash, loading
// bar, save record, language, services, first scene), owns the scene-change protocol every
// other part uses, the current language, the authored tables and popup templates, and a thin
// facade over the ad managers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/platform/application.h"
#include "game/core/scene_kind.h"
#include "game/core/soldier_data.h"
#include "game/data/level_data.h"
#include "game/data/mission_data.h"
#include "game/localization/language_data_config.h"
#include "game/services/max_manager.h"
#include "game/services/singleton.h"

namespace legion {

class GameManager : public Singleton<GameManager> {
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
    // The soldier templates by merge level (from assets/data/soldiers.json).
    SoldierData soldiersMeleeData{SoldierType::Melee, {}};
    SoldierData soldiersRangeData{SoldierType::Range, {}};
    MissionData missionsData;
    std::vector<int> maxBlocks;  // brick thresholds of the statues
    bool isCheat = false;        // developer mode: no ads, rewards at once
    bool isHideUI = false;
    Weak<GameObject> obj_SplashScreen;
    bool DoneFirsrLevelLoad = false;

    void Awake() override;
    void Start() override;

    void ChangeScene(Scene scene);
    void SetFirstLanguage();
    void ChangeLanguage(SystemLanguage newLanguage);
    LocalizedText GetTextData(const std::string& textId) const;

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
    void BeginLoadingPhase();
};

}  // namespace legion

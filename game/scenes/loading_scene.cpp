#include "engine/platform/log.h"
#include "game/core/data_manager.h"
#include "game/core/dont_destroy_object.h"
#include "game/core/form_loading.h"
#include "game/core/game_environment.h"
#include "game/core/game_manager.h"
#include "game/core/pool_soldier.h"
#include "game/core/scene_controller.h"
#include "game/core/sound_manager.h"
#include "game/scenes/scenes.h"
#include "game/scenes/sound_table.h"
#include "game/scenes/widgets.h"
#include "game/services/ads_manager.h"
#include "game/services/firebase_manager.h"
#include "game/services/max_manager.h"
#include "game/services/plugin_manager.h"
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

// The authored tables the game manager holds; a broken file is logged and left empty.
void LoadTables(GameManager& gm) {
    GameEnvironment& env = *GameEnvironment::Current();
    auto levels = LevelData::LoadFolder(env.AssetPath("data/levels"));
    if (levels)
        gm.levelsData = std::make_shared<const LevelData>(std::move(*levels));
    else
        LogError(levels.error);
    auto missions = LoadMissionData(env.AssetPath("data/missions.json"));
    if (missions)
        gm.missionsData = std::move(*missions);
    else
        LogError(missions.error);
}

// The popup templates the scene controllers create their popups from.
void SetPopupTemplates(GameManager& gm) {
    gm.popupExample = PopupExample::Template();
    gm.popupAllCharacter = PopupAllCharacter::Template();
    gm.popupNewCharacter = PopupNewCharacter::Template();
    gm.popupLuckySpin = PopupLuckySpin::Template();
    gm.popupEndLevel = PopupEndLevel::Template();
    gm.popupLuckyBox = PopupLuckyBox::Template();
    gm.popupSetting = PopupSetting::Template();
    gm.popupLose = PopupLose::Template();
    gm.popupExtraCoin = PopupExtraCoin::Template();
    gm.popupLevelRise = PopupLevelRise::Template();
    gm.popupNoInternet = PopupNoInternet::Template();
    gm.popupRateGame = PopupRateGame::Template();
    gm.popupCheat = PopupCheat::Template();
    gm.popupOfflineEarning = PopupOfflineEarning::Template();
    gm.popupDailyChallenge = PopupDailyChallenge::Template();
    gm.popupDailyMission = PopupDailyMission::Template();
    gm.popupRewardCollection = PopupRewardCollection::Template();
    gm.popupClaimBrick = PopupClaimBrick::Template();
    gm.popupPlayVideo = PopupPlayVideo::Template();
    gm.popupBossMode = PopupBossMode::Template();
    gm.popupLanguage = PopupLanguage::Template();
}

}  // namespace

void BuildLoadingScene(SceneGraph&) {
    using namespace widgets;
    // The application-wide managers, kept for the whole process.
    GameObject* managers = GameObject::Create("GameManager");
    managers->AddComponent<DontDestroyObject>();
    auto* gm = managers->AddComponent<GameManager>();
    managers->AddComponent<DataManager>();
    BuildSoundTable(*managers->AddComponent<SoundManager>());
    managers->AddComponent<FirebaseManager>();
    managers->AddComponent<PluginManager>();
    managers->AddComponent<AdsManager>();
    managers->AddComponent<MaxManager>();
    managers->AddComponent<AdMobManager>();
    GameObject::Create("Pool_Soldier")->AddComponent<Pool_Soldier>();
    LoadTables(*gm);
    SetPopupTemplates(*gm);

    SceneController* controller = BuildSceneController("SceneController");
    Transform* form = &controller->canvasForm->transform();

    Image* background = Box("Background", form, Place::Fill(), Color::Hex(0x2d6cdf));
    GameObject* loading = Panel("FormLoading", form, Place::Fill());
    auto* formLoading = loading->AddComponent<FormLoading>();
    Label("Title", &loading->transform(), Place::At({0.5f, 0.62f}, {0, 0}, {900, 220}), "LEGION",
          150, Color::White(), true);
    formLoading->sliderLoading =
        Bar("sliderLoading", &loading->transform(), Place::At({0.5f, 0.2f}, {0, 0}, {760, 44}),
            Color::Hex(0x1b3f86), Color::Hex(0xffc83d));
    Label("Loading", &loading->transform(), Place::At({0.5f, 0.2f}, {0, 70}, {600, 60}),
          "Loading...", 44);
    controller->formLoading = formLoading;

    Image* splash = Box("SplashScreen", &controller->canvasBlock->transform(), Place::Fill(),
                        Color::Hex(0xffb347));
    Label("Studio", &splash->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {900, 200}), "Legion",
          120, Color::White(), true);
    splash->gameObject().SetActive(false);
    gm->obj_SplashScreen = &splash->gameObject();
    (void)background;
}

}  // namespace legion

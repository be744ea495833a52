/*
 * Builds the first scene: it creates the application's managers, reads the game's tables into
 * them, prepares the soldier and popup templates, and puts the loading and splash screens on their
 * canvases. BuildLoadingScene drives the helpers, which share their results through GameManager.
 * The order of the helpers matters: LoadTables fills the level, spin and video tables,
 * LoadSoldiers then checks the levels against the soldier catalogue, and SetPopupTemplates passes
 * the spin and video tables to the popups built from them. A table that fails to load is reported
 * through GameEnvironment, while a language problem is only logged.
 */
#include "engine/animation/animator_controller_json.h"
#include "engine/platform/log.h"
#include "game/core/data_manager.h"
#include "game/core/dont_destroy_object.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/level_validation.h"
#include "game/data/soldier_catalogue.h"
#include "game/localization/language_data_config.h"
#include "game/run/pool_soldier.h"
#include "game/run/soldier_prefab.h"
#include "game/scenes/battle_effects.h"
#include "game/scenes/loading_screens.h"
#include "game/scenes/scenes.h"
#include "game/scenes/sound_table.h"
#include "game/services/ad_mob_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/app_open_ads_manager.h"
#include "game/services/cdpr_ccpa.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_environment.h"
#include "game/services/ggmba_ump.h"
#include "game/services/max_manager.h"
#include "game/services/native_ads_manager.h"
#include "game/services/plugin_manager.h"
#include "game/ui/consent_screens.h"
#include "game/ui/form_loading.h"
#include "game/ui/form_main.h"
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
#include "game/ui/scene_controller.h"
#include "game/ui/sdk_ad_screen.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

// The authored tables the game manager holds. The game cannot be played without them: a broken
// file is reported as broken content, and the program refuses to go on.
void LoadTables(GameManager& gm, DataManager& dm) {
    GameEnvironment& env = GameEnvironment::Current();
    // A loader's result tests false on failure and then carries the error text. On success the
    // table is moved into a shared pointer to const, so holders can share one table without
    // changing it through that pointer. On failure gm.levelsData keeps its old value, which is why
    // LoadSoldiers tests it before use.
    auto levels = LevelData::LoadFolder(env.AssetPath("data/levels"));
    if (levels)
        gm.levelsData = std::make_shared<const LevelData>(std::move(*levels));
    else
        env.ReportBrokenContent(levels.error);
    // The loader works on the config passed to it and returns the problem as text, so an empty
    // string means success.
    std::string languageError =
        LoadLanguageData(env.AssetPath("lang/languages.json"), env.AssetPath("lang/language.csv"),
                         gm.languageDataConfig);
    if (!languageError.empty())
        LogError(languageError);
    // Set after the load, because the loader is given this same config object and could overwrite
    // a value stored earlier.
    gm.languageDataConfig.linkSheetId = env.Setting("languageSheetId");
    auto challenges = LoadLevelChallengeData(env.AssetPath("data/challenge_levels.json"));
    if (challenges)
        gm.levelsChallengeData = std::make_shared<const LevelChallengeData>(std::move(*challenges));
    else
        env.ReportBrokenContent(challenges.error);
    auto bosses = LoadBossTable(env.AssetPath("data/boss.json"));
    if (bosses) {
        // From here on the table has to be read through gm.bossData, since the move leaves the
        // local result without usable contents.
        gm.bossData = std::make_shared<const BossTable>(std::move(*bosses));
        // The boss popup's rewards and portraits, by boss level.
        dm.Rewards.clear();
        // Both lists are cleared so that loading again replaces the entries instead of adding a
        // second set. They run in step with the boss table: index 0 holds the first boss's reward
        // and the portrait name "boss0".
        dm.spritesBoss.clear();
        for (std::size_t i = 0; i < gm.bossData->bosses.size(); ++i) {
            dm.Rewards.push_back(gm.bossData->bosses[i].reward);
            dm.spritesBoss.push_back("boss" + std::to_string(i));
        }
    } else {
        env.ReportBrokenContent(bosses.error);
    }
    auto missions = LoadMissionData(env.AssetPath("data/missions.json"));
    if (missions)
        gm.missionsData = std::move(*missions);
    else
        env.ReportBrokenContent(missions.error);
    auto spin = LoadSpinData(env.AssetPath("data/spin.json"));
    if (spin)
        gm.spinData = std::move(*spin);
    else
        env.ReportBrokenContent(spin.error);
    auto videos = LoadVideoData(env.AssetPath("data/videos.json"));
    if (videos)
        gm.videosData = std::move(*videos);
    else
        env.ReportBrokenContent(videos.error);
    auto statues = LoadStatueData(env.AssetPath("data/statues.json"));
    if (statues) {
        // The limits are copied out, in the order of the definitions, before the statement after
        // the loop moves the table away.
        for (const StatueDefinition& s : statues->statues)
            gm.maxBlocks.push_back(s.maxProgress);
        gm.statuesData = std::make_shared<const StatueData>(std::move(*statues));
    } else {
        env.ReportBrokenContent(statues.error);
    }
    // The developer menu and its shortcuts (no ads, rewards at once) are a build setting.
    gm.isCheat = env.Setting("isCheat") == "true";
}

// How many of a template the soldier pool makes up front: the run's level-1 melee soldiers come
// and go by the dozen, the others are made as the arena needs them.
int PoolSizeInit(SoldierType type, int level) {
    // Only level 1 is made in advance: Melee level 1 gives 40, Range level 1 gives 4, and level 2
    // of either type gives 0. A template with 0 is still registered, because LoadSoldiers adds a
    // pool entry for each prefab whatever its count.
    if (level != 1)
        return 0;
    return type == SoldierType::Melee ? 40 : 4;
}

// The soldier catalogue: GameManager's templates by level, and the soldier pool's templates.
void LoadSoldiers(GameManager& gm, Pool_Soldier& pool) {
    GameEnvironment& env = GameEnvironment::Current();
    // Stays null if the animation file cannot be loaded. The steps below don't test it, so the
    // null would be passed on to GameManager and to both MakeSoldierData calls.
    std::shared_ptr<const AnimatorController> controller;
    if (AnimatorControllerLoad anim =
            LoadAnimatorController(env.AssetPath("data/animations/soldier.json")))
        controller = anim.controller;
    else
        env.ReportBrokenContent(anim.error);
    auto catalogue = LoadSoldierCatalogue(env.AssetPath("data/soldiers.json"));
    // Without a catalogue there is nothing to build templates from, so the function leaves before
    // it touches the animator, the two soldier tables or the pool's list.
    if (!catalogue) {
        env.ReportBrokenContent(catalogue.error);
        return;
    }
    // Every enemy a level sets up must be a soldier the pool can make.
    if (gm.levelsData)
        for (const auto& [number, level] : gm.levelsData->Levels)
            for (const std::string& problem : CheckEnemiesInCatalogue(
                     level, "level_" + std::to_string(number) + ".json", *catalogue))
                env.ReportBrokenContent(problem);
    gm.soldierAnimator = controller;
    // Both tables come from the one catalogue, split by soldier type, and use the same controller.
    gm.soldiersMeleeData = MakeSoldierData(*catalogue, SoldierType::Melee, controller);
    gm.soldiersRangeData = MakeSoldierData(*catalogue, SoldierType::Range, controller);
    // Each level of each type becomes one pool entry: a tag made from type and level, the prefab,
    // and the count to make up front. Melee level 1, for example, is listed under Tag(Melee, 1)
    // with 40.
    for (const SoldierData* data : {&gm.soldiersMeleeData, &gm.soldiersRangeData})
        for (const auto& [level, prefab] : data->lvPrefabs)
            pool.poolsSoldier.push_back(
                {Pool_Soldier::Tag(data->type, level), prefab, PoolSizeInit(data->type, level)});
}

// The popup templates the scene controllers create their popups from.
void SetPopupTemplates(GameManager& gm) {
    gm.popupExample = PopupExample::Template();
    gm.popupAllCharacter = PopupAllCharacter::Template();
    gm.popupNewCharacter = PopupNewCharacter::Template();
    // Takes the loaded wheel table, so a call made before LoadTables would build this popup from
    // whatever spinData held by default.
    gm.popupLuckySpin = PopupLuckySpin::Template(gm.spinData);
    gm.popupEndLevel = PopupEndLevel::Template();
    // Needs only the reward percentages, taken from the same spin table as the wheel.
    gm.popupLuckyBox = PopupLuckyBox::Template(gm.spinData.rewardPercent);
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
    gm.popupPlayVideo = PopupPlayVideo::Template(gm.videosData);
    gm.popupBossMode = PopupBossMode::Template();
    gm.popupLanguage = PopupLanguage::Template();
}

}  // namespace

// Objects come before data and data before screens: the loaders write straight into GameManager,
// DataManager and the soldier pool, so those components must exist before the first table is read.
void BuildLoadingScene(SceneGraph&) {
    using namespace widgets;
    // The application-wide managers, kept for the whole process.
    GameObject* managers = GameObject::Create("GameManager");
    managers->AddComponent<DontDestroyObject>();
    auto* gm = managers->AddComponent<GameManager>();
    auto* dm = managers->AddComponent<DataManager>();
    BuildSoundTable(*managers->AddComponent<SoundManager>());
    managers->AddComponent<FirebaseManager>();
    managers->AddComponent<PluginManager>();
    managers->AddComponent<AdsManager>();
    managers->AddComponent<MaxManager>();
    managers->AddComponent<AdMobManager>();
    managers->AddComponent<AppOpenAdsManager>();
    managers->AddComponent<NativeAdsManager>();
    managers->AddComponent<ggmba_UMP>();
    BuildPrivacyNotice(*managers->AddComponent<CDPR_CCPA>());
    BuildConsentFormScreen();
    BuildSdkAdScreen();
    // The pool sits on an object of its own; LoadSoldiers below gives it its templates.
    auto* pool = GameObject::Create("Pool_Soldier")->AddComponent<Pool_Soldier>();
    BuildBattleEffects();
    LoadTables(*gm, *dm);
    LoadSoldiers(*gm, *pool);
    SetPopupTemplates(*gm);
    // After a language change the main screen re-fills its texts and re-lays its level label.
    gm->onLanguageChanged.AddListener([] {
        // The main screen is looked up when the event fires, not captured here, because this scene
        // does not build it. A null means there is no main screen to refresh.
        if (FormMain* form = FormMain::TryGet())
            form->ChangeTextOnPopup();
    });

    // The controller supplies the canvases, so it has to be built before either screen: the
    // loading form goes under canvasForm, the splash under canvasBlock.
    SceneController* controller = BuildSceneController("SceneController");
    Transform* form = &controller->canvasForm->transform();

    controller->formLoading = BuildLoadingScreen(form);
    // Takes GameManager because the splash object is stored there; it is built hidden.
    BuildSplashScreen(*gm, &controller->canvasBlock->transform());
}

}  // namespace legion

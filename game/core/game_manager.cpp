/*
 * Drives the application from launch to the first scene, then serves scene changes, language and
 * ads. Awake publishes the object as text source and services host, and Start launches the StartUp
 * coroutine, which loads the record, picks the language, opens the loading phase and waits on
 * flags before it calls ChangeScene. The language methods share `language`, which the text lookups
 * read on each call. The ad methods forward to the ad managers, with the show calls cut short
 * while isCheat is set.
 */
#include "game/core/game_manager.h"

#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "game/core/data_manager.h"
#include "game/core/scene_pool.h"
#include "game/core/scene_shell.h"
#include "game/core/sound_manager.h"
#include "game/localization/localize_object.h"
#include "game/services/ad_mob_manager.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_environment.h"
#include "game/services/plugin_manager.h"

namespace legion {

void GameManager::Awake() {
    // A refused registration must leave here, before this object replaces the current text source
    // and services host.
    if (!RegisterOrDestroy())
        return;
    TextSource::SetCurrent(this);
    RegisterServicesHost();
    Log("Awake_GameManager");
    RuntimePlatform p = Application::Platform();
    // Also true on macOS, so it does not by itself mean a phone or tablet.
    isIOS = p == RuntimePlatform::IOS || p == RuntimePlatform::MacOS;
    Application::SetVSyncCount(0);
    Application::SetTargetFrameRate(60);
    if (GameObject* splash = obj_SplashScreen.Get())
        splash->SetActive(true);
}

void GameManager::OnDestroy() {
    // Clears the source only if it is still this object; an instance refused in Awake must not
    // unhook the one in use.
    if (TextSource::Current() == this)
        TextSource::SetCurrent(nullptr);
}

void GameManager::Start() {
    StartCoroutine(StartUp());
}

Routine GameManager::StartUp() {
    Log("Start_GameManager_0");
    DataManager* data = DataManager::ins();
    if (data)
        data->LoadData();
    // Has to follow LoadData, because the choice starts from the language stored in the record.
    SetFirstLanguage();
    if (data)
        data->Load_SaveMission(missionsData);
    co_await WaitForSeconds(0.1f);

    if (PluginManager* plugins = PluginManager::ins())
        plugins->InitAll();
    // The shortcut skips both the splash time and the wait for isFirstOpen_Done. The normal path
    // reaches the loading phase after at least 0.1 + 3.0 + 0.5 = 3.6 seconds of waits.
    bool shortcut = isSkipLoading && Application::IsEditor();
    if (shortcut) {
        if (GameObject* splash = obj_SplashScreen.Get())
            splash->SetActive(false);
        BeginLoadingPhase();
    } else {
        co_await WaitForSeconds(3.0f);
        if (GameObject* splash = obj_SplashScreen.Get())
            splash->SetActive(false);
        co_await WaitForSeconds(0.5f);
        BeginLoadingPhase();
        // The manager is looked up again on every poll, and its absence ends the wait, so start-up
        // cannot hang on a manager that is gone.
        co_await WaitUntil([] {
            PluginManager* plugins = PluginManager::TryGet();
            return !plugins || plugins->isFirstOpen_Done;
        });
    }

    Log("Start_GameManager_2");
    Log("Start_GameManager_3");
    co_await WaitUntil([this] { return isFormLoading_ProccessDone; });
    Log("Start_GameManager_4");
    isLoadedFirstOpen = true;
    if (data)
        data->SaveData();
    co_await WaitForSeconds(0.1f);

    if (FirebaseManager* fm = FirebaseManager::TryGet())
        fm->session_start();
    AppsflyerEventRegister::af_Session_Start();
    // The command line may ask for another first scene (a direct start for tests and demos).
    Scene first = Scene::Main;
    // The name is tried only when one is given. An unknown name, or Loading itself, ends up as
    // Main, so start-up never leads back to the loading scene.
    if (GameEnvironment* env = GameEnvironment::TryCurrent(); env && !env->firstScene().empty())
        if (!SceneFromName(env->firstScene(), first) || first == Scene::Loading)
            first = Scene::Main;
    ChangeScene(first);
}

void GameManager::BeginLoadingPhase() {
    if (SceneShell* controller = SceneShell::ins())
        controller->StartLoadingProcess();
    if (SoundManager* sound = SoundManager::TryGet())
        sound->ReloadMusic();
    if (PluginManager* plugins = PluginManager::TryGet())
        plugins->FirstOpen();
    DataManager* data = DataManager::TryGet();
    // The banner needs more than one win: allLevelWin of 1 loads none, 2 does. A missing record
    // counts as no wins.
    if (!isRemoveBannerAds && data && data->gameSave && data->gameSave->allLevelWin > 1)
        if (MaxManager* max = MaxManager::TryGet())
            max->ReloadBanner();
    Log("Start_GameManager_1");
}

// Pooled objects go back first, except when leaving Loading. currentScene then changes at once, so
// during the fade it already names the target while the old scene is still shown. The load closure
// copies `scene`, since it may run after this call has returned; without a SceneShell it runs
// immediately.
void GameManager::ChangeScene(Scene scene) {
    if (currentScene != Scene::Loading)
        if (ScenePool* pool = ScenePool::TryGet())
            pool->ReturnAll();
    currentScene = scene;
    auto load = [scene] {
        TweenManager::Current().KillAll(false);
        World::Current().LoadSceneAsync(SceneName(scene));
    };
    if (SceneShell* controller = SceneShell::ins())
        controller->FadeOut(load);
    else
        load();
}

// Picks the language without writing it to the record; storing a choice is left to ChangeLanguage.
void GameManager::SetFirstLanguage() {
    DataManager* data = DataManager::TryGet();
    const std::string stored = data && data->gameSave ? data->gameSave->language : "";
    if (stored.empty()) {
        language = languageDataConfig.GetLanguage(Application::GetSystemLanguage());
    } else if (auto parsed = ParseSystemLanguage(stored)) {
        // A language the game no longer offers (an older build's record) reads as English.
        language = languageDataConfig.GetLanguage(*parsed);
    } else {
        // Only ChangeLanguage writes this field; an edited record falls back to the device's.
        LogWarning("Unknown stored language '" + stored + "'");
        language = languageDataConfig.GetLanguage(Application::GetSystemLanguage());
    }
    RefreshLocalizedTexts();  // the first scene was built before the language was known
}

void GameManager::ChangeLanguage(SystemLanguage newLanguage) {
    language = languageDataConfig.GetLanguage(newLanguage);
    if (DataManager* data = DataManager::ins()) {
        // Stores the resolved language, not the requested one: a request for a language not on
        // offer is saved as English.
        data->gameSave->language = SystemLanguageName(language);
        data->SaveData();
    }
    RefreshLocalizedTexts();
    onLanguageChanged.Invoke();
}

void GameManager::RefreshLocalizedTexts() {
    // Texts of inactive objects follow when they are enabled (LocalizeObject::OnEnable).
    if (World* world = World::TryCurrent())
        world->ForEachObject([](GameObject& object) {
            if (!object.activeInHierarchy() || object.destroyRequested())
                return;
            if (auto* localized = object.GetComponent<LocalizeObject>();
                localized && localized->enabled())
                localized->SetLocalizeText();
        });
}

TextData& GameManager::GetTextData(int textId) {
    return languageDataConfig.GetTextData(SystemLanguageName(language), textId);
}

const LanguageFont& GameManager::GetTextFont(bool isTitle) {
    return languageDataConfig.GetTextFont(SystemLanguageName(language), isTitle);
}

// ---- ad facade ------------------------------------------------------------------------------

AdSuppression GameManager::AdFlags() const {
    // The values are positional, so their order must match the AdSuppression declaration. The two
    // cheat switches are passed separately.
    DataManager* data = DataManager::TryGet();
    return {isCheat,           data && data->isCheatOn, isRemoveInterAds,
            isRemoveBannerAds, isRemoveRewardAds,       isRemoveAllAds};
}

void GameManager::ShowInterstitial(const std::string& placement, Callback OnFinish, bool isSkip) {
    if (isCheat) {
        if (OnFinish)
            OnFinish();
        return;
    }
    if (MaxManager* max = MaxManager::ins())
        max->ShowInterstitial(placement, std::move(OnFinish), isSkip, true);
}

void GameManager::ShowRewardedAd(const std::string& scene, const std::string& button_name,
                                 Callback OnFinish, Callback OnFail) {
    // OnFinish runs inside this call, before it returns, and OnFail is not used; callers need
    // their state ready beforehand.
    if (isCheat) {
        if (OnFinish)
            OnFinish();
        return;
    }
    if (MaxManager* max = MaxManager::ins())
        max->ShowRewardedAd(scene, button_name, std::move(OnFinish), std::move(OnFail));
}

void GameManager::ShowBanner() {
    if (isCheat)
        return;
    if (MaxManager* max = MaxManager::ins())
        max->ShowBanner();
}

// Not gated by isCheat, so ads already on screen can still be removed after the switch is turned
// on. It takes down MRECs as well as both managers' banners.
void GameManager::HideBanner() {
    if (AdMobManager* admob = AdMobManager::TryGet())
        admob->DestroyBannerView();
    if (MaxManager* max = MaxManager::ins()) {
        max->HideMRECsAds();
        max->HideBanner();
    }
}

void GameManager::ShowMRECsAds(MRECPosition position) {
    if (isCheat)
        return;
    if (MaxManager* max = MaxManager::ins())
        max->ShowMRECsAds(position);
}

void GameManager::HideMRECsAds() {
    if (MaxManager* max = MaxManager::ins())
        max->HideMRECsAds();
}

}  // namespace legion

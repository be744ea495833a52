// FormMain's buttons: the start of the run, the fight, and the entries of the other screens and
// popups. The army shop's buttons are in form_main_shop.cpp.
#include <stdexcept>

#include "game/arena/arena.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/weak_object.h"
#include "game/run/player.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_environment.h"
#include "game/ui/form_main.h"
#include "game/ui/scene_controller.h"
#include "sdk/analytics_sdk.h"

namespace legion {

namespace {

void PlayMusic(int track) {
    if (SoundManager* sm = SoundManager::TryGet())
        if (SoundObject* music = sm->bgMusic.Get())
            music->PlaySound(track);
}

void Click() {
    SoundManager::Play(SoundEffect::ClickButton);
}

void RecordCrash(const std::string& text) {
    if (GameEnvironment* env = GameEnvironment::TryCurrent())
        env->analytics().crashReporter().RecordException(text);
}

}  // namespace

// ---- buttons ---------------------------------------------------------------------------------

void FormMain::Btn_Start() {
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowBanner();
    // The main screen's medium rectangle belongs to the main screen: it never rides into the
    // run (it may have come up after the press that starts it).
    if (isShowMrec)
        HideMrec();
    if (Player* player = Player::TryGet())
        player->StartRun();
    SetActive(obj_BrickCounter, false);
    SetActive(obj_btnStart, false);
    SetActive(obj_StartGame, false);
    GameSave* save = DataManager::Record();
    PlayMusic(save && save->allLevelWin % 2 == 1 ? 2 : 1);
}

void FormMain::Btn_Fight() {
    Click();
    if (Arena* arena = Arena::TryGet())
        arena->StartBattle();
    PlayMusic(3);
    SetActive(obj_Battle, false);
    ShowBattleNativeAds();
    SoundManager::Play(SoundEffect::Fight);
}

void FormMain::Btn_LevelRise() {
    Click();
    if (SceneController* sc = SceneController::TryGet())
        sc->ShowPopupLevelRise();
}

void FormMain::Btn_LuckySpin() {
    Click();
    if (SceneController* sc = SceneController::TryGet())
        sc->ShowPopupLuckySpin();
}

void FormMain::Btn_Settings() {
    Click();
    if (SceneController* sc = SceneController::TryGet())
        sc->ShowPopupSetting();
}

void FormMain::Btn_Language() {
    Click();
    if (SceneController* sc = SceneController::TryGet())
        sc->ShowPopupLanguage();
}

void FormMain::Btn_LevelChallenge() {
    if (SceneController* sc = SceneController::TryGet())
        sc->ShowPopupDailyChallenge();
}

void FormMain::Btn_DailyMission() {
    if (SceneController* sc = SceneController::TryGet())
        sc->ShowPopupDailyMission();
}

void FormMain::Btn_Collection() {
    if (GameManager* gm = GameManager::TryGet())
        gm->ChangeScene(Scene::Collection);
}

void FormMain::Btn_BossMode() {
    if (SceneController* sc = SceneController::TryGet())
        sc->ShowPopupBossMode();
    if (!IsActiveSelf(obj_NotiBossFight))
        return;
    if (GameSave* save = DataManager::Record())
        save->isCheckUnlockNewLevelBossMode = true;
    da_btnBossFight.Pause();
    if (GameObject* b = obj_ButtonBossFight.Get())
        b->transform().SetLocalScale(Vector3::One());
    SetActive(obj_NotiBossFight, false);
}

void FormMain::Btn_MoreFun() {
    if (SceneController* sc = SceneController::TryGet())
        sc->ShowPopupPlayVideo();
    if (FirebaseManager* fm = FirebaseManager::TryGet())
        fm->button_more_fun_click();
}

void FormMain::Btn_TxtLevel_Cheat() {
    GameManager* gm = GameManager::TryGet();
    if (gm && gm->isCheat)
        if (SceneController* sc = SceneController::TryGet())
            sc->ShowPopupCheat();
}

void FormMain::TestCrash1() {
    // A handler's uncaught error is what the crash service reports; the game itself plays on,
    // as it would after any handler failed, instead of ending the process.
    const std::string message = "Test Crash 1";
    LogError("Uncaught exception: " + message);
    RecordCrash("uncaught: " + message);
}

void FormMain::TestCrash2() {
    try {
        throw std::runtime_error("Test Crash 2");
    } catch (const std::exception& e) {
        RecordCrash(e.what());
    }
}

}  // namespace legion

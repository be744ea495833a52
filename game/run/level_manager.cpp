/*
 * Runs a normal level from its build to its result. Start picks the level number and InitLevel
 * replaces the old level, sets up the arena, places the crowd, reports the start and restarts the
 * play clock. SwitchStateLevel records and announces phase changes, while WIN and LOSE stop the
 * battle's agents, report the result and bring up the matching screen. InitLevel and the result
 * reports share the save's retry counter, so the order in which it is read and raised matters.
 */
#include "game/run/level_manager.h"

#include "engine/platform/log.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/main_screen.h"
#include "game/core/scene_shell.h"
#include "game/data/saturating.h"
#include "game/run/camera_follow.h"
#include "game/run/level_arena.h"
#include "game/run/player.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_environment.h"
#include "game/services/timer.h"

namespace legion {

const char* LevelStateName(LevelState state) {
    switch (state) {
        case LevelState::HomeScreen:
            return "HomeScreen";
        case LevelState::RunMode:
            return "RunMode";
        case LevelState::ArenaMode:
            return "ArenaMode";
        case LevelState::EndLevel:
            return "EndLevel";
    }
    // Reached only by a value outside the enumeration.
    return "RunMode";
}

void LevelManager::Start() {
    // Without the application's managers (a test or bench scene) there is nothing to build.
    GameManager* gm = GameManager::TryGet();
    if (MaxManager::TryGet() && gm) {
        gm->ShowBanner();
        gm->HideMRECsAds();
    }
    SceneShell* controller = SceneShell::TryGet();
    // Boss mode builds no level from this table, though the banner calls above have already been
    // made.
    if (controller && controller->isBossMode)
        return;
    DataManager* data = DataManager::TryGet();
    if (!gm || !data)
        return;
    // A level of -1 in GameManager means that none is forced and the saved one is played.
    InitLevel(gm->level != -1 ? gm->level : data->gameSave->level);
}

void LevelManager::InitLevel(int level) {
    GameManager* gm = GameManager::ins();
    DataManager* data = DataManager::ins();
    if (!gm || !data || !data->gameSave)
        return;
    GameSave& save = *data->gameSave;
    // The old level goes before the new one is looked up, so a failed lookup leaves no level in
    // place.
    if (Level* previous = currentLevel.Get())
        GameObject::Destroy(&previous->gameObject());

    const LevelData* table = gm->levelsData.get();
    const LevelTemplate* chosen = table ? table->Find(level) : nullptr;
    if (!chosen) {
        LogError("Khong co level nay` !, gen level cao nhat");
        int count = table ? table->Count() : 0;
        // Past the end the last eleven levels repeat; a forced level takes the last one.
        int fallback = gm->level == -1 ? count - 10 : count;
        chosen = table ? table->Find(fallback) : nullptr;
        if (!chosen)
            return;  // no usable table: nothing to build (logged when it was loaded)
        // The save takes the fallback number too, and this happens before BuildLevel reads the
        // save for the number shown on billboards.
        save.level = fallback;
    }
    Level* built = BuildLevel(*chosen, map ? &map->transform() : nullptr);
    currentLevel = built;
    // Billboards are built hidden, so skipping this call when ads are removed leaves them all
    // hidden.
    if (!gm->isRemoveAllAds && built)
        built->InitAdverty(GameEnvironment::Current().rng());
    if (built)
        if (LevelArena* arena = built->arena.Get())
            arena->SetupEarlyBattle_NormalMode();
    if (built)
        PrepareCrowd(*chosen);

    if (FirebaseManager* fm = FirebaseManager::TryGet()) {
        fm->Check_Point_Start(save.allLevelWin);
        fm->Level_Start(std::to_string(save.allLevelWin),
                        std::to_string(save.TrackRetryCurrentLevel));
    }
    // Raised only after the start has been reported, so that report carries the number of earlier
    // attempts; Numbers takes 1 off again to report the same figure at the end.
    AddTo(save.TrackRetryCurrentLevel, 1);
    CountTime();
}

void LevelManager::PrepareCrowd(const LevelTemplate& level) {
    Player* crowd = player ? player.Get() : Player::TryGet();
    if (!crowd || level.roads.empty())
        return;
    // The order matters: the crowd is cleared, the player is moved to the road's start and turned
    // along it, the starting soldiers are placed, and only then does the camera snap, since its
    // target comes from where those soldiers stand.
    crowd->ResetCrowd();
    const RoadPiece& first = level.roads.front();
    crowd->transform().SetPosition({first.position.x, 0, first.position.z});
    crowd->transform().SetEulerAngles({0, first.yaw, 0});
    crowd->PlaceStartCrowd(level.startCrowd);
    if (CameraFollow* cam = CameraFollow::TryGet())
        cam->SnapToTarget();
}

void LevelManager::SwitchStateLevel(LevelState state, std::function<void()> OnEnterState) {
    // The state is set before the event and the callback, so both already see the new phase.
    levelState = state;
    GameEnvironment::Current().Emit("state", OrderedJson{{"state", LevelStateName(state)}});
    if (OnEnterState)
        OnEnterState();
}

void LevelManager::CountTime() {
    // Without this stop a second level would leave two counters running, and the time would grow
    // by 2 each second.
    if (timer_count)
        StopCoroutine(timer_count);
    currentTimePlay = 0;
    timer_count = StartCoroutine(CountTimeRoutine());
}

Routine LevelManager::CountTimeRoutine() {
    // Has no end of its own; it runs until CountTime stops it for the next level.
    for (;;) {
        co_await WaitForSeconds(1.0f);
        currentTimePlay += 1;
    }
}

namespace {
struct ResultNumbers {
    int level, retry, time, sessions;
};
ResultNumbers Numbers(const LevelManager& lm) {
    // Needs a DataManager with a loaded save; neither is checked here.
    const GameSave& s = *DataManager::ins()->gameSave;
    return {s.allLevelWin, s.TrackRetryCurrentLevel - 1, lm.currentTimePlay, s.totalSession};
}
}  // namespace

void LevelManager::WIN() {
    // The agents are switched off before anything is reported. Neither WIN nor LOSE changes
    // levelState.
    if (GameObject* agents = agentSystem.Get())
        agents->SetActive(false);
    ResultNumbers n = Numbers(*this);
    if (FirebaseManager* fm = FirebaseManager::TryGet()) {
        auto s = [](int v) { return std::to_string(v); };
        fm->Level_End(s(n.level), s(n.retry), s(n.time), "win");
        fm->Level_Win(s(n.level), s(n.retry), s(n.time));
    }
    AppsflyerEventRegister::af_Level_Achived(n.level, n.retry, n.time, n.sessions);
    if (FirebaseManager* fm = FirebaseManager::TryGet())
        fm->Check_Point_End(n.level);
    if (MainScreen* form = MainScreen::TryGet())
        form->Win();
}

void LevelManager::LOSE() {
    if (GameObject* agents = agentSystem.Get())
        agents->SetActive(false);
    ResultNumbers n = Numbers(*this);
    if (FirebaseManager* fm = FirebaseManager::TryGet()) {
        auto s = [](int v) { return std::to_string(v); };
        fm->Level_End(s(n.level), s(n.retry), s(n.time), "lose");
        fm->Level_Fail(s(n.level), s(n.retry), s(n.time));
    }
    // The popup comes 2 seconds after the loss, and the shell is looked up at that moment rather
    // than now.
    Timer::Schedule(this, 2.0f, [] {
        if (SceneShell* sc = SceneShell::ins())
            sc->ShowPopupEndLevel(false);
    });
}

}  // namespace legion

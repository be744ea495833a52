#include "game/services/plugin_manager.h"

#include "engine/platform/log.h"
#include "game/data/game_save.h"
#include "game/services/ads_manager.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_environment.h"
#include "game/services/timer.h"
#include "sdk/attribution_sdk.h"

namespace legion {

bool PluginManager::RemoteConfigSettled() const {
    FirebaseManager* fm = FirebaseManager::TryGet();
    return isNoWait_RemoteConfig || (fm && fm->is_remote_config_success);
}

void PluginManager::InitAll() {
    Log("PluginManager_InitAll");
    StartCoroutine(InitAllRoutine());
}

Routine PluginManager::InitAllRoutine() {
    if (FirebaseManager* fm = FirebaseManager::TryGet())
        fm->StartCoroutine(fm->InitFirebase());
    co_await WaitForEndOfFrame();
    co_await WaitUntil([this] { return RemoteConfigSettled(); });
    // Consent comes with its own issue; until then ads may be requested at once.
    if (AdsManager* ads = AdsManager::TryGet())
        ads->Init();
    co_await WaitForEndOfFrame();
    co_await WaitForEndOfFrame();
    GameEnvironment::Current().attribution().StartAdRevenue();
}

void PluginManager::FirstOpen() {
    Log("PluginManager_FirstOpen");
    StartCoroutine(FirstOpenRoutine());
}

Routine PluginManager::FirstOpenRoutine() {
    Timer::Schedule(this, 3.0f, [this] { isNoWait_RemoteConfig = true; });
    co_await WaitUntil([this] { return RemoteConfigSettled(); });
    co_await WaitUntil([this] { return RemoteConfigSettled(); });
    Log(fmt::format("AOA_FirstOpen: {} - AOA_SessionStart: {}", AOA_FirstOpen ? "True" : "False",
                    AOA_SessionStart ? "True" : "False"));
    const GameSave* save =
        GameEnvironment::TryCurrent() ? GameEnvironment::Current().record() : nullptr;
    Log("totalSession: " + std::to_string(save ? save->totalSession : 0));
    // The open-app ad itself arrives with the ad services; its 3 s load allowance is kept so
    // that start-up paces the same way.
    if (AOA_FirstOpen || AOA_SessionStart) {
        Timer::Schedule(this, 3.0f, [this] { isSkipAOA = true; });
        co_await WaitUntil([this] { return isSkipAOA; });
        Log("OPEN GAME");
    }
    if (FirebaseManager* fm = FirebaseManager::TryGet())
        fm->StartGame_UserProperty();
    isFirstOpen_Done = true;
}

}  // namespace legion

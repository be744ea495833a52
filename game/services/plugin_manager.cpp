/*
 * Runs start-up as two coroutines that share one gate, RemoteConfigSettled. InitAllRoutine starts
 * Firebase and, past the gate, consent or the ads, the privacy notice's set-up and attribution
 * revenue. FirstOpenRoutine sets the time limit that opens the gate for both, then shows the
 * notice and the open-app ad. Without FirstOpen, InitAll waits until the remote configuration
 * succeeds or isNoWait_RemoteConfig is set elsewhere.
 */
#include "game/services/plugin_manager.h"

#include "engine/platform/log.h"
#include "game/data/game_save.h"
#include "game/services/ad_mob_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/app_open_ads_manager.h"
#include "game/services/cdpr_ccpa.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_environment.h"
#include "game/services/ggmba_ump.h"
#include "game/services/services_host.h"
#include "game/services/timer.h"
#include "sdk/attribution_sdk.h"

namespace legion {

namespace {
constexpr float kWaitSeconds = 3.0f;  // game time: the remote values, the first-open ad
const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}
}  // namespace

void PluginManager::Awake() {
    if (RegisterOrDestroy())
        isCDPR_CCPA = GameEnvironment::Current().FlagSetting("regionalPrivacyNotice", false);
}

bool PluginManager::RemoteConfigSettled() const {
    FirebaseManager* fm = FirebaseManager::TryGet();
    // A missing FirebaseManager counts as not settled, so in that case only isNoWait_RemoteConfig
    // ends the wait.
    return isNoWait_RemoteConfig || (fm && fm->is_remote_config_success);
}

void PluginManager::InitAll() {
    Log("PluginManager_InitAll");
    StartCoroutine(InitAllRoutine());
}

Routine PluginManager::InitAllRoutine() {
    // Started on the Firebase manager and not awaited, so the set-up runs beside this routine and
    // belongs to that component.
    if (FirebaseManager* fm = FirebaseManager::TryGet())
        fm->StartCoroutine(fm->InitFirebase());
    co_await WaitForEndOfFrame();
    co_await WaitUntil([this] { return RemoteConfigSettled(); });
    // With a consent manager present, starting the ads is left to it; they are started directly
    // only when there is none.
    if (ggmba_UMP* ump = ggmba_UMP::TryGet())
        ump->CheckUMP();
    else if (AdsManager* ads = AdsManager::TryGet())
        ads->Init();
    co_await WaitForEndOfFrame();
    if (isCDPR_CCPA)
        if (CDPR_CCPA* notice = CDPR_CCPA::TryGet())
            notice->Init();
    co_await WaitForEndOfFrame();
    GameEnvironment::Current().attribution().StartAdRevenue();
}

void PluginManager::FirstOpen() {
    Log("PluginManager_FirstOpen");
    StartCoroutine(FirstOpenRoutine());
}

Routine PluginManager::FirstOpenRoutine() {
    // Remote values that arrive after 1 second let the routine go on at 1 second; if they would
    // take 5, it goes on at 3 without them.
    Timer::Schedule(this, kWaitSeconds, [this] { isNoWait_RemoteConfig = true; });
    co_await WaitUntil([this] { return RemoteConfigSettled(); });
    if (isCDPR_CCPA)
        if (CDPR_CCPA* notice = CDPR_CCPA::TryGet()) {
            notice->ShowPopup();
            // Only trivially copied captures in a wait: the routine frame keeps the lambda.
            co_await WaitUntil([] {
                // Looked up afresh at every check, because the notice may be destroyed while it is
                // open; its absence ends the wait too. There is no time limit here: the player's
                // answer is awaited.
                CDPR_CCPA* n = CDPR_CCPA::TryGet();
                return !n || n->isComplete;
            });
        }
    co_await WaitUntil([this] { return RemoteConfigSettled(); });
    Log(fmt::format("AOA_FirstOpen: {} - AOA_SessionStart: {}", TrueFalse(AOA_FirstOpen),
                    TrueFalse(AOA_SessionStart)));
    const GameSave* record = GameEnvironment::Current().record();
    Log(fmt::format("totalSession: {}", record ? record->totalSession : 0));
    if (AOA_FirstOpen || AOA_SessionStart) {
        AdsManager* ads = AdsManager::TryGet();
        // Without an AdsManager the app-open ad is chosen. A type other than Inter or AOA shows
        // nothing and falls through to the end.
        const OpenAppAdsType type = ads ? ads->openAppAdsType : OpenAppAdsType::AOA;
        if (type == OpenAppAdsType::Inter) {
            // A new 3 seconds counted from here, so slow remote values and a slow ad together can
            // hold start-up for about 6 seconds, plus the time the notice is open.
            Timer::Schedule(this, kWaitSeconds, [this] { isSkipAOA = true; });
            co_await WaitUntil([this] {
                AdMobManager* admob = AdMobManager::TryGet();
                return isSkipAOA || (admob && admob->interstitialAd != 0);
            });
            Log("OPEN GAME");
            // Also reached after the time limit, when interstitialAd may still be 0.
            if (AdMobManager* admob = AdMobManager::TryGet())
                admob->ShowFirstInterOnOpenApp();
        } else if (type == OpenAppAdsType::AOA) {
            Log("AOA_RemoteConfig TurnOn");
            Timer::Schedule(this, kWaitSeconds, [this] { isSkipAOA = true; });
            co_await WaitUntil([this] {
                AppOpenAdsManager* aoa = AppOpenAdsManager::TryGet();
                return isSkipAOA || (aoa && aoa->appOpenAd != 0);
            });
            Log("AOA_Goi ham show AOA");
            Log("OPEN GAME");
            if (AppOpenAdsManager* aoa = AppOpenAdsManager::TryGet()) {
                // This is the app-open manager's own flag, not the isSkipAOA of this class that
                // the timer above sets.
                aoa->isSkipAOA = false;
                aoa->ShowAppOpenAd();
            }
            Log("SHOW AOA");
        }
    }
    if (FirebaseManager* fm = FirebaseManager::TryGet())
        fm->StartGame_UserProperty();
    // Set on every path through the routine, with or without an ad, because start-up waits for it.
    // The ad calls above are not awaited, so it does not mean that the ad has closed.
    isFirstOpen_Done = true;
}

}  // namespace legion

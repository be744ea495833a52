/*
 * Starts the ad services in a fixed order and later passes app-state changes to the service that
 * the switch-app rule names. Init parses the remote texts, starts MaxManager, then AdMobManager,
 * and last subscribes to state changes. Each notice then goes through OnAppStateChanged, which
 * sends it to MaxManager or AppOpenAdsManager. The remote texts must be set before Init, since its
 * body runs once.
 */
#include "game/services/ads_manager.h"

#include "engine/platform/log.h"
#include "game/services/ad_mob_manager.h"
#include "game/services/app_open_ads_manager.h"
#include "game/services/game_environment.h"
#include "game/services/max_manager.h"

namespace legion {

void AdsManager::LoadConfig() {
    // A value outside the enumeration (a number such as 7) acts like no known type: None, and
    // None means AOA.
    openAppAdsType = OpenAppAdsTypeFromRemote(openAppAdsTypeStr);
    switchAppAdsType = SwitchAppAdsTypeFromRemote(switchAppAdsTypeStr);
    nativeAdsReloadTime =
        NativeAdsReloadTimeFromRemote(nativeAdsReloadTimeStr, nativeAdsReloadTime);
}

void AdsManager::Init() {
    if (initialized_)
        return;
    // Set before the services start, so a nested call to Init returns at once.
    initialized_ = true;
    LoadConfig();
    if (MaxManager* max = MaxManager::TryGet())
        max->Init();
    // The argument depends on the parsed open-app type, which is why LoadConfig has to come first.
    if (AdMobManager* admob = AdMobManager::TryGet())
        admob->Init(openAppAdsType == OpenAppAdsType::Inter);
    RegisterAppStateChange();
}

void AdsManager::RegisterAppStateChange() {
    if (appStateSubscription_ != 0)
        return;
    // The subscription holds a weak reference, so a notice that arrives after this component is
    // gone does nothing.
    Weak<AdsManager> self = this;
    appStateSubscription_ = GameEnvironment::Current().appState().Subscribe([self](AppState state) {
        if (AdsManager* ads = self.Get())
            ads->OnAppStateChanged(state);
    });
}

void AdsManager::OnDestroy() {
    // The environment may already be gone at teardown, hence TryCurrent instead of Current.
    if (appStateSubscription_ != 0)
        if (GameEnvironment* env = GameEnvironment::TryCurrent())
            env->appState().Unsubscribe(appStateSubscription_);
    appStateSubscription_ = 0;
}

void AdsManager::OnAppStateChanged(AppState state) {
    LogWarning(std::string("OnAppStateChanged: ") + AppStateName(state));
    switch (switchAppAdsType) {
        case SwitchAppAdsType::Inter:
        case SwitchAppAdsType::Banner:
        case SwitchAppAdsType::Rewarded:
            if (MaxManager* max = MaxManager::TryGet())
                max->OnAppStateChanged(state, switchAppAdsType);
            break;
        case SwitchAppAdsType::AOA:
            if (AppOpenAdsManager* aoa = AppOpenAdsManager::TryGet())
                aoa->OnAppStateChanged(state);
            break;
        // The field's value before LoadConfig, whose parsers never yield None; no ad is routed.
        case SwitchAppAdsType::None:
            break;
    }
}

}  // namespace legion

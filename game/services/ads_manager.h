// AdsManager: reads the three ad rules of the remote configuration, starts both ad services
// once consent allows ads, and routes the application's background/foreground notices to the
// rule that decides the return-to-app ad.
//
//     ads->openAppAdsTypeStr = "Inter";   // the remote configuration's text
//     ads->Init();                        // once, from the consent step; LoadConfig first
#pragma once

#include <string>

#include "game/services/ads_config.h"
#include "game/services/singleton.h"
#include "sdk/app_state_notifier.h"

namespace legion {

class AdsManager : public Singleton<AdsManager> {
  public:
    std::string openAppAdsTypeStr;
    OpenAppAdsType openAppAdsType = OpenAppAdsType::None;
    std::string switchAppAdsTypeStr;
    SwitchAppAdsType switchAppAdsType = SwitchAppAdsType::None;
    std::string nativeAdsReloadTimeStr;
    float nativeAdsReloadTime = 20;  // seconds between native-ad requests

    void Awake() override { RegisterOrDestroy(); }
    void OnDestroy() override;

    // Empty, unparsable or None types give AOA; an unparsable reload time gives 20 s, an empty
    // one keeps the current value.
    void LoadConfig();
    // Starts the ad services: the rules, the mediation and the ad network, the app-state
    // subscription. At most once per run.
    void Init();
    bool initialized() const { return initialized_; }
    void RegisterAppStateChange();
    void OnAppStateChanged(AppState state);

  private:
    bool initialized_ = false;
    int appStateSubscription_ = 0;
};

}  // namespace legion

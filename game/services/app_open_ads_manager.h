// AppOpenAdsManager: the ad network's app-open ad — loaded once the ad services start, offered
// when the game opens (PluginManager::FirstOpen) and, by the remote rule "AOA_SwitchApps", when
// it returns from the background.
#pragma once

#include <string>

#include "game/services/singleton.h"
#include "sdk/ad_network_sdk.h"
#include "sdk/app_state_notifier.h"

namespace legion {

class AppOpenAdsManager : public Singleton<AppOpenAdsManager> {
  public:
    std::string adUnitId_AOA;
    bool isSkipAOA = false;  // load and report, but do not show
    NetworkAdId appOpenAd = 0;
    int checkedAOAIndex = 0;  // counts loads; reset before each reload

    void Awake() override;

    void LoadAppOpenAd();
    // Shows the loaded ad (unless isSkipAOA) or starts a load; either way the MREC goes and the
    // banner comes back.
    void ShowAppOpenAd();
    void ShowAOA();
    void LoadAOACheckList();
    bool IsAdAvailable() const;
    void OnAppStateChanged(AppState state);

  private:
    void SubscribeEvents();
    bool subscribed_ = false;
};

}  // namespace legion

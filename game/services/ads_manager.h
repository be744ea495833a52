// AdsManager: the ad services' shared settings, filled from the remote configuration.
#pragma once

#include <string>

#include "game/services/singleton.h"

namespace legion {

class AdsManager : public Singleton<AdsManager> {
  public:
    std::string openAppAdsTypeStr = "AOA";
    std::string switchAppAdsTypeStr = "AOA";
    std::string nativeAdsReloadTimeStr = "20";

    void Awake() override { RegisterOrDestroy(); }
    // Starts the ad services once consent allows ads.
    void Init();
    bool initialized() const { return initialized_; }

  private:
    bool initialized_ = false;
};

}  // namespace legion

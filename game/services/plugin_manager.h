// PluginManager: starts the services in order at start-up — analytics and remote configuration,
// then consent (which starts the ads), then the regional privacy check and the attribution
// revenue module — and runs the first-open step (the privacy notice, the open-app ad) that
// start-up waits for.
#pragma once

#include "game/services/singleton.h"

namespace legion {

class PluginManager : public Singleton<PluginManager> {
  public:
    bool isCDPR_CCPA = false;  // run the regional privacy notice (setting "regionalPrivacyNotice")
    bool AOA_FirstOpen = false;
    bool AOA_SessionStart = true;
    bool AOA_SwitchApps = true;
    long long AOA_SwitchApps_Seconds = 15;  // kept; no rule reads it
    bool isNoWait_RemoteConfig = false;     // stop waiting for the remote configuration
    bool isSkipAOA = false;                 // stop waiting for the first-open ad to load
    bool isFirstOpen_Done = false;          // start-up waits for this

    void Awake() override;

    void InitAll();
    void FirstOpen();

  private:
    Routine InitAllRoutine();
    Routine FirstOpenRoutine();
    bool RemoteConfigSettled() const;
};

}  // namespace legion

// PluginManager: starts the services in order at start-up (analytics and remote configuration,
// consent, attribution) and runs the first-open step that start-up waits for.
#pragma once

#include "game/services/singleton.h"

namespace legion {

class PluginManager : public Singleton<PluginManager> {
  public:
    bool isCDPR_CCPA = false;  // run the regional privacy popup
    bool AOA_FirstOpen = false;
    bool AOA_SessionStart = true;
    bool AOA_SwitchApps = true;
    long long AOA_SwitchApps_Seconds = 15;
    bool isNoWait_RemoteConfig = false;  // stop waiting for the remote configuration
    bool isSkipAOA = false;              // stop waiting for the first-open ad to load
    bool isFirstOpen_Done = false;       // start-up waits for this

    void Awake() override { RegisterOrDestroy(); }

    void InitAll();
    void FirstOpen();

  private:
    Routine InitAllRoutine();
    Routine FirstOpenRoutine();
    bool RemoteConfigSettled() const;
};

}  // namespace legion

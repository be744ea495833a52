#include "game/services/ads_manager.h"

#include "engine/platform/log.h"

namespace legion {

void AdsManager::Init() {
    if (initialized_)
        return;
    initialized_ = true;
    Log("AdsManager_Init");
}

}  // namespace legion

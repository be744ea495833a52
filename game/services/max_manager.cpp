#include "game/services/max_manager.h"

#include "engine/platform/log.h"
#include "game/services/firebase_manager.h"

namespace legion {

void MaxManager::ShowInterstitial(const std::string&, Callback OnFinish, bool, bool) {
    if (OnFinish)
        OnFinish();
}

void MaxManager::ShowRewardedAd(const std::string& scene, const std::string& button_name, Callback,
                                Callback OnFail) {
    if (FirebaseManager* fm = FirebaseManager::TryGet())
        fm->Ads_Reward_Click(scene, button_name);
    LogError("Lỗi chưa load đc Video Ads");
    if (OnFail)
        OnFail();
}

void MaxManager::ShowBanner() {
    bannerShown = true;
    currentBanner = BANNER::BANNER_MAX;
}

void MaxManager::HideBanner() {
    bannerShown = false;
}

void MaxManager::ReloadBanner() {}

void MaxManager::ShowMRECsAds(MRECPosition) {
    mrecShown = true;
    currentBanner = BANNER::MREC;
}

void MaxManager::HideMRECsAds() {
    mrecShown = false;
}

void AdMobManager::DestroyBannerView() {}

void AdMobManager::LoadBannerAd() {}

}  // namespace legion

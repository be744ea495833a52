// NativeAdsManager: a second, simpler native-ad loader kept beside AdMobManager. The game sets no
// panel on it and never requests through it; it logs each frame whether a panel has an ad.
#pragma once

#include <string>

#include "game/services/singleton.h"
#include "sdk/ad_network_sdk.h"

namespace legion {

class AdmobNativeAdsHolder;

class NativeAdsManager : public Singleton<NativeAdsManager> {
  public:
    std::string adUnitId;
    NetworkAdId nativeAd = 0;
    bool nativeAdLoaded = false;
    Weak<AdmobNativeAdsHolder> admobNativeAdsHolder;

    void Awake() override;
    void Update() override;

    void RequestNativeAd();
    void LoadNativeAd() {}
};

// AdvertyManager: the in-game ad placements; the level's billboards are switched on by the level
// itself, so this component has nothing to do.
class AdvertyManager : public Component {};

// AdsBlocker: a marker on objects that an ad must not cover.
class AdsBlocker : public Component {};

}  // namespace legion

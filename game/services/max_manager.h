// MaxManager: the mediation ad manager. Until the ad services are built out it refuses every
// full-screen request the way it does when no ad has loaded: an interstitial finishes at once,
// a rewarded request fails. Banner and medium-rectangle requests are remembered.
#pragma once

#include <functional>
#include <string>

#include "game/services/singleton.h"

namespace legion {

enum class MRECPosition { Top = 0, Bottom = 1 };
enum class BANNER { BANNER_NONE = 0, BANNER_ADMOB = 1, BANNER_MAX = 2, MREC = 3 };

class MaxManager : public Singleton<MaxManager> {
  public:
    using Callback = std::function<void()>;

    bool showingAds = false;
    BANNER currentBanner = BANNER::BANNER_NONE;
    bool bannerShown = false;
    bool mrecShown = false;
    bool isMoreFun = false;  // the interstitial asked for follows a promotional video

    void Awake() override { RegisterOrDestroy(); }

    void ShowInterstitial(const std::string& placement, Callback OnFinish, bool isSkip,
                          bool showMrecAfter);
    void ShowRewardedAd(const std::string& scene, const std::string& button_name, Callback OnFinish,
                        Callback OnFail);
    void ShowBanner();
    void HideBanner();
    void ReloadBanner();
    void ShowMRECsAds(MRECPosition position);
    void HideMRECsAds();
};

class AdMobManager : public Singleton<AdMobManager> {
  public:
    bool showingAds = false;
    void Awake() override { RegisterOrDestroy(); }
    void DestroyBannerView();
    void LoadBannerAd();
};

}  // namespace legion

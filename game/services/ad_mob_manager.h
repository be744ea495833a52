// AdMobManager: the ad network's side of the advertising — its banner view (optionally
// collapsible), the backfill interstitial tried along a list of units, the backfill rewarded ad,
// and the native ad refreshed every `AdsManager::nativeAdsReloadTime` seconds of game time and
// put on the registered AdmobNativeAdsHolder. Nothing is requested before Init (consent).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/services/singleton.h"
#include "sdk/ad_network_sdk.h"

namespace legion {

class AdmobNativeAdsHolder;

class AdMobManager : public Singleton<AdMobManager> {
  public:
    using Callback = std::function<void()>;

    std::string collapsBannerAdUnitId, bannerAdUnitId;
    bool isCollapsible = false;
    std::string adInterUnitId;
    std::vector<std::string> adInterUnitIdList;  // tried in order before the default unit
    std::size_t checkedInterIdIndex = 0;
    std::string adInterUnitIdToLoad;
    bool doneShowFirstInter = true;  // false only while the first-open interstitial is up
    std::string adRewardUnitId, adNativeUnitId;
    NetworkAdId bannerView = 0, interstitialAd = 0, rewardedAd = 0;  // 0: none
    bool showingAds = false;
    NetworkAdId nativeAd = 0;
    bool nativeAdLoaded = false;
    Weak<AdmobNativeAdsHolder> admobNativeAdsHolder;
    float nativeAdsCoolDown = 20;  // seconds of game time
    float nativeAdsCoolDownTimer = 0;

    void Awake() override;
    void Update() override;

    void Init(bool showInterOnOpenApp);
    bool initialized() const { return initialized_; }
    void CreateBannerView();
    void DestroyBannerView();
    void LoadBannerAd();
    void LoadInterstitialAd();
    void LoadInterBySelectedId();
    bool IsInterAdAvailable() const;
    // Backfill: shows behind the cover; `onClosed` runs when it closes or fails to open.
    bool ShowInterstitialAd(Callback onClosed = {});
    bool ShowFirstInterOnOpenApp();
    void EndShowAds();
    void LoadRewardedAd();
    // Backfill: needs this network's rewarded ad and its interstitial. The reward calls
    // OnFinish; a close without it calls OnFail, so the request ends in exactly one of them.
    bool ShowRewardedAd(Callback OnFinish, Callback OnFail = {});
    void RequestNativeAd();
    void RequestNativeAdsTimer();
    void ShowNativeAds();

  private:
    static AdNetworkSdk& Sdk();
    void OnInitialized(bool showInterOnOpenApp);
    void SubscribeEvents();
    void SubscribeFullScreen(AdFormat format, const std::string& name);
    void OnFullScreenEnded(bool interstitial);

    bool initialized_ = false;
    Callback onInterClosed_;
    Callback onRewardFinish_, onRewardFail_;
    bool rewardGranted_ = false;
};

}  // namespace legion

// MaxManager: the game's policy over the ad-mediation SDK — interstitials and rewarded videos
// with their load retries, the bottom banner and the medium rectangle ("MREC"), the
// return-to-app interstitial, and the revenue report of every paid impression.
//
//     max->ShowRewardedAd("Main", "x2Coin", [] { GrantReward(); }, [] { NoReward(); });
//     max->ShowInterstitial("Win", {}, false, true);   // through GameManager's facade
//
// Only the last request's callbacks are kept. Every request ends in exactly one of its
// callbacks (a rewarded request's OnFail may be followed by the backfill's OnFinish).
#pragma once

#include <functional>
#include <string>

#include "game/services/ads_manager.h"
#include "game/services/singleton.h"
#include "sdk/ad_types.h"

namespace legion {

class MediationSdk;

enum class MRECPosition { Top = 0, Bottom = 1 };
// Which small ad is current, so that it can be put back after a full-screen ad.
enum class BANNER { BANNER_NONE = 0, BANNER_ADMOB = 1, BANNER_MAX = 2, MREC = 3 };
const char* BannerName(BANNER banner);

class MaxManager : public Singleton<MaxManager> {
  public:
    using Callback = std::function<void()>;

    // Density-independent points of the ad SDKs on the reference screen: 1080 units = 360 dp.
    static constexpr float kReferenceUnitsPerDp = 3.0f;

    Callback OnRewardAds_Finish, OnRewardAds_Fail, OnInter_Finish;
    bool isBannerShowing = false;
    bool recieveReward = false;
    bool showingAds = false;
    bool isIOS = false;
    bool isShowMRECsAds = false;
    bool mrecShown = false;  // the MREC is asked to be on screen (shown and not hidden since)
    bool isBackFill = true;
    bool testBackFill = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool isMoreFun = false;
    bool isChallenge = false;
    BANNER currentBanner = BANNER::BANNER_NONE;
    float timeBeforeSwitchApp = 60;  // seconds of game time before a return may show an ad
    float mrecTopPosition_x = 0, mrecTopPosition_y = 0;  // density-independent points
    float mrecBottomPosition_x = 0, mrecBottomPosition_y = 0;
    std::string rewardPlacement, reward;

    void Awake() override;
    void FixedUpdate() override;

    void Init();
    bool ShowInterstitial(const std::string& placement, Callback OnFinish, bool isSkip,
                          bool showMrecAfter);
    bool ShowRewardedAd(const std::string& scene, const std::string& button_name, Callback OnFinish,
                        Callback OnFail);
    void LoadInterstitial();
    bool IsLoadInterstitial() const;
    void LoadRewardedAd();
    bool isRewardedVideoAvailable() const;
    void ShowBanner();
    void HideBanner();
    void ReloadBanner();
    void ShowMRECsAds(MRECPosition position);
    void ShowMrecBackUp();
    void HideMRECsAds();
    void ShowSwitchAppAds(SwitchAppAdsType type);
    void OnAppStateChanged(AppState state, SwitchAppAdsType type);
    // Opens the consent SDK's privacy-options flow for an existing user (no caller).
    void Test();

    // The unit identifiers of this platform (settings).
    const std::string& interstitialUnit() const { return isIOS ? interIOS_ : inter_; }
    const std::string& rewardedUnit() const { return isIOS ? rewardedIOS_ : rewarded_; }
    const std::string& bannerUnit() const { return isIOS ? bannerIOS_ : banner_; }
    const std::string& mrecUnit() const { return mrec_; }

  private:
    static MediationSdk& Sdk();
    void OnSdkInitialized(bool ok, const std::string& error);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void ScheduleRetry(bool interstitial);
    void ShowInterstitialBehindCover(const std::string& placement);
    void ShowRewardedBehindCover(const std::string& scene, const std::string& button_name);
    bool InterstitialBackFill();
    bool RewardedBackFill(const Callback& OnFinish);
    void ShowMrec(const char* logLine);
    void ReportRevenue(const AdInfo& info, const char* analyticsFormat,
                       const char* attributionFormat);

    // Interstitial and rewarded events of the SDK; the handlers are in max_manager_events.cpp.
    struct FullScreenHandlers;
    void Subscribe(AdFormat format, const FullScreenHandlers& handlers);
    void OnInterstitialLoaded(const AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& unit, const AdError& error);
    void OnInterstitialDisplayFailed(const AdInfo& info, const AdError& error);
    void OnInterstitialHidden(const AdInfo& info);
    void OnInterstitialDisplayed(const AdInfo& info);
    void OnInterstitialClicked(const AdInfo& info);
    void OnInterstitialRevenuePaid(const AdInfo& info);
    void OnRewardedLoaded(const AdInfo& info);
    void OnRewardedLoadFailed(const std::string& unit, const AdError& error);
    void OnRewardedDisplayFailed(const AdInfo& info, const AdError& error);
    void OnRewardedDisplayed(const AdInfo& info);
    void OnRewardedClicked(const AdInfo& info);
    void OnRewardedReceivedReward(const AdInfo& info, const AdReward& reward);
    void OnRewardedHidden(const AdInfo& info);
    void OnRewardedRevenuePaid(const AdInfo& info);

    std::string inter_, rewarded_, banner_, interIOS_, rewardedIOS_, bannerIOS_, mrec_;
    std::string placement_;  // of the interstitial in flight, for the audit
    bool bannerCreated_ = false;
    bool mrecCreated_ = false;
    int retryToken_[2] = {0, 0};  // a newer retry replaces an older one
};

}  // namespace legion

// MediationSdk: the stand-in for the ad-mediation SDK — interstitials, rewarded videos,
// app-open ads, banners and MRECs, with their events and paid impressions.
//
//     MediationSdk mediation(config);
//     mediation.Events(AdFormat::Interstitial).onLoaded = [&](const AdInfo& ad) { ... };
//     mediation.SetUserId(attribution.DeviceId());
//     mediation.Initialize(settings.sdkKey, [&](const MediationConfiguration& c) {
//         mediation.LoadInterstitial(unit);
//     });
//     if (mediation.IsInterstitialReady(unit)) mediation.ShowInterstitial(unit, "Win");
//     mediation.Update(realDelta);   // every frame: every event is delivered from here
//
// Behaviour comes from SdkConfig: a load answers after the format's latency with an ad (by its
// fill rate) or "no fill"; a show fails by the display-failure rate, else the ad is displayed
// (displayed + revenue paid), plays for `fullScreenAdSeconds` and closes (hidden) by itself, by
// the simulated user (early, by `userClosesEarlyRate`) or by CloseAd(). A rewarded ad earns its
// reward only when it plays through before it closes. Events are never delivered inside the
// call that caused them. The SDK key is a setting: it is checked for presence, never kept.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ad_types.h"
#include "sdk/full_screen_ad_player.h"
#include "sdk/sdk_random.h"
#include "sdk/sdk_scheduler.h"

namespace legion {

struct SdkConfig;

struct MediationConfiguration {
    bool initialized = false;
    std::string countryCode;
    std::string error;  // why initialisation failed, when it did
};

// The handlers of one format; unset ones are skipped. Full-screen formats use all but
// onReceivedReward (rewarded only); banners and MRECs use loaded, load failed, displayed,
// clicked and revenue paid — displayed and revenue paid come together, once per creative, when
// it is first on screen (its impression).
struct MediationAdEvents {
    std::function<void(const AdInfo&)> onLoaded;
    std::function<void(const std::string& adUnit, const AdError&)> onLoadFailed;
    std::function<void(const AdInfo&)> onDisplayed;
    std::function<void(const AdInfo&, const AdError&)> onDisplayFailed;
    std::function<void(const AdInfo&)> onClicked;
    std::function<void(const AdInfo&)> onHidden;
    std::function<void(const AdInfo&)> onRevenuePaid;
    std::function<void(const AdInfo&, const AdReward&)> onReceivedReward;
};

class MediationSdk {
  public:
    // `config` must outlive the stand-in.
    explicit MediationSdk(const SdkConfig& config);

    // ----- set-up -----
    void SetUserId(std::string userId) { userId_ = std::move(userId); }
    const std::string& userId() const { return userId_; }
    // Answers `done` after the configured delay; an empty key fails initialisation.
    void Initialize(const std::string& sdkKey,
                    std::function<void(const MediationConfiguration&)> done);
    bool IsInitialized() const { return configuration_.initialized; }
    const MediationConfiguration& configuration() const { return configuration_; }
    double ScreenDensity() const;  // pixels per density-independent point
    // One set per format (Interstitial, Rewarded, AppOpen, Banner, Mrec).
    MediationAdEvents& Events(AdFormat format) { return events_[format]; }

    // Every frame, with the frame's real time in seconds.
    void Update(double realDelta);
    // Another SDK's full-screen ad covers the screen (or no longer does). A banner or MREC
    // under a full-screen ad, whichever SDK shows it, earns no impression until the screen is
    // clear again: it is shown, and paid, only then.
    void SetCovered(bool covered);

    // ----- full-screen ads -----
    // A load while the unit is loading or ready does nothing. Before initialisation it fails.
    void LoadInterstitial(const std::string& adUnit) { Load(AdFormat::Interstitial, adUnit); }
    bool IsInterstitialReady(const std::string& adUnit) const {
        return IsReady(AdFormat::Interstitial, adUnit);
    }
    // Showing an ad that is not ready, or while another is on screen, reports display failed.
    void ShowInterstitial(const std::string& adUnit, const std::string& placement = "") {
        Show(AdFormat::Interstitial, adUnit, placement);
    }
    void LoadRewarded(const std::string& adUnit) { Load(AdFormat::Rewarded, adUnit); }
    bool IsRewardedReady(const std::string& adUnit) const {
        return IsReady(AdFormat::Rewarded, adUnit);
    }
    void ShowRewarded(const std::string& adUnit, const std::string& placement = "") {
        Show(AdFormat::Rewarded, adUnit, placement);
    }
    void LoadAppOpenAd(const std::string& adUnit) { Load(AdFormat::AppOpen, adUnit); }
    bool IsAppOpenAdReady(const std::string& adUnit) const {
        return IsReady(AdFormat::AppOpen, adUnit);
    }
    void ShowAppOpenAd(const std::string& adUnit, const std::string& placement = "") {
        Show(AdFormat::AppOpen, adUnit, placement);
    }

    // The full-screen ad on screen, or none.
    const FullScreenAdView* ShowingAd() const;
    // The player's click on the close button; false when there is no ad or no button yet.
    bool CloseAd();
    // The player's click on the ad itself.
    void ClickAd();

    // ----- banners (320 × 50) and MRECs (300 × 250) -----
    // Creating starts loading at once (before initialisation it fails); a shown ad takes a new
    // creative every `bannerRefreshSeconds`, and one that has none retries at that period.
    // Creating a unit that exists only moves it.
    void CreateBanner(const std::string& adUnit, AdViewPosition position);
    void SetBannerBackgroundColor(const std::string& adUnit, Color color);
    void ShowBanner(const std::string& adUnit) { SetShown(adUnit, true); }
    void HideBanner(const std::string& adUnit) { SetShown(adUnit, false); }
    void DestroyBanner(const std::string& adUnit) { Destroy(adUnit); }
    void CreateMrec(const std::string& adUnit, AdViewPosition position);
    void CreateMrec(const std::string& adUnit, float xDp, float yDp);
    void UpdateMrecPosition(const std::string& adUnit, AdViewPosition position);
    void UpdateMrecPosition(const std::string& adUnit, float xDp, float yDp);
    void ShowMrec(const std::string& adUnit) { SetShown(adUnit, true); }
    void HideMrec(const std::string& adUnit) { SetShown(adUnit, false); }
    void DestroyMrec(const std::string& adUnit) { Destroy(adUnit); }
    void ClickSmallAd(const std::string& adUnit);
    // Every created banner and MREC, in creation order, for drawing.
    const std::vector<SmallAdView>& SmallAds() const { return smallAds_; }

  private:
    enum class SlotState { Empty, Loading, Ready };
    struct SmallAdState {
        bool loading = false;
        bool impressionPaid = false;
        double timer = 0;  // toward the next refresh or retry
        unsigned loadToken = 0;
    };
    using SlotKey = std::pair<AdFormat, std::string>;

    void Load(AdFormat format, const std::string& adUnit);
    bool IsReady(AdFormat format, const std::string& adUnit) const;
    void Show(AdFormat format, const std::string& adUnit, const std::string& placement);
    AdInfo Info(AdFormat format, const std::string& adUnit, const std::string& placement) const;
    void FailDisplay(AdInfo info, int code, const char* message);
    void UpdateFullScreen(double realDelta);

    void CreateSmallAd(AdFormat format, const std::string& adUnit, AdViewPosition position,
                       float xDp, float yDp);
    SmallAdView* FindSmallAd(const std::string& adUnit);
    void LoadSmallAd(const std::string& adUnit);
    void PayImpressionIfVisible(const std::string& adUnit);
    void SetShown(const std::string& adUnit, bool shown);
    void Destroy(const std::string& adUnit);
    void UpdateSmallAds(double realDelta);
    bool Covered() const { return covered_ || player_.showing(); }
    void PayUncoveredSmallAds();

    const SdkConfig& config_;
    SdkScheduler scheduler_;
    SdkRandom rng_;
    MediationConfiguration configuration_;
    std::string userId_;
    std::map<AdFormat, MediationAdEvents> events_;
    std::map<SlotKey, SlotState> slots_;
    FullScreenAdPlayer player_;
    bool covered_ = false;  // a full-screen ad is on screen, as the game last said
    AdInfo showingInfo_;
    std::vector<SmallAdView> smallAds_;
    std::map<std::string, SmallAdState> smallAdStates_;
    unsigned nextLoadToken_ = 1;
};

}  // namespace legion

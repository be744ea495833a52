// AdNetworkSdk: the stand-in for the ad network used as backfill — banner views, interstitial,
// rewarded, native and app-open ads, with their events and paid impressions.
//
//     AdNetworkSdk network(config);
//     network.Events(AdFormat::Interstitial).onClosed = [&](NetworkAdId id) { ... };
//     network.Initialize([&] { network.LoadInterstitial(unit, [&](const NetworkLoadResult& r) {
//         if (r.ok()) interstitial = r.id; else LogError(r.error.message);
//     }); });
//     if (network.CanShowAd(interstitial)) network.Show(interstitial);
//     network.Destroy(interstitial);   // the game lets go of an ad it no longer wants
//     network.Update(realDelta);       // every frame: every answer is delivered from here
//
// Loaded ads are owned by the stand-in and named by a NetworkAdId (0 is none); an unknown or
// destroyed id is simply refused, so no handle can dangle. Each full-screen ad shows once. Fill,
// latency, display failure and the simulated user come from SdkConfig as for the mediation
// stand-in; an app-open ad can no longer be shown `appOpenExpirySeconds` after it loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/ad_types.h"
#include "sdk/full_screen_ad_player.h"
#include "sdk/sdk_random.h"
#include "sdk/sdk_scheduler.h"

namespace legion {

struct SdkConfig;

using NetworkAdId = std::uint32_t;

// A paid impression in the network's units: micro-units of `currencyCode`.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

struct NetworkLoadResult {
    NetworkAdId id = 0;        // the loaded ad, or 0
    AdError error;             // why not, when id is 0
    std::string responseInfo;  // the network's description of the fill
    bool ok() const { return id != 0; }
};
using NetworkLoadCallback = std::function<void(const NetworkLoadResult&)>;

// The handlers of one format; the id tells which ad. Banner views also use onBannerLoaded and
// onBannerLoadFailed; native ads use paid, impression and clicked.
struct NetworkAdEvents {
    std::function<void(NetworkAdId, const AdValue&)> onPaid;
    std::function<void(NetworkAdId)> onImpression;
    std::function<void(NetworkAdId)> onClicked;
    std::function<void(NetworkAdId)> onOpened;
    std::function<void(NetworkAdId)> onClosed;
    std::function<void(NetworkAdId, const AdError&)> onFailedToOpen;
    std::function<void(NetworkAdId, const std::string& response, bool collapsible)> onBannerLoaded;
    std::function<void(NetworkAdId, const AdError&)> onBannerLoadFailed;
};

class AdNetworkSdk {
  public:
    // `config` must outlive the stand-in.
    explicit AdNetworkSdk(const SdkConfig& config);

    // Answers `done` after the configured delay. Loads work before it has answered.
    void Initialize(std::function<void()> done);
    bool IsInitialized() const { return initialized_; }
    // One set per format (Interstitial, Rewarded, AppOpen, Banner, Native).
    NetworkAdEvents& Events(AdFormat format) { return events_[format]; }

    // Every frame, with the frame's real time in seconds.
    void Update(double realDelta);
    // Another SDK's full-screen ad covers the screen (or no longer does). A banner or MREC
    // under a full-screen ad, whichever SDK shows it, earns no impression until the screen is
    // clear again: it is shown, and paid, only then.
    void SetCovered(bool covered);

    // ----- full-screen ads -----
    void LoadInterstitial(const std::string& adUnit, NetworkLoadCallback done);
    void LoadRewarded(const std::string& adUnit, NetworkLoadCallback done);
    void LoadAppOpen(const std::string& adUnit, NetworkLoadCallback done);
    // Loaded, not shown yet, not expired, and no other full-screen ad of this network is up.
    bool CanShowAd(NetworkAdId id) const;
    // Starts showing (opened, impression, paid follow) and returns true; otherwise reports
    // failed-to-open and returns false. A display failure may still follow a true.
    bool Show(NetworkAdId id);
    // The same for a rewarded ad; `onReward` is called when it plays through before closing.
    bool ShowRewarded(NetworkAdId id, std::function<void(const AdReward&)> onReward);
    // Forgets the ad (a banner view leaves the screen). Unknown ids are ignored.
    void Destroy(NetworkAdId id);

    const FullScreenAdView* ShowingAd() const;
    NetworkAdId showingAdId() const { return player_.showing() ? showingId_ : 0; }
    bool CloseAd();  // the player's click on the close button
    void ClickAd();  // the player's click on the ad

    // ----- banner views (320 × 50; shown by default, visible once loaded) -----
    NetworkAdId CreateBannerView(const std::string& adUnit, AdViewPosition position);
    // `extras` of the request; "collapsible" (e.g. "bottom") asks for a collapsible banner.
    void LoadBanner(NetworkAdId id, const std::map<std::string, std::string>& extras = {});
    void ShowBannerView(NetworkAdId id);
    void HideBannerView(NetworkAdId id);
    void ClickBannerView(NetworkAdId id);
    // Every banner view, in creation order, for drawing.
    const std::vector<SmallAdView>& SmallAds() const { return bannerViews_; }

    // ----- native ads -----
    void LoadNativeAd(const std::string& adUnit, NetworkLoadCallback done);
    // The loaded ad's assets, or none for an unknown id.
    const NativeAdContent* NativeAd(NetworkAdId id) const;
    // The game has put the ad's views on screen: impression and paid, once per ad.
    void RecordNativeImpression(NetworkAdId id);
    void ClickNativeAd(NetworkAdId id);

  private:
    struct Ad {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnit;
        double loadedAt = 0;
        bool used = false;            // shown, or (native) impression recorded
        unsigned loadToken = 0;       // banner views: the load whose answer counts
        bool impressionPaid = false;  // banner views: the current creative's impression
        NativeAdContent native;
    };

    void LoadFullScreen(AdFormat format, const std::string& adUnit, NetworkLoadCallback done);
    bool StartShow(NetworkAdId id, std::function<void(const AdReward&)> onReward);
    void FailToOpen(AdFormat format, NetworkAdId id, int code, const char* message);
    AdValue PaidValue(AdFormat format) const;
    std::string Response(const std::string& adUnit) const;
    SmallAdView* FindBanner(NetworkAdId id);
    void PayBannerIfVisible(NetworkAdId id);
    bool Covered() const { return covered_ || player_.showing(); }
    void PayUncoveredBanners();
    void UpdateFullScreen(double realDelta);

    const SdkConfig& config_;
    SdkScheduler scheduler_;
    SdkRandom rng_;
    bool initialized_ = false;
    std::map<AdFormat, NetworkAdEvents> events_;
    std::map<NetworkAdId, Ad> ads_;
    NetworkAdId nextId_ = 1;
    FullScreenAdPlayer player_;
    bool covered_ = false;  // a full-screen ad is on screen, as the game last said
    NetworkAdId showingId_ = 0;
    std::function<void(const AdReward&)> onReward_;
    std::vector<SmallAdView> bannerViews_;
    std::vector<NetworkAdId> bannerIds_;  // parallel to bannerViews_
    unsigned nextLoadToken_ = 1;
    std::size_t nextNative_ = 0;
};

}  // namespace legion

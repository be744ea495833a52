/*
 * Simulates an ad network inside the process: loads, shows, payments and clicks play out on a
 * scheduler that Update drives, with outcomes drawn from a seeded generator. A load settles its
 * result at the request and delivers it after a delay; a filled one is stored under a new id,
 * which later calls use. One player runs the full-screen ads, one at a time, while each banner
 * also has a view in a list parallel to the banner ids. Events are mostly handed to the scheduler
 * with a delay of 0, carrying copies of the id and values they need.
 */
#include "sdk/ad_network_sdk.h"

#include <cmath>

#include "sdk/call_handler.h"
#include "sdk/sdk_config.h"

namespace legion {

namespace {

constexpr int kNoFillCode = 3;        // the network's own code for "no ad to show"
constexpr int kNetworkErrorCode = 2;  // and for "no connection"
constexpr double kTimeSlack = 1e-9;   // see SdkScheduler

// Why a load came back empty: no connection at the request, else no fill.
AdError NoFill(bool networkDown) {
    return networkDown ? AdError{kNetworkErrorCode, "Network error."}
                       : AdError{kNoFillCode, "No fill."};
}

bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded ||
           format == AdFormat::AppOpen;
}

// House creatives served when the configuration names none.
const std::vector<NativeAdContent>& BuiltInNativeAds() {
    static const std::vector<NativeAdContent> ads = {
        {"Puzzle Garden", "Relaxing puzzles, a new garden every day.", "Install",
         "Green Leaf Studio", true, true},
        {"Tiny Chef", "Cook, serve and grow your own street kitchen.", "Play now", "Pan & Pot",
         true, true},
        {"Rally Kings", "Drift through a hundred tracks with your friends.", "Install",
         "Dust Trail Games", true, true},
    };
    return ads;
}

}  // namespace

AdNetworkSdk::AdNetworkSdk(const SdkConfig& config)
    : config_(config), rng_(config.seed, SdkRandom::kAdNetworkStream) {}

void AdNetworkSdk::Initialize(std::function<void()> done) {
    scheduler_.After(config_.adInitSeconds, [this, done] {
        // Set before the callback, so code run from there already finds the network initialized.
        initialized_ = true;
        CallHandler(done);
    });
}

// Scheduled callbacks run first, so an ad that one of them shows is advanced by this same step.
// Banners come last and are judged on the state the other two leave behind.
void AdNetworkSdk::Update(double realDelta) {
    scheduler_.Advance(realDelta);
    UpdateFullScreen(realDelta);
    PayUncoveredBanners();
}

void AdNetworkSdk::SetCovered(bool covered) {
    covered_ = covered;
    PayUncoveredBanners();
}

// A banner shown while the screen was covered earns its impression once it is not.
void AdNetworkSdk::PayUncoveredBanners() {
    if (Covered())
        return;
    // This can run every update, since impressionPaid lets each filled load pay only once.
    for (NetworkAdId id : bannerIds_)
        PayBannerIfVisible(id);
}

// The value is in millionths of a dollar: 0.012 USD becomes 12000. Rounding matters because the
// product can land just below the whole number, which a plain cast would cut down by one.
AdValue AdNetworkSdk::PaidValue(AdFormat format) const {
    return {std::llround(config_.Format(format).revenueUsd * 1e6), "USD"};
}

std::string AdNetworkSdk::Response(const std::string& adUnit) const {
    return "filled by " + config_.networkName + " for unit " + adUnit;
}

// ----- full-screen ads -----

void AdNetworkSdk::LoadInterstitial(const std::string& adUnit, NetworkLoadCallback done) {
    LoadFullScreen(AdFormat::Interstitial, adUnit, std::move(done));
}

void AdNetworkSdk::LoadRewarded(const std::string& adUnit, NetworkLoadCallback done) {
    LoadFullScreen(AdFormat::Rewarded, adUnit, std::move(done));
}

void AdNetworkSdk::LoadAppOpen(const std::string& adUnit, NetworkLoadCallback done) {
    LoadFullScreen(AdFormat::AppOpen, adUnit, std::move(done));
}

void AdNetworkSdk::LoadFullScreen(AdFormat format, const std::string& adUnit,
                                  NetworkLoadCallback done) {
    const AdFormatSettings& settings = config_.Format(format);
    const bool down = config_.NetworkDown();
    // Connection and fill are both settled at the request, so a connection that returns during the
    // latency does not rescue the load. Chance stands first so that && cannot skip it: the
    // generator is asked whether or not the network is down.
    const bool filled = rng_.Chance(settings.fillRate) && !down;
    scheduler_.After(settings.loadLatencySeconds, [this, format, adUnit, filled, down, done] {
        NetworkLoadResult result;
        if (filled) {
            result.id = nextId_++;
            Ad& ad = ads_[result.id];
            ad.format = format;
            ad.adUnit = adUnit;
            // Age counts from delivery, not from the request.
            ad.loadedAt = scheduler_.now();
            result.responseInfo = Response(adUnit);
        } else {
            result.error = NoFill(down);
        }
        CallHandler(done, result);
    });
}

bool AdNetworkSdk::CanShowAd(NetworkAdId id) const {
    auto it = ads_.find(id);
    // A shown ad stays in the map, marked used, until Destroy, so a second attempt can be told
    // apart from an unknown id.
    if (it == ads_.end() || !IsFullScreen(it->second.format) || it->second.used)
        return false;
    // Only app open ads expire. With a limit of 10 seconds, one loaded at 5 is refused from 15 on;
    // the slack makes an age that rounding left a hair under 10 count as 10.
    if (it->second.format == AdFormat::AppOpen &&
        scheduler_.now() - it->second.loadedAt + kTimeSlack >= config_.appOpenExpirySeconds)
        return false;
    return !player_.showing();
}

bool AdNetworkSdk::Show(NetworkAdId id) {
    // A rewarded ad shown this way plays normally but has no reward callback to run.
    return StartShow(id, nullptr);
}

bool AdNetworkSdk::ShowRewarded(NetworkAdId id, std::function<void(const AdReward&)> onReward) {
    return StartShow(id, std::move(onReward));
}

// The error is built now and the format passed by value, so the event does not depend on the ad
// still being stored when it fires.
void AdNetworkSdk::FailToOpen(AdFormat format, NetworkAdId id, int code, const char* message) {
    scheduler_.After(0, [this, format, id, error = AdError{code, message}] {
        CallHandler(events_[format].onFailedToOpen, id, error);
    });
}

// True means the show was accepted, not that the ad appeared. An unknown id or another kind of ad
// returns false with no event, a refused ad returns false and raises onFailedToOpen, and an ad
// that fails to present returns true and raises it too.
bool AdNetworkSdk::StartShow(NetworkAdId id, std::function<void(const AdReward&)> onReward) {
    auto it = ads_.find(id);
    if (it == ads_.end() || !IsFullScreen(it->second.format))
        return false;
    Ad& ad = it->second;
    if (!CanShowAd(id)) {
        // Finds out which of CanShowAd's checks failed. An ad already on screen is reported first,
        // even if this one is also used; once both are ruled out, only expiry is left.
        if (player_.showing())
            FailToOpen(ad.format, id, ad_error::kAnotherAdShowing, "Another ad is showing.");
        else if (ad.used)
            FailToOpen(ad.format, id, ad_error::kNotReady, "The ad has already been shown.");
        else
            FailToOpen(ad.format, id, ad_error::kExpired, "The ad has expired.");
        return false;
    }

    // Marked before the failure roll, so an ad that fails to present is spent as well and a new
    // one must be loaded.
    ad.used = true;
    const bool fails = rng_.Chance(config_.Format(ad.format).displayFailureRate);
    // Rolled before the failure branch, so each accepted show asks the generator the same two
    // questions.
    const bool closesEarly = rng_.Chance(config_.userClosesEarlyRate);
    if (fails) {
        FailToOpen(ad.format, id, ad_error::kDisplayFailed, "The ad failed to present.");
        return true;
    }

    FullScreenAdView view;
    view.format = ad.format;
    view.adUnit = ad.adUnit;
    view.networkName = config_.networkName;
    player_.Start(std::move(view), FullScreenAdPlayer::TimingFor(config_, closesEarly));
    showingId_ = id;
    // Any other format drops the callback, so an interstitial passed to ShowRewarded never pays a
    // reward.
    onReward_ = ad.format == AdFormat::Rewarded ? std::move(onReward) : nullptr;

    // One scheduled step keeps the order fixed: opened, impression, paid.
    scheduler_.After(0, [this, format = ad.format, id, value = PaidValue(ad.format)] {
        CallHandler(events_[format].onOpened, id);
        CallHandler(events_[format].onImpression, id);
        CallHandler(events_[format].onPaid, id, value);
    });
    return true;
}

void AdNetworkSdk::UpdateFullScreen(double realDelta) {
    if (!player_.showing())
        return;
    const FullScreenAdPlayer::Progress progress = player_.Advance(realDelta);
    // Read before the reward callback, which may start another show and change showingId_; the
    // closed event must still name this ad.
    const NetworkAdId id = showingId_;
    const AdFormat format = player_.view().format;
    if (progress.playedThrough && onReward_) {
        // Moved out and cleared before the call, so the reward is paid once even if the callback
        // comes back into this class. A moved-from std::function is not guaranteed to be empty,
        // hence the explicit null.
        auto reward = std::move(onReward_);
        onReward_ = nullptr;
        reward(AdReward{});
    }
    // When one step reports both the end and the close, the reward has already been given by this
    // point.
    if (progress.closed) {
        onReward_ = nullptr;
        CallHandler(events_[format].onClosed, id);
    }
}

const FullScreenAdView* AdNetworkSdk::ShowingAd() const {
    return player_.showing() ? &player_.view() : nullptr;
}

bool AdNetworkSdk::CloseAd() {
    // The player decides whether closing is allowed; on a refusal the ad and its pending reward
    // stay as they were.
    if (!player_.Close())
        return false;
    onReward_ = nullptr;  // closed before the end: no reward
    scheduler_.After(0, [this, id = showingId_, format = player_.view().format] {
        CallHandler(events_[format].onClosed, id);
    });
    return true;
}

void AdNetworkSdk::ClickAd() {
    if (!player_.showing())
        return;
    scheduler_.After(0, [this, id = showingId_, format = player_.view().format] {
        CallHandler(events_[format].onClicked, id);
    });
}

// Does not stop a full-screen ad on show, because the player works from its own view and not from
// this entry.
void AdNetworkSdk::Destroy(NetworkAdId id) {
    ads_.erase(id);
    for (std::size_t i = 0; i < bannerIds_.size(); ++i) {
        if (bannerIds_[i] != id)
            continue;
        // Ids and views are matched by index, so both lists must lose the same position.
        bannerIds_.erase(bannerIds_.begin() + static_cast<std::ptrdiff_t>(i));
        bannerViews_.erase(bannerViews_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
}

// ----- banner views -----

SmallAdView* AdNetworkSdk::FindBanner(NetworkAdId id) {
    // The pointer leads into bannerViews_; use it before a banner is created or destroyed, as
    // either may move the views.
    for (std::size_t i = 0; i < bannerIds_.size(); ++i)
        if (bannerIds_[i] == id)
            return &bannerViews_[i];
    return nullptr;
}

NetworkAdId AdNetworkSdk::CreateBannerView(const std::string& adUnit, AdViewPosition position) {
    const NetworkAdId id = nextId_++;
    Ad& ad = ads_[id];
    ad.format = AdFormat::Banner;
    ad.adUnit = adUnit;
    SmallAdView& view = bannerViews_.emplace_back();
    view.adUnit = adUnit;
    view.format = AdFormat::Banner;
    view.position = position;
    // Shown from the start, so a filled load can appear without a call to ShowBannerView.
    view.shown = true;
    bannerIds_.push_back(id);
    return id;
}

void AdNetworkSdk::LoadBanner(NetworkAdId id, const std::map<std::string, std::string>& extras) {
    auto it = ads_.find(id);
    if (it == ads_.end() || it->second.format != AdFormat::Banner)
        return;
    // A newer request overtakes an older one. If requests 7 and 8 are both pending, the answer to
    // 7 finds token 8 on the banner and is dropped.
    const unsigned token = it->second.loadToken = nextLoadToken_++;
    auto collapsibleExtra = extras.find("collapsible");
    // Any non-empty value asks for a collapsible banner; the value itself is not examined.
    const bool collapsible = collapsibleExtra != extras.end() && !collapsibleExtra->second.empty();
    const bool down = config_.NetworkDown();
    const bool filled = rng_.Chance(config_.banner.fillRate) && !down;
    scheduler_.After(
        config_.banner.loadLatencySeconds, [this, id, token, collapsible, filled, down] {
            auto found = ads_.find(id);
            SmallAdView* view = FindBanner(id);
            // A destroyed banner or an overtaken request ends silently, with neither a loaded nor
            // a failed event.
            if (found == ads_.end() || !view || found->second.loadToken != token)
                return;
            // A failed reload leaves the view untouched, so a banner loaded earlier stays as it
            // was.
            if (!filled) {
                CallHandler(events_[AdFormat::Banner].onBannerLoadFailed, id, NoFill(down));
                return;
            }
            view->loaded = true;
            // Each filled load is a new ad and may earn its own impression.
            found->second.impressionPaid = false;
            CallHandler(events_[AdFormat::Banner].onBannerLoaded, id,
                        Response(found->second.adUnit), collapsible);
            // Looks the banner up again by id, since the loaded handler may have destroyed it.
            PayBannerIfVisible(id);
        });
}

void AdNetworkSdk::PayBannerIfVisible(NetworkAdId id) {
    auto it = ads_.find(id);
    const SmallAdView* view = FindBanner(id);
    if (it == ads_.end() || !view || !view->visible() || it->second.impressionPaid || Covered())
        return;
    // Marked before the events are scheduled, so another call in the meantime cannot pay the same
    // load twice.
    it->second.impressionPaid = true;
    scheduler_.After(0, [this, id, value = PaidValue(AdFormat::Banner)] {
        CallHandler(events_[AdFormat::Banner].onImpression, id);
        CallHandler(events_[AdFormat::Banner].onPaid, id, value);
    });
}

void AdNetworkSdk::ShowBannerView(NetworkAdId id) {
    if (SmallAdView* view = FindBanner(id)) {
        view->shown = true;
        PayBannerIfVisible(id);
    }
}

void AdNetworkSdk::HideBannerView(NetworkAdId id) {
    // The paid mark is kept, so hiding and showing again earns nothing more for the same load.
    if (SmallAdView* view = FindBanner(id))
        view->shown = false;
}

void AdNetworkSdk::ClickBannerView(NetworkAdId id) {
    const SmallAdView* view = FindBanner(id);
    if (!view || !view->visible())
        return;
    scheduler_.After(0, [this, id] { CallHandler(events_[AdFormat::Banner].onClicked, id); });
}

// ----- native ads -----

void AdNetworkSdk::LoadNativeAd(const std::string& adUnit, NetworkLoadCallback done) {
    const bool down = config_.NetworkDown();
    const bool filled = rng_.Chance(config_.native.fillRate) && !down;
    scheduler_.After(config_.native.loadLatencySeconds, [this, adUnit, filled, down, done] {
        NetworkLoadResult result;
        if (filled) {
            const auto& creatives =
                config_.nativeAds.empty() ? BuiltInNativeAds() : config_.nativeAds;
            result.id = nextId_++;
            Ad& ad = ads_[result.id];
            ad.format = AdFormat::Native;
            ad.adUnit = adUnit;
            ad.loadedAt = scheduler_.now();
            // Takes the creatives in turn: three give 0, 1, 2, 0, and only filled loads move the
            // turn on. The built-in list replaces an empty one, so the modulo never divides by
            // zero.
            ad.native = creatives[nextNative_++ % creatives.size()];
            result.responseInfo = Response(adUnit);
        } else {
            result.error = NoFill(down);
        }
        CallHandler(done, result);
    });
}

// The pointer leads into the stored ad and must not be used after Destroy.
const NativeAdContent* AdNetworkSdk::NativeAd(NetworkAdId id) const {
    auto it = ads_.find(id);
    return it != ads_.end() && it->second.format == AdFormat::Native ? &it->second.native : nullptr;
}

void AdNetworkSdk::RecordNativeImpression(NetworkAdId id) {
    auto it = ads_.find(id);
    if (it == ads_.end() || it->second.format != AdFormat::Native || it->second.used)
        return;
    // For a native ad, used means that its impression is recorded, so repeated calls pay once.
    it->second.used = true;
    scheduler_.After(0, [this, id, value = PaidValue(AdFormat::Native)] {
        CallHandler(events_[AdFormat::Native].onImpression, id);
        CallHandler(events_[AdFormat::Native].onPaid, id, value);
    });
}

void AdNetworkSdk::ClickNativeAd(NetworkAdId id) {
    // NativeAd doubles as the check that the id exists and is native.
    if (!NativeAd(id))
        return;
    scheduler_.After(0, [this, id] { CallHandler(events_[AdFormat::Native].onClicked, id); });
}

}  // namespace legion

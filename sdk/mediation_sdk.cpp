/*
 * Simulates loading, showing and paying for ads and reports the outcomes through the handlers in
 * events_, looked up by format. A full-screen ad has a slot per format and ad unit that goes from
 * Empty to Loading to Ready and back to Empty on Show(), and a single player_ runs the one on
 * screen. Small ads keep what is drawn in smallAds_ and their load, timer and impression state in
 * smallAdStates_, matched by ad unit. Handlers run from Update(), either out of scheduler_ or as
 * the player moves on. Until Initialize() has succeeded, loads end in onLoadFailed.
 */
#include "sdk/mediation_sdk.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "sdk/call_handler.h"
#include "sdk/sdk_config.h"

namespace legion {

namespace {
constexpr double kTimeSlack = 1e-9;  // see SdkScheduler
constexpr std::size_t kMinSecretLength = 8;

void SizeFor(AdFormat format, SmallAdView& view) {
    const bool mrec = format == AdFormat::Mrec;
    view.widthDp = mrec ? 300.0f : 320.0f;
    view.heightDp = mrec ? 250.0f : 50.0f;
}
}  // namespace

MediationSdk::MediationSdk(const SdkConfig& config)
    : config_(config), rng_(config.seed, SdkRandom::kMediationStream) {
    configuration_.countryCode = config.countryCode;
}

void MediationSdk::Initialize(const std::string& sdkKey,
                              std::function<void(const MediationConfiguration&)> done) {
    const bool ok = !sdkKey.empty();
    // Masked in the log from here on, should anything ever print it. Very short texts are left
    // alone: masking them would blank out ordinary words.
    if (sdkKey.size() >= kMinSecretLength)
        Logging::RegisterSecret(sdkKey);
    scheduler_.After(config_.adInitSeconds, [this, ok, done] {
        // Once initialised it stays so: a later call with an empty key leaves initialized true and
        // error empty.
        configuration_.initialized = configuration_.initialized || ok;
        configuration_.error = configuration_.initialized ? "" : "missing SDK key";
        CallHandler(done, configuration_);
    });
}

double MediationSdk::ScreenDensity() const {
    return config_.screenDensity;
}

void MediationSdk::Update(double realDelta) {
    // The scheduler goes first, so onDisplayed for an ad shown since the last frame is delivered
    // before the player can report its reward or its end.
    scheduler_.Advance(realDelta);
    UpdateFullScreen(realDelta);
    UpdateSmallAds(realDelta);
    PayUncoveredSmallAds();
}

void MediationSdk::SetCovered(bool covered) {
    covered_ = covered;
    PayUncoveredSmallAds();
}

// A small ad shown while the screen was covered earns its impression once it is not.
void MediationSdk::PayUncoveredSmallAds() {
    if (Covered())
        return;
    for (const SmallAdView& view : smallAds_)
        PayImpressionIfVisible(view.adUnit);
}

// ----- full-screen ads -----

AdInfo MediationSdk::Info(AdFormat format, const std::string& adUnit,
                          const std::string& placement) const {
    AdInfo info;
    info.countryCode = config_.countryCode;
    info.networkName = config_.networkName;
    info.adUnitIdentifier = adUnit;
    info.placement = placement;
    info.revenue = config_.Format(format).revenueUsd;
    info.format = format;
    return info;
}

void MediationSdk::Load(AdFormat format, const std::string& adUnit) {
    if (!configuration_.initialized) {
        // The slot is left untouched, so the same Load() can be made again after initialisation.
        scheduler_.After(0, [this, format, adUnit] {
            CallHandler(events_[format].onLoadFailed, adUnit,
                        AdError{ad_error::kNotInitialized, "SDK not initialised"});
        });
        return;
    }
    const SlotKey key{format, adUnit};
    SlotState& slot = slots_[key];
    // A repeated Load() while the ad is loading or ready is dropped without an event of its own.
    if (slot != SlotState::Empty)
        return;
    slot = SlotState::Loading;

    const AdFormatSettings& settings = config_.Format(format);
    const bool offline = config_.NetworkDown();
    // The outcome is settled now and only delivered later. Chance() is called before offline is
    // tested, so being offline does not change how many times rng_ is used.
    const bool filled = rng_.Chance(settings.fillRate) && !offline;
    scheduler_.After(settings.loadLatencySeconds, [this, key, filled, offline] {
        // Looked up again, and updated before the handler is called, so a handler that calls
        // Load() on failure finds the slot Empty and starts a new load.
        SlotState& state = slots_[key];
        if (state != SlotState::Loading)
            return;
        if (filled) {
            state = SlotState::Ready;
            CallHandler(events_[key.first].onLoaded, Info(key.first, key.second, ""));
        } else {
            state = SlotState::Empty;
            CallHandler(events_[key.first].onLoadFailed, key.second,
                        offline ? AdError{ad_error::kNoNetwork, "No network connection"}
                                : AdError{ad_error::kNoFill, "No fill"});
        }
    });
}

bool MediationSdk::IsReady(AdFormat format, const std::string& adUnit) const {
    auto it = slots_.find(SlotKey{format, adUnit});
    return it != slots_.end() && it->second == SlotState::Ready;
}

void MediationSdk::FailDisplay(AdInfo info, int code, const char* message) {
    scheduler_.After(0, [this, info = std::move(info), error = AdError{code, message}] {
        CallHandler(events_[info.format].onDisplayFailed, info, error);
    });
}

void MediationSdk::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
    AdInfo info = Info(format, adUnit, placement);
    // These two refusals come before the slot is emptied, so an ad that was ready stays ready when
    // another one is in the way.
    if (player_.showing())
        return FailDisplay(std::move(info), ad_error::kAnotherAdShowing,
                           "Another full-screen ad is showing");
    if (!IsReady(format, adUnit))
        return FailDisplay(std::move(info), ad_error::kNotReady, "Ad not ready");

    // The ad is used up by this show, whatever happens to it.
    slots_[SlotKey{format, adUnit}] = SlotState::Empty;
    // Both rolls are made before either is used, so a failed display calls rng_ as often as a good
    // one and the later rolls keep their order.
    const bool fails = rng_.Chance(config_.Format(format).displayFailureRate);
    const bool closesEarly = rng_.Chance(config_.userClosesEarlyRate);
    if (fails)
        return FailDisplay(std::move(info), ad_error::kDisplayFailed, "Display failed");

    FullScreenAdView view;
    view.format = format;
    view.adUnit = adUnit;
    view.placement = placement;
    view.networkName = info.networkName;
    player_.Start(std::move(view), FullScreenAdPlayer::TimingFor(config_, closesEarly));
    showingInfo_ = info;

    scheduler_.After(0, [this, info] {
        CallHandler(events_[info.format].onDisplayed, info);
        CallHandler(events_[info.format].onRevenuePaid, info);
    });
}

void MediationSdk::UpdateFullScreen(double realDelta) {
    if (!player_.showing())
        return;
    const FullScreenAdPlayer::Progress progress = player_.Advance(realDelta);
    if (!progress.playedThrough && !progress.closed)
        return;
    const AdInfo info = showingInfo_;  // a handler may start the next ad
    // Only rewarded ads report playing through. When both happen in one step the reward comes
    // first, and info still names the old ad even if the reward handler has shown another.
    if (progress.playedThrough && info.format == AdFormat::Rewarded)
        CallHandler(events_[info.format].onReceivedReward, info, AdReward{});
    if (progress.closed)
        CallHandler(events_[info.format].onHidden, info);
}

const FullScreenAdView* MediationSdk::ShowingAd() const {
    return player_.showing() ? &player_.view() : nullptr;
}

bool MediationSdk::CloseAd() {
    if (!player_.Close())
        return false;
    // The ad is off the screen at once but onHidden follows through the scheduler; the copied info
    // stays right if another Show() replaces showingInfo_ first.
    scheduler_.After(
        0, [this, info = showingInfo_] { CallHandler(events_[info.format].onHidden, info); });
    return true;
}

void MediationSdk::ClickAd() {
    if (!player_.showing())
        return;
    scheduler_.After(
        0, [this, info = showingInfo_] { CallHandler(events_[info.format].onClicked, info); });
}

// ----- banners and MRECs -----

SmallAdView* MediationSdk::FindSmallAd(const std::string& adUnit) {
    for (SmallAdView& view : smallAds_)
        if (view.adUnit == adUnit)
            return &view;
    return nullptr;
}

void MediationSdk::CreateBanner(const std::string& adUnit, AdViewPosition position) {
    CreateSmallAd(AdFormat::Banner, adUnit, position, 0, 0);
}

void MediationSdk::CreateMrec(const std::string& adUnit, AdViewPosition position) {
    CreateSmallAd(AdFormat::Mrec, adUnit, position, 0, 0);
}

void MediationSdk::CreateMrec(const std::string& adUnit, float xDp, float yDp) {
    CreateSmallAd(AdFormat::Mrec, adUnit, AdViewPosition::Custom, xDp, yDp);
}

void MediationSdk::UpdateMrecPosition(const std::string& adUnit, AdViewPosition position) {
    if (SmallAdView* view = FindSmallAd(adUnit))
        view->position = position;
}

void MediationSdk::UpdateMrecPosition(const std::string& adUnit, float xDp, float yDp) {
    if (SmallAdView* view = FindSmallAd(adUnit)) {
        view->position = AdViewPosition::Custom;
        view->xDp = xDp;
        view->yDp = yDp;
    }
}

void MediationSdk::CreateSmallAd(AdFormat format, const std::string& adUnit,
                                 AdViewPosition position, float xDp, float yDp) {
    // An ad unit that already exists is only moved: it keeps its format, size and creative, and no
    // new load starts.
    SmallAdView* view = FindSmallAd(adUnit);
    const bool created = view == nullptr;
    if (created) {
        view = &smallAds_.emplace_back();
        view->adUnit = adUnit;
        view->format = format;
        SizeFor(format, *view);
    }
    view->position = position;
    view->xDp = xDp;
    view->yDp = yDp;
    if (created) {
        // LoadSmallAd() does nothing for a unit without a state, so the state has to be there
        // first.
        smallAdStates_[adUnit] = SmallAdState{};
        LoadSmallAd(adUnit);
    }
}

void MediationSdk::SetBannerBackgroundColor(const std::string& adUnit, Color color) {
    if (SmallAdView* view = FindSmallAd(adUnit))
        view->background = color;
}

// Serves the first load as well as each refresh. It does not clear view->loaded, so the creative
// on screen stays while the new one is on its way, and also when that load fails.
void MediationSdk::LoadSmallAd(const std::string& adUnit) {
    const SmallAdView* view = FindSmallAd(adUnit);
    auto it = smallAdStates_.find(adUnit);
    if (!view || it == smallAdStates_.end())
        return;
    SmallAdState& state = it->second;
    state.loading = true;
    state.timer = 0;
    // Numbers come from one counter for all units. If a unit is destroyed with load 3 pending and
    // created again with load 4, answer 3 finds 4 in the state and is dropped.
    state.loadToken = nextLoadToken_++;

    const AdFormat format = view->format;
    const bool ready = configuration_.initialized;
    const AdFormatSettings& settings = config_.Format(format);
    const bool offline = config_.NetworkDown();
    const bool filled = ready && rng_.Chance(settings.fillRate) && !offline;
    scheduler_.After(ready ? settings.loadLatencySeconds : 0, [this, adUnit, format, ready, filled,
                                                               offline, token = state.loadToken] {
        auto found = smallAdStates_.find(adUnit);
        SmallAdView* target = FindSmallAd(adUnit);
        if (found == smallAdStates_.end() || !target || found->second.loadToken != token)
            return;  // destroyed, or created anew, meanwhile
        found->second.loading = false;
        if (!filled) {
            CallHandler(events_[format].onLoadFailed, adUnit,
                        !ready    ? AdError{ad_error::kNotInitialized, "SDK not initialised"}
                        : offline ? AdError{ad_error::kNoNetwork, "No network connection"}
                                  : AdError{ad_error::kNoFill, "No fill"});
            return;
        }
        target->loaded = true;
        // Each creative earns at most one impression, so a new one clears the mark.
        found->second.impressionPaid = false;
        CallHandler(events_[format].onLoaded, Info(format, adUnit, ""));
        // Looks the unit up afresh, because the handler above may have destroyed it.
        PayImpressionIfVisible(adUnit);
    });
}

void MediationSdk::PayImpressionIfVisible(const std::string& adUnit) {
    const SmallAdView* view = FindSmallAd(adUnit);
    auto it = smallAdStates_.find(adUnit);
    if (!view || it == smallAdStates_.end() || !view->visible() || it->second.impressionPaid ||
        Covered())
        return;
    // Marked when it is queued, not when it is delivered; the check is repeated every frame and
    // could otherwise queue it twice.
    it->second.impressionPaid = true;
    scheduler_.After(0, [this, info = Info(view->format, adUnit, "")] {
        CallHandler(events_[info.format].onDisplayed, info);
        CallHandler(events_[info.format].onRevenuePaid, info);
    });
}

void MediationSdk::SetShown(const std::string& adUnit, bool shown) {
    SmallAdView* view = FindSmallAd(adUnit);
    if (!view)
        return;
    // Hiding leaves impressionPaid alone, so showing the same creative again pays nothing more.
    view->shown = shown;
    if (shown)
        PayImpressionIfVisible(adUnit);
}

void MediationSdk::Destroy(const std::string& adUnit) {
    // Both containers lose the unit together; a load still pending then finds nothing and ends
    // without an event.
    std::erase_if(smallAds_, [&](const SmallAdView& v) { return v.adUnit == adUnit; });
    smallAdStates_.erase(adUnit);
}

void MediationSdk::ClickSmallAd(const std::string& adUnit) {
    const SmallAdView* view = FindSmallAd(adUnit);
    if (!view || !view->visible())
        return;
    scheduler_.After(0, [this, info = Info(view->format, adUnit, "")] {
        CallHandler(events_[info.format].onClicked, info);
    });
}

void MediationSdk::UpdateSmallAds(double realDelta) {
    // Written this way round so that NaN is turned away along with zero and negative steps.
    if (!(realDelta > 0))
        return;
    for (const SmallAdView& view : smallAds_) {
        auto it = smallAdStates_.find(view.adUnit);
        if (it == smallAdStates_.end() || it->second.loading)
            continue;
        // A shown ad refreshes; one without a creative keeps retrying, shown or not.
        if (view.loaded && !view.shown)
            continue;
        it->second.timer += realDelta;
        // The timer runs only once the last load was answered, so with a refresh of 10 seconds and
        // a latency of 0.5 a shown banner asks about every 10.5 seconds. LoadSmallAd() only
        // schedules its answer, so smallAds_ does not change under this loop.
        if (it->second.timer + kTimeSlack >= config_.bannerRefreshSeconds)
            LoadSmallAd(view.adUnit);
    }
}

}  // namespace legion

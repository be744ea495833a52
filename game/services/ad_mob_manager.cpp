/*
 * Runs the ad network's banner, interstitial, rewarded and native ads, keeping one current id per
 * format, where 0 means none. Event handlers are set before the SDK starts, and the first
 * full-screen and native loads follow once it is ready. A load stores its id, a show uses it, and
 * a full-screen ad that closes or fails to open restores the game and loads its successor. SDK
 * callbacks that need the manager hold it weakly, because they can arrive after it is destroyed.
 * Update renews the native ad on a timer and fills its holder.
 */
#include "game/services/ad_mob_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "game/services/ad_audit.h"
#include "game/services/admob_native_ads_holder.h"
#include "game/services/ads_manager.h"
#include "game/services/app_open_ads_manager.h"
#include "game/services/game_environment.h"
#include "game/services/max_manager.h"
#include "game/services/services_host.h"

namespace legion {

namespace {

// Splits at commas and drops empty items, so "a,,b," gives "a" and "b" and an empty text gives an
// empty list. Spaces are kept as part of an item.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The test is <= because a trailing comma puts start at text.size(), where substr still
    // validly returns an empty string and the loop ends.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty())
            out.push_back(item);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

// Every audit record of this manager goes through here, so all carry an empty placement and the ad
// network as their source.
void Report(AdAction action, AdFormat format) {
    ReportAd(action, format, "", AdSource::AdNetwork);
}

// "{0} {1}" of the paid lines: the value in the network's micro-units and its currency.
std::string Paid(const std::string& what, const AdValue& value) {
    // The amount is printed unconverted: 5000 micros in USD reads "Banner view paid 5000 USD." and
    // stands for 0.005 dollars.
    return fmt::format("{} paid {} {}.", what, value.valueMicros, value.currencyCode);
}

}  // namespace

AdNetworkSdk& AdMobManager::Sdk() {
    return GameEnvironment::Current().adNetwork();
}

void AdMobManager::Awake() {
    // When registration fails, this object must not go on to set itself up, so no settings are
    // read.
    if (!RegisterOrDestroy())
        return;
    GameEnvironment& env = GameEnvironment::Current();
    bannerAdUnitId = env.Setting("networkBannerUnit");
    // Falls back to the plain banner unit, so bannerAdUnitId has to be read first.
    collapsBannerAdUnitId = env.Setting("networkCollapsibleBannerUnit", bannerAdUnitId);
    isCollapsible = env.FlagSetting("networkCollapsibleBanner", false);
    adInterUnitId = env.Setting("networkInterstitialUnit");
    adInterUnitIdList = SplitList(env.Setting("networkInterstitialUnitList"));
    adRewardUnitId = env.Setting("networkRewardedUnit");
    adNativeUnitId = env.Setting("networkNativeUnit");
}

// Handlers are subscribed before Initialize, so the loads started by OnInitialized already have
// their events audited.
void AdMobManager::Init(bool showInterOnOpenApp) {
    SubscribeEvents();
    Weak<AdMobManager> self = this;
    Sdk().Initialize([self, showInterOnOpenApp] {
        if (AdMobManager* admob = self.Get())
            admob->OnInitialized(showInterOnOpenApp);
    });
}

// Chooses how the first interstitial is found. With showInterOnOpenApp the unit list is tried from
// its start; otherwise the app-open ad is loaded and the index is put past the list, which makes
// LoadInterstitialAd use the single adInterUnitId.
void AdMobManager::OnInitialized(bool showInterOnOpenApp) {
    initialized_ = true;
    doneShowFirstInter = true;
    if (showInterOnOpenApp) {
        checkedInterIdIndex = 0;
    } else {
        if (AppOpenAdsManager* aoa = AppOpenAdsManager::TryGet()) {
            aoa->checkedAOAIndex = 0;
            aoa->LoadAppOpenAd();
        }
        checkedInterIdIndex = adInterUnitIdList.size();
    }
    LoadInterstitialAd();
    RequestNativeAd();
    LoadRewardedAd();
}

// Handlers belong to a format, not to one ad, so a single call covers ads loaded later. The banner
// and native handlers capture nothing and only audit or log, so they do not depend on this
// object's lifetime.
void AdMobManager::SubscribeEvents() {
    NetworkAdEvents& banner = Sdk().Events(AdFormat::Banner);
    banner.onPaid = [](NetworkAdId, const AdValue& v) {
        Report(AdAction::Revenue, AdFormat::Banner);
        Log(Paid("Banner view", v));
    };
    banner.onImpression = [](NetworkAdId) {
        Report(AdAction::Shown, AdFormat::Banner);
        Log("Banner view recorded an impression.");
    };
    banner.onClicked = [](NetworkAdId) { Log("Banner view was clicked."); };
    banner.onOpened = [](NetworkAdId) { Log("Banner view full screen content opened."); };
    banner.onClosed = [](NetworkAdId) { Log("Banner view full screen content closed."); };
    banner.onBannerLoaded = [](NetworkAdId, const std::string& response, bool collapsible) {
        Report(AdAction::Loaded, AdFormat::Banner);
        Log("Banner view loaded an ad with response : " + response);
        Log(collapsible ? "Banner is collapsible." : "Banner is not collapsible.");
    };
    banner.onBannerLoadFailed = [](NetworkAdId, const AdError& e) {
        Report(AdAction::Failed, AdFormat::Banner);
        LogError("Banner view failed to load an ad with error : " + e.message);
    };

    SubscribeFullScreen(AdFormat::Interstitial, "Interstitial");
    SubscribeFullScreen(AdFormat::Rewarded, "Rewarded");

    NetworkAdEvents& native = Sdk().Events(AdFormat::Native);
    native.onPaid = [](NetworkAdId, const AdValue&) {
        Report(AdAction::Revenue, AdFormat::Native);
    };
    native.onImpression = [](NetworkAdId) { Report(AdAction::Shown, AdFormat::Native); };
}

// The events of a full-screen format (`name`: "Interstitial" or "Rewarded", as the log lines
// say it): each is audited and logged; a close or a failure to open restores the game, ends the
// request waiting on it and loads the next ad of the format.
void AdMobManager::SubscribeFullScreen(AdFormat format, const std::string& name) {
    const bool interstitial = format == AdFormat::Interstitial;
    Weak<AdMobManager> self = this;
    NetworkAdEvents& e = Sdk().Events(format);
    e.onPaid = [format, name](NetworkAdId, const AdValue& v) {
        Report(AdAction::Revenue, format);
        Log(Paid(name + " ad", v));
    };
    e.onImpression = [format, name](NetworkAdId) {
        Report(AdAction::Shown, format);
        Log(name + " ad recorded an impression.");
    };
    e.onClicked = [name](NetworkAdId) { Log(name + " ad was clicked."); };
    e.onOpened = [name](NetworkAdId) { Log(name + " ad full screen content opened."); };
    // Shared by the close and the failed-open handlers, so both outcomes prepare the next ad of
    // the same format.
    auto reload = [interstitial](AdMobManager& admob) {
        if (interstitial)
            admob.LoadInterstitialAd();
        else
            admob.LoadRewardedAd();
    };
    e.onClosed = [self, format, name, interstitial, reload](NetworkAdId) {
        Report(AdAction::Closed, format);
        AdMobManager* admob = self.Get();
        if (!admob)
            return;
        // Ends the old ad before the reload, which destroys its id and requests a new one.
        admob->OnFullScreenEnded(interstitial);
        Log(name + " ad full screen content closed.");
        Log(name + " Ad full screen content closed.");  // the reload handler's own line
        reload(*admob);
    };
    e.onFailedToOpen = [self, format, name, interstitial, reload](NetworkAdId, const AdError& err) {
        Report(AdAction::Failed, format);
        AdMobManager* admob = self.Get();
        if (!admob)
            return;
        admob->OnFullScreenEnded(interstitial);
        const std::string line =
            name + " ad failed to open full screen content with error : " + err.message;
        LogError(line);
        LogError(line);  // the reload handler's own line
        reload(*admob);
    };
}

// A full-screen ad of this network closed or failed to open: restore the game, and end the
// request that was waiting on it.
void AdMobManager::OnFullScreenEnded(bool interstitial) {
    EndShowAds();
    if (interstitial) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // starts another show can store its own without having it wiped afterwards.
        Callback closed = std::move(onInterClosed_);
        onInterClosed_ = nullptr;
        if (closed)
            closed();
        return;
    }
    Callback fail = std::move(onRewardFail_);
    // Both are cleared together because the request is over. The reward handler does the same, so
    // at most one of finish and fail runs for a show, whichever of reward and close comes first.
    onRewardFinish_ = onRewardFail_ = nullptr;
    if (!rewardGranted_ && fail)
        fail();
    rewardGranted_ = false;
}

// Does nothing until the SDK is initialised. The timer counts from the last timed request, not
// from when its ad arrived, and restarts at 0: with a cool-down of 30 s, reaching 30.02 s sends a
// request and drops the extra 0.02 s.
void AdMobManager::Update() {
    if (!initialized_)
        return;
    nativeAdsCoolDownTimer += Time::deltaTime();
    if (nativeAdsCoolDownTimer >= nativeAdsCoolDown) {
        RequestNativeAd();
        nativeAdsCoolDownTimer = 0;
    }
    // Tried every frame, because an ad may finish loading before a holder exists to show it.
    ShowNativeAds();
}

// ---- banner view --------------------------------------------------------------------------

void AdMobManager::CreateBannerView() {
    // Replaces any existing view, and the unit is chosen here: a later change of isCollapsible
    // does not alter the unit of a view already made.
    Log("Creating banner view");
    DestroyBannerView();
    bannerView = Sdk().CreateBannerView(isCollapsible ? collapsBannerAdUnitId : bannerAdUnitId,
                                        AdViewPosition::BottomCenter);
}

void AdMobManager::DestroyBannerView() {
    if (bannerView == 0)
        return;
    Log("Destroying banner view.");
    Sdk().Destroy(bannerView);
    bannerView = 0;
}

// Returns at once when MaxManager already names this network's banner as current. Otherwise it
// creates the view if needed, loads into it, and takes over from the other banner by marking
// itself current and hiding that one. Without a MaxManager, each call loads again into the same
// view.
void AdMobManager::LoadBannerAd() {
    MaxManager* max = MaxManager::TryGet();
    if (max && max->currentBanner == BANNER::BANNER_ADMOB)
        return;
    if (bannerView == 0)
        CreateBannerView();
    std::map<std::string, std::string> extras;
    if (isCollapsible)
        extras["collapsible"] = "bottom";
    Log("Loading banner ad.");
    Report(AdAction::Request, AdFormat::Banner);
    Sdk().LoadBanner(bannerView, extras);
    if (max) {
        max->currentBanner = BANNER::BANNER_ADMOB;
        max->HideBanner();
    }
}

// ---- interstitial -------------------------------------------------------------------------

void AdMobManager::LoadInterstitialAd() {
    // Each call uses up one list entry. With units A and B and index 0, A is requested; if it
    // fails, B is requested; if B fails, the index is 2 and the retries stop. The next load then
    // uses adInterUnitId, as it does at once when the list is empty.
    if (checkedInterIdIndex < adInterUnitIdList.size())
        adInterUnitIdToLoad = adInterUnitIdList[checkedInterIdIndex++];
    else
        adInterUnitIdToLoad = adInterUnitId;
    // The old ad is released before the request, so no interstitial is available until the new
    // load succeeds.
    if (interstitialAd != 0) {
        Sdk().Destroy(interstitialAd);
        interstitialAd = 0;
    }
    Log("Loading the interstitial ad.");
    LogWarning("Loading the interstitial ad with id: " + adInterUnitIdToLoad);
    Report(AdAction::Request, AdFormat::Interstitial);
    Weak<AdMobManager> self = this;
    Sdk().LoadInterstitial(adInterUnitIdToLoad, [self](const NetworkLoadResult& r) {
        AdMobManager* admob = self.Get();
        if (!admob)
            return;
        if (!r.ok()) {
            Report(AdAction::Failed, AdFormat::Interstitial);
            LogError("interstitial ad failed to load an ad with error : " + r.error.message);
            if (admob->checkedInterIdIndex < admob->adInterUnitIdList.size())
                admob->LoadInterstitialAd();
            return;
        }
        Report(AdAction::Loaded, AdFormat::Interstitial);
        // A success ends the walk through the list, so later loads use adInterUnitId until
        // LoadInterBySelectedId sets the index back to 0.
        admob->checkedInterIdIndex = admob->adInterUnitIdList.size();
        Log("Interstitial ad loaded with response : " + r.responseInfo);
        admob->interstitialAd = r.id;
    });
}

void AdMobManager::LoadInterBySelectedId() {
    checkedInterIdIndex = 0;
    LoadInterstitialAd();
}

// An id alone is not enough: the SDK must also say that the ad can still be shown.
bool AdMobManager::IsInterAdAvailable() const {
    return interstitialAd != 0 && Sdk().CanShowAd(interstitialAd);
}

// Returns false without keeping or calling onClosed, so the caller must carry on by itself. True
// means only that the show was handed to the cover; onClosed runs later, when the ad closes or
// fails to open.
bool AdMobManager::ShowInterstitialAd(Callback onClosed) {
    if (!IsInterAdAvailable()) {
        LogError("Interstitial ad is not ready yet.");
        return false;
    }
    onInterClosed_ = std::move(onClosed);
    Weak<AdMobManager> self = this;
    AdsCover::Present(
        [self] {
            AdMobManager* admob = self.Get();
            if (!admob)
                return;
            Log("Showing interstitial ad.");
            admob->showingAds = true;
            // The id is read when the cover runs this, not when the show was requested.
            Sdk().Show(admob->interstitialAd);
        },
        true);
    return true;
}

// Shows directly, without AdsCover::Present. Clearing doneShowFirstInter is what tells EndShowAds
// to use Back instead of Hide, so it must happen before the ad can end.
bool AdMobManager::ShowFirstInterOnOpenApp() {
    if (!IsInterAdAvailable()) {
        LogError("Interstitial ad is not ready yet.");
        return false;
    }
    Log("Show First Inter On Open App");
    showingAds = true;
    doneShowFirstInter = false;
    Sdk().Show(interstitialAd);
    return true;
}

void AdMobManager::EndShowAds() {
    showingAds = false;
    if (doneShowFirstInter)
        AdsCover::Hide();
    else
        AdsCover::Back();  // the first-open interstitial had no cover
    // Set back so that the Back path serves just the one show and later ads take Hide.
    doneShowFirstInter = true;
}

// ---- rewarded -----------------------------------------------------------------------------

void AdMobManager::LoadRewardedAd() {
    if (rewardedAd != 0) {
        Sdk().Destroy(rewardedAd);
        rewardedAd = 0;
    }
    Log("Loading the rewarded ad.");
    Report(AdAction::Request, AdFormat::Rewarded);
    Weak<AdMobManager> self = this;
    Sdk().LoadRewarded(adRewardUnitId, [self](const NetworkLoadResult& r) {
        AdMobManager* admob = self.Get();
        if (!admob)
            return;
        // Unlike the interstitial, a failed rewarded load is not retried here, as there is only
        // one unit to ask for.
        if (!r.ok()) {
            Report(AdAction::Failed, AdFormat::Rewarded);
            LogError("Rewarded ad failed to load an ad with error : " + r.error.message);
            return;
        }
        Report(AdAction::Loaded, AdFormat::Rewarded);
        Log("Rewarded ad loaded with response : " + r.responseInfo);
        admob->rewardedAd = r.id;
    });
}

// On false neither callback is stored or called. On true one of them is due later: OnFinish from
// the reward handler, or OnFail from OnFullScreenEnded when the ad ends without a reward.
bool AdMobManager::ShowRewardedAd(Callback OnFinish, Callback OnFail) {
    if (rewardedAd == 0 || !Sdk().CanShowAd(rewardedAd) || !IsInterAdAvailable())
        return false;
    onRewardFinish_ = std::move(OnFinish);
    onRewardFail_ = std::move(OnFail);
    rewardGranted_ = false;
    Weak<AdMobManager> self = this;
    AdsCover::Present(
        [self] {
            AdMobManager* admob = self.Get();
            if (!admob)
                return;
            admob->showingAds = true;
            Sdk().ShowRewarded(admob->rewardedAd, [self](const AdReward& r) {
                AdMobManager* m = self.Get();
                if (!m)
                    return;
                Report(AdAction::Reward, AdFormat::Rewarded);
                Log(fmt::format("Rewarded ad rewarded the user. Type: {}, amount: {}.", r.label,
                                r.amount));
                // Set before finish runs, so the close that follows is not treated as a failure.
                m->rewardGranted_ = true;
                Callback finish = std::move(m->onRewardFinish_);
                m->onRewardFinish_ = m->onRewardFail_ = nullptr;
                if (finish)
                    finish();
                m->EndShowAds();
            });
        },
        false);
    return true;
}

// ---- native -------------------------------------------------------------------------------

void AdMobManager::RequestNativeAd() {
    Log("Loading the native ad");
    Report(AdAction::Request, AdFormat::Native);
    Weak<AdMobManager> self = this;
    Sdk().LoadNativeAd(adNativeUnitId, [self](const NetworkLoadResult& r) {
        AdMobManager* admob = self.Get();
        if (!admob)
            return;
        if (!r.ok()) {
            Report(AdAction::Failed, AdFormat::Native);
            Log("Native ad failed to load: " + r.error.message);
            admob->nativeAdLoaded = false;
            return;
        }
        Report(AdAction::Loaded, AdFormat::Native);
        Log("Native ad loaded.");
        // The previous native ad is released only once its replacement has arrived, so a failed
        // request leaves its id in place.
        if (admob->nativeAd != 0)
            Sdk().Destroy(admob->nativeAd);
        admob->nativeAd = r.id;
        admob->nativeAdLoaded = true;
    });
    // The cool-down is taken afresh with each request, so a changed reload time counts from then
    // on. Without an AdsManager the last value stays.
    if (AdsManager* ads = AdsManager::TryGet())
        nativeAdsCoolDown = ads->nativeAdsReloadTime;
}

// Requests at once and restarts the count, so the timed request in Update comes a full cool-down
// later.
void AdMobManager::RequestNativeAdsTimer() {
    nativeAdsCoolDownTimer = 0;
    RequestNativeAd();
}

// Fills the holder once per loaded ad. With no holder, or no content from the SDK, nativeAdLoaded
// stays set and the next frame tries again.
void AdMobManager::ShowNativeAds() {
    AdmobNativeAdsHolder* holder = admobNativeAdsHolder.Get();
    if (!holder || !nativeAdLoaded)
        return;
    const NativeAdContent* ad = Sdk().NativeAd(nativeAd);
    if (!ad)
        return;
    Log("AdmobNativeAds loaded");
    holder->gameObject().SetActive(true);
    // Marks the ad as used, which keeps Update from refilling the widgets and recording another
    // impression on the next frame.
    nativeAdLoaded = false;
    if (Image* icon = holder->IconRawImage.Get())
        icon->sprite =
            ad->hasIcon ? AdmobNativeAdsHolder::kAdIconSprite : holder->DefaultIconTexture;
    if (Image* choices = holder->AdsChoiceRawImage.Get())
        choices->sprite = ad->hasAdChoicesLogo ? AdmobNativeAdsHolder::kAdChoicesSprite
                                               : holder->DefaultAdsChoiceTexture;
    // Skips a missing widget and writes the holder's default for an empty value, so no text from
    // the previous ad is left beside the new one.
    auto put = [](const Weak<Text>& widget, const std::string& value, const std::string& fallback) {
        if (Text* t = widget.Get())
            t->SetText(value.empty() ? fallback : value);
    };
    put(holder->Headline, ad->headline, holder->DefaultHeadline);
    put(holder->Advertise, ad->body, holder->DefaultAdvertise);
    put(holder->CallToAction, ad->callToAction, holder->DefaultCallToAction);
    Sdk().RecordNativeImpression(nativeAd);
}

}  // namespace legion

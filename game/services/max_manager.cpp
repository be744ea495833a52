/*
 * Drives the mediation SDK's interstitial, rewarded, banner and MREC ads, with AdMobManager as the
 * backfill for full-screen ones. Init starts the SDK, and its answer in OnSdkInitialized hooks up
 * the event handlers and begins the first loads. A full-screen request keeps the caller's
 * callbacks in member slots, puts up AdsCover and shows the ad from the cover's callback. The
 * showingAds flag lets OnAppStateChanged tell the end of an ad from a real return to the app.
 * Banner and MREC requests may come before the SDK is ready: flags remember them until the view is
 * created.
 */
#include "game/services/max_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "game/services/ad_audit.h"
#include "game/services/ad_mob_manager.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_environment.h"
#include "game/services/guarded.h"
#include "game/services/services_host.h"
#include "game/services/timer.h"
#include "sdk/attribution_sdk.h"
#include "sdk/consent_sdk.h"
#include "sdk/mediation_sdk.h"

namespace legion {

namespace {

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

// With no ServicesHost the default AdSuppression applies, so callers need no null check. The
// result is a copy: a method that keeps it decides by one snapshot, even if the flags change while
// it runs.
AdSuppression Flags() {
    ServicesHost* host = ServicesHost::Current();
    return host ? host->AdFlags() : AdSuppression{};
}

// May be null, when no FirebaseManager exists; the call sites here test it, so ads go on without
// analytics.
FirebaseManager* Analytics() {
    return FirebaseManager::TryGet();
}

// Runs a stored callback once: it is taken out first, so that it may start the next request.
void Take(MaxManager::Callback& slot) {
    MaxManager::Callback run = std::move(slot);
    // A moved-from std::function is valid but of unspecified content, so the slot is emptied
    // explicitly. A second Take on the same slot then does nothing.
    slot = nullptr;
    if (run)
        run();
}

}  // namespace

const char* BannerName(BANNER banner) {
    switch (banner) {
        case BANNER::BANNER_NONE:
            return "BANNER_NONE";
        case BANNER::BANNER_ADMOB:
            return "BANNER_ADMOB";
        case BANNER::BANNER_MAX:
            return "BANNER_MAX";
        case BANNER::MREC:
            return "MREC";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that checks enum switches can point out a new enumerator left out above.
    return "BANNER_NONE";
}

MediationSdk& MaxManager::Sdk() {
    return GameEnvironment::Current().mediation();
}

// Reads the unit ids and backfill switches once; a later change of the settings is not seen.
// Nothing is read when RegisterOrDestroy turns this instance down.
void MaxManager::Awake() {
    if (!RegisterOrDestroy())
        return;
    GameEnvironment& env = GameEnvironment::Current();
    RuntimePlatform p = Application::Platform();
    // macOS counts as iOS here.
    isIOS = p == RuntimePlatform::IOS || p == RuntimePlatform::MacOS;
    // The member's present value is the fallback, so a missing or non-boolean setting leaves the
    // default as it was.
    isBackFill = env.FlagSetting("adsBackFill", isBackFill);
    testBackFill = env.FlagSetting("adsTestBackFill", testBackFill);
    inter_ = env.Setting("mediationInterstitialUnit");
    rewarded_ = env.Setting("mediationRewardedUnit");
    banner_ = env.Setting("mediationBannerUnit");
    // The iOS ids come after the plain ones because those are their fallbacks: with only
    // mediationBannerUnit set, bannerIOS_ gets the same id as banner_. The MREC has a single id
    // for both.
    interIOS_ = env.Setting("mediationInterstitialUnitIOS", inter_);
    rewardedIOS_ = env.Setting("mediationRewardedUnitIOS", rewarded_);
    bannerIOS_ = env.Setting("mediationBannerUnitIOS", banner_);
    mrec_ = env.Setting("mediationMrecUnit");
}

// Counts down the seconds during which OnAppStateChanged shows no ad. The last step may go a
// little below zero (0.01 - 0.02 = -0.01), which is harmless because both places test for > 0.
void MaxManager::FixedUpdate() {
    if (timeBeforeSwitchApp > 0)
        timeBeforeSwitchApp -= Time::fixedDeltaTime();
}

// ---- start --------------------------------------------------------------------------------

void MaxManager::Init() {
    Guarded("Lỗi Init MaxManager:", [this] {
        GameEnvironment& env = GameEnvironment::Current();
        // The user id is set before Initialize, so the SDK already has it when it starts.
        Sdk().SetUserId(env.attribution().DeviceId());
        // The SDK may answer after this manager is destroyed; the weak handle then gives null and
        // the answer is dropped.
        Weak<MaxManager> self = this;
        Sdk().Initialize(env.Setting("sdkKey"), [self](const MediationConfiguration& c) {
            if (MaxManager* max = self.Get())
                max->OnSdkInitialized(c.initialized, c.error);
        });
    });
}

// On failure no format is set up: no handlers, no loads, and bannerCreated_ and mrecCreated_ stay
// false, so the banner and MREC methods keep away from the SDK's views.
void MaxManager::OnSdkInitialized(bool ok, const std::string& error) {
    if (!ok) {
        LogError("Lỗi Init MaxManager:" + error);
        return;
    }
    Log("MAX SDK Initialized");
    // Removing interstitials also removes the MREC, while rewarded ads are set up whatever the
    // flags say. Each initializer has its own guard, so an exception in one does not keep the next
    // from running.
    const AdSuppression flags = Flags();
    if (!flags.isRemoveInterAds) {
        InitializeInterstitialAds();
        InitializeMRecAds();
    }
    InitializeRewardedAds();
    if (!flags.isRemoveBannerAds)
        InitializeBannerAds();
}

// The SDK's events of one full-screen format, each calling its handler on the manager while the
// manager lives; a handler left out is an event the rules ignore.
struct MaxManager::FullScreenHandlers {
    void (MaxManager::*loaded)(const AdInfo&) = nullptr;
    void (MaxManager::*loadFailed)(const std::string&, const AdError&) = nullptr;
    void (MaxManager::*displayFailed)(const AdInfo&, const AdError&) = nullptr;
    void (MaxManager::*displayed)(const AdInfo&) = nullptr;
    void (MaxManager::*clicked)(const AdInfo&) = nullptr;
    void (MaxManager::*hidden)(const AdInfo&) = nullptr;
    void (MaxManager::*revenuePaid)(const AdInfo&) = nullptr;
    void (MaxManager::*receivedReward)(const AdInfo&, const AdReward&) = nullptr;
};

namespace {

// Builds the SDK callback for one handler. Args is deduced from the member pointer, references
// included, so a const AdInfo& passes through uncopied and one template serves handlers of one or
// two arguments.
template <class... Args>
std::function<void(Args...)> Forward(Weak<MaxManager> self, void (MaxManager::*handler)(Args...)) {
    // A null handler must give an empty function; wrapped in the lambda, it would be called
    // through a null member pointer at the first event.
    if (!handler)
        return {};
    return [self, handler](Args... args) {
        if (MaxManager* m = self.Get())
            (m->*handler)(args...);
    };
}

}  // namespace

// Writes all eight slots of the format, the empty ones too, so subscribing again replaces the
// handlers instead of adding a second set.
void MaxManager::Subscribe(AdFormat format, const FullScreenHandlers& h) {
    Weak<MaxManager> self = this;
    MediationAdEvents& e = Sdk().Events(format);
    e.onLoaded = Forward(self, h.loaded);
    e.onLoadFailed = Forward(self, h.loadFailed);
    e.onDisplayFailed = Forward(self, h.displayFailed);
    e.onDisplayed = Forward(self, h.displayed);
    e.onClicked = Forward(self, h.clicked);
    e.onHidden = Forward(self, h.hidden);
    e.onRevenuePaid = Forward(self, h.revenuePaid);
    e.onReceivedReward = Forward(self, h.receivedReward);
}

void MaxManager::InitializeInterstitialAds() {
    Guarded("Lỗi InitializeInterstitialAds:", [this] {
        Subscribe(AdFormat::Interstitial,
                  {.loaded = &MaxManager::OnInterstitialLoaded,
                   .loadFailed = &MaxManager::OnInterstitialLoadFailed,
                   .displayFailed = &MaxManager::OnInterstitialDisplayFailed,
                   .displayed = &MaxManager::OnInterstitialDisplayed,
                   .clicked = &MaxManager::OnInterstitialClicked,
                   .hidden = &MaxManager::OnInterstitialHidden,
                   .revenuePaid = &MaxManager::OnInterstitialRevenuePaid});
        // Loading comes after Subscribe, so that no event of the first load finds an empty slot.
        LoadInterstitial();
    });
}

void MaxManager::InitializeRewardedAds() {
    Guarded("Lỗi InitializeRewardedAds:", [this] {
        Subscribe(AdFormat::Rewarded, {.loaded = &MaxManager::OnRewardedLoaded,
                                       .loadFailed = &MaxManager::OnRewardedLoadFailed,
                                       .displayFailed = &MaxManager::OnRewardedDisplayFailed,
                                       .displayed = &MaxManager::OnRewardedDisplayed,
                                       .clicked = &MaxManager::OnRewardedClicked,
                                       .hidden = &MaxManager::OnRewardedHidden,
                                       .revenuePaid = &MaxManager::OnRewardedRevenuePaid,
                                       .receivedReward = &MaxManager::OnRewardedReceivedReward});
        // As with interstitials, the handlers are in place before the first load. This is the
        // format that also sets receivedReward.
        LoadRewardedAd();
    });
}

void MaxManager::InitializeBannerAds() {
    Guarded("Lỗi InitializeBannerAds:", [this] {
        Weak<MaxManager> self = this;
        MediationAdEvents& e = Sdk().Events(AdFormat::Banner);
        // Revenue needs the manager, so this handler holds a weak handle; the audit handlers below
        // capture nothing and work without it.
        e.onRevenuePaid = [self](const AdInfo& info) {
            if (MaxManager* m = self.Get()) {
                Log("Banner ad revenue paid");
                m->ReportRevenue(info, "Banner", "Banner");
            }
        };
        // The audit follows every creative; the game's rules ignore these.
        e.onLoaded = [](const AdInfo&) {
            ReportAd(AdAction::Loaded, AdFormat::Banner, "", AdSource::Mediation);
        };
        e.onDisplayed = [](const AdInfo& info) {
            ReportAd(AdAction::Shown, AdFormat::Banner, info.placement, AdSource::Mediation);
        };
        e.onLoadFailed = [](const std::string&, const AdError&) {
            ReportAd(AdAction::Failed, AdFormat::Banner, "", AdSource::Mediation);
        };
        ReportAd(AdAction::Request, AdFormat::Banner, "", AdSource::Mediation);
        Sdk().CreateBanner(bannerUnit(), AdViewPosition::BottomCenter);
        Sdk().SetBannerBackgroundColor(bannerUnit(), Color::Black());
        // Set only once CreateBanner has returned. If that throws, the flag stays false and
        // ShowBanner and HideBanner skip the SDK's view.
        bannerCreated_ = true;
        // A banner asked for before the SDK was ready is put up now.
        if (isBannerShowing)
            Sdk().ShowBanner(bannerUnit());
    });
}

void MaxManager::InitializeMRecAds() {
    Guarded("Lỗi InitializeMRecAds:", [this] {
        // The safe area is the part of the window the reference screen fills, in pixels; the
        // screen is kReferenceWidthDp points wide, whatever the window's size.
        const Rect safe = Input::screen().referenceArea();
        // Pixels per point, used to turn the pixel sizes into points. The floor of 0.01 keeps the
        // divisions below from dividing by zero when the screen has no size yet.
        const double density =
            std::max(0.01, static_cast<double>(Input::screen().scale() * kReferenceUnitsPerDp));
        // Centres a view 300 points wide. An area of 1080 x 1920 pixels at density 3 is 360 x 640
        // points, so x = (360 - 300) * 0.5 = 30.
        const float x = std::trunc(static_cast<float>((safe.width / density - 300) * 0.5));
        // The top edge of a view 250 points high that leaves 80 points beneath it: in the same
        // example 640 - 250 - 80 = 310.
        const float bottomY = std::trunc(static_cast<float>(safe.height / density - 250 - 80));
        mrecTopPosition_x = mrecBottomPosition_x = x;
        mrecTopPosition_y = 80;
        mrecBottomPosition_y = bottomY;
        ReportAd(AdAction::Request, AdFormat::Mrec, "", AdSource::Mediation);
        Sdk().CreateMrec(mrecUnit(), mrecBottomPosition_x, mrecBottomPosition_y);
        mrecCreated_ = true;
        MediationAdEvents& e = Sdk().Events(AdFormat::Mrec);
        e.onClicked = [](const AdInfo&) {
            if (FirebaseManager* fm = Analytics())
                fm->ads_mrecs_click();
        };
        e.onRevenuePaid = [](const AdInfo& info) {
            // Looks up the registered manager at the time of the event instead of holding a
            // handle; with none, the revenue is not reported.
            if (MaxManager* m = MaxManager::TryGet()) {
                Log("Banner ad revenue paid");
                m->ReportRevenue(info, "Banner", "MREC");
            }
        };
        e.onLoaded = [](const AdInfo&) {
            ReportAd(AdAction::Loaded, AdFormat::Mrec, "", AdSource::Mediation);
        };
        e.onDisplayed = [](const AdInfo& info) {
            ReportAd(AdAction::Shown, AdFormat::Mrec, info.placement, AdSource::Mediation);
        };
        e.onLoadFailed = [](const std::string&, const AdError&) {
            ReportAd(AdAction::Failed, AdFormat::Mrec, "", AdSource::Mediation);
        };
        // Puts up an MREC asked for before the SDK was ready. Both tests count: HideMRECsAds
        // clears isShowMRECsAds but leaves currentBanner at MREC, so the flag is what stops a
        // hidden one from coming back here.
        if (isShowMRECsAds && currentBanner == BANNER::MREC)
            Sdk().ShowMrec(mrecUnit());
    });
}

// ---- loading ------------------------------------------------------------------------------

void MaxManager::LoadInterstitial() {
    // Cleared before the checks, so even a call that loads nothing leaves the flag false.
    // LoadRewardedAd does not touch it, which is why ShowRewardedAd clears it itself.
    showingAds = false;
    Guarded("Lỗi LoadInterstitial:", [this] {
        // Returning before ReportAd keeps the audit to requests really made. Being offline
        // schedules no retry here; a later ShowInterstitial that finds no ad ready calls this
        // again.
        if (!Application::IsNetworkReachable() || IsLoadInterstitial())
            return;
        ReportAd(AdAction::Request, AdFormat::Interstitial, "", AdSource::Mediation);
        Sdk().LoadInterstitial(interstitialUnit());
    });
}

bool MaxManager::IsLoadInterstitial() const {
    return Sdk().IsInterstitialReady(interstitialUnit());
}

void MaxManager::LoadRewardedAd() {
    Guarded("Lỗi LoadRewardedAd:", [this] {
        if (!Application::IsNetworkReachable() || isRewardedVideoAvailable())
            return;
        ReportAd(AdAction::Request, AdFormat::Rewarded, "", AdSource::Mediation);
        Sdk().LoadRewarded(rewardedUnit());
    });
}

bool MaxManager::isRewardedVideoAvailable() const {
    return Sdk().IsRewardedReady(rewardedUnit());
}

// 2, 4, 8, 16 s of game time after the first four failures in a row, then 16 s each.
void MaxManager::ScheduleRetry(bool interstitial) {
    int& attempt = interstitial ? interstitialRetryAttempt : rewardedRetryAttempt;
    // Raised before the delay is worked out, so the first failure gives 2^1 = 2 s, and the fifth
    // gives 2^min(4, 5) = 16 s. The two formats count separately.
    attempt += 1;
    const float delay = std::pow(2.0f, static_cast<float>(std::min(4, attempt)));
    // Makes earlier timers of this format stale. If a timer holds token 3 and another retry is
    // scheduled, the stored token becomes 4; the first timer finds the mismatch and does not load,
    // so only the newest one does.
    const int token = ++retryToken_[interstitial ? 0 : 1];
    Timer::Schedule(this, delay, [this, interstitial, token] {
        if (retryToken_[interstitial ? 0 : 1] != token)
            return;
        if (interstitial)
            LoadInterstitial();
        else
            LoadRewardedAd();
    });
}

// ---- interstitial -------------------------------------------------------------------------

bool MaxManager::ShowInterstitial(const std::string& placement, Callback OnFinish, bool isSkip,
                                  bool showMrecAfter) {
    if (AdMobManager* admob = AdMobManager::TryGet())
        admob->showingAds = false;
    const AdSuppression flags = Flags();
    // With the cheat on, the caller goes on at once and gets false, since no ad was shown. The
    // stored callbacks are left alone.
    if (flags.isCheatOn) {
        if (OnFinish)
            OnFinish();
        return false;
    }
    bool shown = false;
    bool ok = Guarded("Lỗi Inter: ", [&] {
        // Written on every call that gets this far, whichever way the test below goes. The values
        // are, in order: editor, interstitials removed, all ads removed, skip.
        LogWarning(std::string("Ko đủ ĐK show Inter") + TrueFalse(Application::IsEditor()) + "_" +
                   TrueFalse(flags.isRemoveInterAds) + "_" + TrueFalse(flags.isRemoveAllAds) + "_" +
                   TrueFalse(isSkip));
        if (isSkip || Application::IsEditor() || flags.isRemoveInterAds || flags.isRemoveAllAds) {
            if (OnFinish)
                OnFinish();
            shown = false;
            return;
        }
        // Wraps the caller's callback so that whatever ends the request also takes the cover down,
        // after the caller's own work has run.
        OnInter_Finish = [OnFinish] {
            if (OnFinish)
                OnFinish();
            AdsCover::Hide();
        };
        if (FirebaseManager* fm = Analytics())
            fm->ads_inter_click();
        if (!IsLoadInterstitial() || testBackFill) {
            // Starts a load for a later request; this one does not wait for it. When testBackFill
            // forces this branch although an ad is ready, the call returns without loading.
            LoadInterstitial();
            showingAds = false;
            // If the ad network takes over, OnInter_Finish stays in its slot and true is returned.
            // Otherwise it runs now, so the caller is not left waiting for an ad that will not
            // come.
            shown = isBackFill && InterstitialBackFill();
            if (!shown)
                Take(OnInter_Finish);
            return;
        }
        // The cover decides when to run this, so it holds a weak handle and its own copy of the
        // placement instead of references to this call.
        Weak<MaxManager> self = this;
        AdsCover::Present(
            [self, placement] {
                if (MaxManager* m = self.Get())
                    m->ShowInterstitialBehindCover(placement);
            },
            showMrecAfter);
        // True means the cover has been put up with the ad to follow, not that the ad is already
        // on screen.
        shown = true;
    });
    if (ok)
        return shown;
    // Reached only when something in the guarded block threw: the backfill gets its chance, and
    // failing that the caller goes on.
    showingAds = false;
    if (isBackFill && InterstitialBackFill())
        return true;
    // If the exception came out of the callback itself, Take had already emptied the slot, so it
    // is not run a second time.
    Take(OnInter_Finish);
    return false;
}

// Hands over no callback: the caller's stays in OnInter_Finish. False when there is no
// AdMobManager or it shows nothing, and the callers then run the callback themselves.
bool MaxManager::InterstitialBackFill() {
    AdMobManager* admob = AdMobManager::TryGet();
    return admob && admob->ShowInterstitialAd();
}

void MaxManager::ShowInterstitialBehindCover(const std::string& placement) {
    AppsflyerEventRegister::af_inters_ad_eligible();
    // Set before the SDK is asked to show, so an app state notice caused by the ad's opening
    // already finds it true.
    showingAds = true;
    if (FirebaseManager* fm = Analytics())
        fm->ads_inter_start_show();
    placement_ = placement;
    Sdk().ShowInterstitial(interstitialUnit(), placement);
}

// ---- rewarded -----------------------------------------------------------------------------

bool MaxManager::ShowRewardedAd(const std::string& scene, const std::string& button_name,
                                Callback OnFinish, Callback OnFail) {
    if (AdMobManager* admob = AdMobManager::TryGet())
        admob->showingAds = false;
    const AdSuppression flags = Flags();
    // The cheat grants the reward without an ad, yet returns false; the removed-ads case further
    // down grants it and returns true. A caller should take the outcome from the callbacks, not
    // from the result.
    if (flags.isCheatOn) {
        if (OnFinish)
            OnFinish();
        return false;
    }
    bool result = false;
    bool ok = Guarded("Lỗi VideoAds: ", [&] {
        OnRewardAds_Finish = [OnFinish] {
            if (OnFinish)
                OnFinish();
            AdsCover::Hide();
        };
        rewardPlacement = scene;
        reward = button_name;
        OnRewardAds_Fail = [OnFail] {
            if (OnFail)
                OnFail();
            AdsCover::Hide();
        };
        // Cleared for each request, so that a reward earned in an earlier ad cannot count for this
        // one.
        recieveReward = false;
        if (FirebaseManager* fm = Analytics())
            fm->Ads_Reward_Click(scene, button_name);
        // In the editor or with these ads removed, the player gets the reward at once. The fail
        // callback is dropped, so the request has a single outcome.
        if (Application::IsEditor() || flags.isRemoveRewardAds || flags.isRemoveAllAds) {
            Take(OnRewardAds_Finish);
            OnRewardAds_Fail = nullptr;
            result = true;
            return;
        }
        if (isRewardedVideoAvailable() && !testBackFill) {
            Weak<MaxManager> self = this;
            AdsCover::Present(
                [self, scene, button_name] {
                    if (MaxManager* m = self.Get())
                        m->ShowRewardedBehindCover(scene, button_name);
                },
                false);
            result = true;
            return;
        }
        LogError("Lỗi chưa load đc Video Ads");
        showingAds = false;
        // Asks for an ad for the next attempt; this request goes to the backfill straight away.
        LoadRewardedAd();
        result = RewardedBackFill(OnFinish);
    });
    if (ok)
        return result;
    showingAds = false;
    return RewardedBackFill(OnFinish);
}

// The ad network's rewarded ad in place of the mediation's. The request ends in exactly one of
// its callbacks: the backfill's reward calls OnFinish, its close without one OnFail; with no
// backfill at all OnFail runs at once and the "not available" notice shows.
bool MaxManager::RewardedBackFill(const Callback& OnFinish) {
    AdMobManager* admob = isBackFill ? AdMobManager::TryGet() : nullptr;
    if (admob) {
        // Both slots are emptied before the ad network is asked, so that nothing on the mediation
        // side can also finish this request. The fail callback moves to a local, to be handed over
        // or put back.
        Callback fail = std::move(OnRewardAds_Fail);
        OnRewardAds_Fail = nullptr;
        OnRewardAds_Finish = nullptr;
        if (admob->ShowRewardedAd(OnFinish, fail))
            return true;
        // The network showed nothing, so the callback returns to its slot for the Take below,
        // which reports the failure.
        OnRewardAds_Fail = std::move(fail);
    }
    Take(OnRewardAds_Fail);
    OnRewardAds_Finish = nullptr;
    // The notice depends on isBackFill: it shows when backfill is on but gave no ad, or when there
    // is no AdMobManager. With backfill off, only OnFail runs.
    if (isBackFill)
        if (AdsCover* cover = AdsCover::Current())
            cover->ShowRewardAdsNotAvailable();
    return false;
}

void MaxManager::ShowRewardedBehindCover(const std::string& scene, const std::string& button_name) {
    AppsflyerEventRegister::af_rewarded_ad_eligible();
    showingAds = true;
    if (FirebaseManager* fm = Analytics())
        fm->Ads_Reward_Show(scene, button_name);
    // The SDK gets the button name as its placement; the scene goes only to analytics.
    Sdk().ShowRewarded(rewardedUnit(), button_name);
}

// ---- banner and MREC ----------------------------------------------------------------------

void MaxManager::ShowBanner() {
    const AdSuppression flags = Flags();
    if (flags.isCheat || flags.isCheatOn)
        return;
    // Cleared so that a later InitializeMRecAds does not put up an MREC, and the next ShowMRECsAds
    // is not taken for a repeat.
    isShowMRECsAds = false;
    currentBanner = BANNER::BANNER_MAX;
    Log(std::string("currentbanner : ") + BannerName(currentBanner));
    if (Application::IsEditor() || flags.isRemoveAllAds)
        return;
    Guarded("Lỗi ShowBanner:", [this] {
        // Before the view exists only the flag below is set, and InitializeBannerAds shows the
        // banner once it has created it.
        if (bannerCreated_)
            Sdk().ShowBanner(bannerUnit());
        if (AdMobManager* admob = AdMobManager::TryGet())
            admob->DestroyBannerView();
        // Set last: if an SDK call throws, it keeps its old value, and a ReloadBanner that finds
        // it false tries again.
        isBannerShowing = true;
    });
}

void MaxManager::HideBanner() {
    Guarded("Lỗi HideBanner:", [this] {
        if (bannerCreated_)
            Sdk().HideBanner(bannerUnit());
        // Cleared even when no view exists yet, which cancels a banner asked for before the SDK
        // was ready.
        isBannerShowing = false;
    });
}

// Brings the banner in line with the current removal flags. It does nothing when they already
// agree, so it can be called repeatedly.
void MaxManager::ReloadBanner() {
    const AdSuppression flags = Flags();
    if (flags.isRemoveAllAds || flags.isRemoveBannerAds) {
        if (isBannerShowing)
            HideBanner();
    } else if (!isBannerShowing) {
        ShowBanner();
    }
}

void MaxManager::ShowMRECsAds(MRECPosition position) {
    if (Flags().isCheat)
        return;
    bool ok = Guarded("Lỗi ShowMRCsAds:", [&] {
        // The position is updated before the repeat check, so a call while the MREC is up still
        // moves it. Bottom uses the computed coordinates, top the SDK's own anchor.
        if (mrecCreated_) {
            if (position == MRECPosition::Bottom)
                Sdk().UpdateMrecPosition(mrecUnit(), mrecBottomPosition_x, mrecBottomPosition_y);
            else
                Sdk().UpdateMrecPosition(mrecUnit(), AdViewPosition::TopCenter);
        }
        if (isShowMRECsAds)
            return;
        if (!Flags().isRemoveAllAds)
            ShowMrec("Show mrec ne");
    });
    if (!ok)
        if (FirebaseManager* fm = Analytics())
            fm->ads_mrecs_fail("exception");
}

// Shows the MREC wherever it was last placed. Unlike ShowMRECsAds, it does not look at isCheat and
// sends no failure event on an exception.
void MaxManager::ShowMrecBackUp() {
    if (!isShowMRECsAds && !Flags().isRemoveAllAds)
        Guarded("Lỗi ShowMRCsAds:", [this] { ShowMrec("Show mrec backup ne"); });
}

void MaxManager::ShowMrec(const char* logLine) {
    // Comes before the state changes: if it throws, isShowMRECsAds stays false and a later call
    // tries again. With no view yet, the state is still recorded, and InitializeMRecAds acts on
    // it.
    if (mrecCreated_)
        Sdk().ShowMrec(mrecUnit());
    Log(logLine);
    mrecShown = true;
    currentBanner = BANNER::MREC;
    isShowMRECsAds = true;
    if (FirebaseManager* fm = Analytics())
        fm->ads_mrecs_show();
}

void MaxManager::HideMRECsAds() {
    if (mrecCreated_)
        Sdk().HideMrec(mrecUnit());
    mrecShown = false;
    // Hidden means no longer shown: the next ShowMRECsAds must bring it back, whether or not a
    // banner was asked for in between, and a late load must not show it again.
    isShowMRECsAds = false;
    Log("Hide mrec ne");
}

// ---- return from the background ---------------------------------------------------------------

void MaxManager::OnAppStateChanged(AppState state, SwitchAppAdsType type) {
    Log(std::string("App State changed to : ") + AppStateName(state));
    if (state != AppState::Foreground || timeBeforeSwitchApp > 0)
        return;
    AdMobManager* admob = AdMobManager::TryGet();
    // Either manager may have had the full-screen ad. Coming back from one also brings the app to
    // the foreground, and must not lead straight into another ad.
    const bool networkShowing = admob && admob->showingAds;
    if (!showingAds && !networkShowing) {
        LogError("Đủ điều kiện show Ads SwitchApps");
        ShowSwitchAppAds(type);
        return;
    }
    LogError("AOA_Vừa xem Ads xong");
    LogError(fmt::format("MaxManager.ins.showingAds = {}", TrueFalse(showingAds)));
    LogError(fmt::format("AdMobManager.ins.showingAds = {}", TrueFalse(networkShowing)));
}

void MaxManager::ShowSwitchAppAds(SwitchAppAdsType type) {
    // Inter is the one type that shows anything; the others end here quietly.
    if (type != SwitchAppAdsType::Inter)
        return;
    LogWarning("Show Interstitial On Switch App");
    // An empty callback is fine, as ShowInterstitial tests it before calling. The request still
    // passes through the same removal flags, cover and backfill as any other.
    ShowInterstitial("resume_app", {}, false, false);
}

void MaxManager::Test() {
    GameEnvironment::Current().consent().ShowPrivacyOptionsForm({});
}

}  // namespace legion

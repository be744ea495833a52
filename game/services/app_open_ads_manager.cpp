/*
 * Keeps one app-open ad loaded, shows it on request and reloads after it closes or fails to open.
 * LoadAppOpenAd stores the loaded ad's id in `appOpenAd`, where 0 means none, and ShowAppOpenAd
 * either shows that ad or starts a load. The event handlers report each step to the ad audit and
 * call LoadAOACheckList for the next ad. Ad events, show attempts and app-state changes also hide
 * the MREC and bring the banner back through MaxManager.
 */
#include "game/services/app_open_ads_manager.h"

#include "engine/platform/log.h"
#include "game/services/ad_audit.h"
#include "game/services/ad_mob_manager.h"
#include "game/services/game_environment.h"
#include "game/services/max_manager.h"
#include "game/services/plugin_manager.h"

namespace legion {

namespace {

AdNetworkSdk& Sdk() {
    return GameEnvironment::Current().adNetwork();
}

void Report(AdAction action) {
    ReportAd(action, AdFormat::AppOpen, "", AdSource::AdNetwork);
}

// After every app-open ad event and show attempt: the MREC goes, the banner comes back.
void RestoreSmallAds() {
    if (MaxManager* max = MaxManager::TryGet()) {
        max->HideMRECsAds();
        max->ShowBanner();
    }
}

}  // namespace

void AppOpenAdsManager::Awake() {
    if (RegisterOrDestroy())
        adUnitId_AOA = GameEnvironment::Current().Setting("networkAppOpenUnit");
}

// The handlers belong to the app-open format rather than to one ad, so setting them once covers
// every later load. Those that touch the manager hold it weakly, because an event can arrive after
// it is destroyed.
void AppOpenAdsManager::SubscribeEvents() {
    if (subscribed_)
        return;
    subscribed_ = true;
    Weak<AppOpenAdsManager> self = this;
    NetworkAdEvents& e = Sdk().Events(AdFormat::AppOpen);
    e.onPaid = [](NetworkAdId, const AdValue& v) {
        Report(AdAction::Revenue);
        Log(fmt::format("App open ad paid {} {}.", v.valueMicros, v.currencyCode));
    };
    e.onImpression = [](NetworkAdId) {
        Report(AdAction::Shown);
        Log("App open ad recorded an impression.");
    };
    e.onClicked = [](NetworkAdId) { Log("App open ad was clicked."); };
    e.onOpened = [](NetworkAdId) {
        RestoreSmallAds();
        Log("App open ad full screen content opened.");
    };
    e.onClosed = [self](NetworkAdId) {
        Report(AdAction::Closed);
        RestoreSmallAds();
        Log("App open ad full screen content closed.");
        if (AppOpenAdsManager* aoa = self.Get())
            aoa->LoadAOACheckList();
    };
    // A failed opening takes the same path as a close, so a fresh ad replaces the one that could
    // not be shown.
    e.onFailedToOpen = [self](NetworkAdId, const AdError& error) {
        Report(AdAction::Failed);
        RestoreSmallAds();
        LogError("App open ad failed to open full screen content with error : " + error.message);
        if (AppOpenAdsManager* aoa = self.Get())
            aoa->LoadAOACheckList();
    };
}

// The previous ad is destroyed and its id cleared before the request, so IsAdAvailable is false
// until the new one arrives. A failed load leaves the id at 0 and does not retry by itself; the
// next ShowAppOpenAd finds no ad and starts another load.
void AppOpenAdsManager::LoadAppOpenAd() {
    SubscribeEvents();
    checkedAOAIndex += 1;
    if (appOpenAd != 0) {
        Sdk().Destroy(appOpenAd);
        appOpenAd = 0;
    }
    Report(AdAction::Request);
    Weak<AppOpenAdsManager> self = this;
    // The answer comes later, possibly after the manager is gone; in that case it is dropped
    // without a report.
    Sdk().LoadAppOpen(adUnitId_AOA, [self](const NetworkLoadResult& r) {
        AppOpenAdsManager* aoa = self.Get();
        if (!aoa)
            return;
        if (!r.ok()) {
            Report(AdAction::Failed);
            LogError("Failed to load AOA with error : " + r.error.message);
            return;
        }
        Report(AdAction::Loaded);
        Log("App open ad loaded with response : " + r.responseInfo);
        aoa->appOpenAd = r.id;
    });
}

bool AppOpenAdsManager::IsAdAvailable() const {
    return appOpenAd != 0 && Sdk().CanShowAd(appOpenAd);
}

// With isSkipAOA set, a ready ad stays loaded and nothing is shown. The small ads are restored on
// every path, including the one where no ad is ready.
void AppOpenAdsManager::ShowAppOpenAd() {
    if (IsAdAvailable()) {
        Log("Showing app open ad.");
        if (!isSkipAOA)
            Sdk().Show(appOpenAd);
    } else {
        LogError("App open ad is not ready yet.");
        // LoadAppOpenAd adds one, so the counter reads 1 after this load; it stays 0 when the
        // services have not started.
        checkedAOAIndex = 0;
        // Loads wait for the ad services, which start only once consent allows them.
        if (AdMobManager* admob = AdMobManager::TryGet(); admob && admob->initialized())
            LoadAppOpenAd();
    }
    RestoreSmallAds();
}

// Clears the skip flag first, so a ready ad is really shown.
void AppOpenAdsManager::ShowAOA() {
    isSkipAOA = false;
    ShowAppOpenAd();
}

void AppOpenAdsManager::LoadAOACheckList() {
    checkedAOAIndex = 0;
    LoadAppOpenAd();
}

// An app-open ad is offered only on a return to the foreground, when neither manager marks an ad
// as showing and the AOA_SwitchApps rule is on. Without a PluginManager the rule counts as off.
void AppOpenAdsManager::OnAppStateChanged(AppState state) {
    Log(std::string("App State changed to : ") + AppStateName(state));
    if (state == AppState::Foreground) {
        MaxManager* max = MaxManager::TryGet();
        AdMobManager* admob = AdMobManager::TryGet();
        const bool adShowing = (max && max->showingAds) || (admob && admob->showingAds);
        PluginManager* plugins = PluginManager::TryGet();
        if (!adShowing && plugins && plugins->AOA_SwitchApps) {
            LogError("AOA_Đủ điều kiện show SwitchApps");
            isSkipAOA = false;
            ShowAppOpenAd();
        } else if (adShowing) {
            LogError("AOA_Vừa xem Ads xong");
        }
    }
    // Runs for background notices too, whether or not an ad was offered.
    if (MaxManager* max = MaxManager::TryGet()) {
        max->HideMRECsAds();
        max->ShowBanner();
    }
}

}  // namespace legion

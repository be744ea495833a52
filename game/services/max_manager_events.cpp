// MaxManager: the mediation SDK's interstitial and rewarded events, and the revenue report.
#include "engine/platform/log.h"
#include "game/data/game_save.h"
#include "game/services/ad_audit.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_environment.h"
#include "game/services/impression_data.h"
#include "game/services/max_manager.h"
#include "game/services/services_host.h"
#include "sdk/attribution_sdk.h"
#include "sdk/mediation_sdk.h"

namespace legion {

namespace {

// Null when no FirebaseManager is registered, so each caller tests the result. TryGet is used
// because ins() would log an error on every ad event without one.
FirebaseManager* Analytics() {
    return FirebaseManager::TryGet();
}

GameSave* Record() {
    return GameEnvironment::Current().record();
}

// Runs a stored callback at most once. The slot is emptied before the call, so a callback that
// requests another ad can store a new one there without losing it, and a second event for the same
// ad finds nothing to run. The explicit nullptr matters because a moved-from std::function is not
// guaranteed to be empty.
void Take(MaxManager::Callback& slot) {
    MaxManager::Callback run = std::move(slot);
    slot = nullptr;
    if (run)
        run();
}

std::string ErrorText(const AdError& error) {
    return std::to_string(error.code);
}

}  // namespace

// ---- interstitial -------------------------------------------------------------------------

void MaxManager::OnInterstitialClicked(const AdInfo&) {
    interstitialRetryAttempt = 0;
}

void MaxManager::OnInterstitialRevenuePaid(const AdInfo& info) {
    Log("Interstitial revenue paid");
    ReportRevenue(info, "interstitial", "interstitial");
}

void MaxManager::OnInterstitialLoaded(const AdInfo&) {
    // A successful load ends the run of failures, so the next failed load counts its retries from
    // zero again.
    interstitialRetryAttempt = 0;
    ReportAd(AdAction::Loaded, AdFormat::Interstitial, "", AdSource::Mediation);
    Log("Interstitial loaded");
    if (FirebaseManager* fm = Analytics())
        fm->ads_inter_load();
    AppsflyerEventRegister::af_inters_api_called();
}

void MaxManager::OnInterstitialLoadFailed(const std::string&, const AdError& error) {
    ReportAd(AdAction::Failed, AdFormat::Interstitial, "", AdSource::Mediation);
    // The argument picks the format: true retries the interstitial, false (in
    // OnRewardedLoadFailed) the rewarded ad.
    ScheduleRetry(true);
    LogWarning("Interstitial failed to load with error code: " + ErrorText(error));
    if (FirebaseManager* fm = Analytics())
        fm->ads_inter_load_fail("Load Fail: " + ErrorText(error));
    showingAds = false;
}

// A failed display still runs OnInter_Finish, the same callback as a normal close, so the game
// flow waiting behind the ad goes on either way. isMoreFun and isChallenge are dropped here
// because OnInterstitialDisplayed, which otherwise uses them up, did not run for this ad; left
// set, they would be counted against the next one.
void MaxManager::OnInterstitialDisplayFailed(const AdInfo& info, const AdError& error) {
    ReportAd(AdAction::Failed, AdFormat::Interstitial, info.placement, AdSource::Mediation);
    interstitialRetryAttempt = 0;
    LoadInterstitial();
    Take(OnInter_Finish);
    LogWarning("Interstitial failed to display with error code: " + ErrorText(error));
    if (FirebaseManager* fm = Analytics())
        fm->ads_inter_fail("Display Fail: " + ErrorText(error));
    isMoreFun = isChallenge = showingAds = false;
}

// The waiting flow resumes here, when the ad closes, and not when it appears. The next ad is
// requested before the callback runs, so loading starts whatever the callback goes on to do.
void MaxManager::OnInterstitialHidden(const AdInfo& info) {
    ReportAd(AdAction::Closed, AdFormat::Interstitial, info.placement, AdSource::Mediation);
    interstitialRetryAttempt = 0;
    LoadInterstitial();
    Take(OnInter_Finish);
    Log("Interstitial dismissed");
    AdsCover::Hide();
    isMoreFun = isChallenge = showingAds = false;
}

void MaxManager::OnInterstitialDisplayed(const AdInfo& info) {
    ReportAd(AdAction::Shown, AdFormat::Interstitial, info.placement, AdSource::Mediation);
    interstitialRetryAttempt = 0;
    // Stays 0 when there is no save record. Otherwise the count is raised before it is read, so
    // the first interstitial shown on a new record is reported as 1.
    int watched = 0;
    if (GameSave* record = Record())
        watched = ++record->amountInterWatched;
    Log("Interstitial Displayed");
    AdsCover::Hide();
    FirebaseManager* fm = Analytics();
    if (fm)
        fm->ads_inter_displayed();
    AppsflyerEventRegister::af_inters_displayed(watched);
    // These counts come on top of the general one: with isMoreFun set, both ads_inter_displayed
    // and ads_inter_morefun_displayed are sent. Each flag is cleared once used, so it marks a
    // single ad.
    if (isMoreFun) {
        if (fm)
            fm->ads_inter_morefun_displayed();
        isMoreFun = false;
    }
    if (isChallenge) {
        if (fm)
            fm->ads_inter_challenge_displayed();
        isChallenge = false;
    }
}

// ---- rewarded -----------------------------------------------------------------------------

void MaxManager::OnRewardedClicked(const AdInfo&) {
    Log("Rewarded ad clicked");
}

void MaxManager::OnRewardedRevenuePaid(const AdInfo& info) {
    // Analytics and attribution get different names for the same format, "video_reward" and
    // "Reward"; the interstitial uses one name for both.
    ReportRevenue(info, "video_reward", "Reward");
    Log("Rewarded ad revenue paid");
}

void MaxManager::OnRewardedLoaded(const AdInfo&) {
    ReportAd(AdAction::Loaded, AdFormat::Rewarded, "", AdSource::Mediation);
    Log("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
    AppsflyerEventRegister::af_rewarded_api_called();
}

// A failed load only schedules a retry. The stored callbacks are left alone, because they belong
// to a request to show an ad and not to a load.
void MaxManager::OnRewardedLoadFailed(const std::string&, const AdError& error) {
    ReportAd(AdAction::Failed, AdFormat::Rewarded, "", AdSource::Mediation);
    ScheduleRetry(false);
    LogWarning("Rewarded ad failed to load with error code: " + ErrorText(error));
}

void MaxManager::OnRewardedDisplayFailed(const AdInfo& info, const AdError& error) {
    ReportAd(AdAction::Failed, AdFormat::Rewarded, info.placement, AdSource::Mediation);
    LoadRewardedAd();
    // The success callback is dropped before the failure one runs. In the other order, a failure
    // callback that starts a new rewarded request would have its fresh OnRewardAds_Finish wiped.
    OnRewardAds_Finish = nullptr;
    Take(OnRewardAds_Fail);
    showingAds = false;
    LogWarning("Rewarded ad failed to display with error code: " + ErrorText(error));
    if (FirebaseManager* fm = Analytics())
        fm->Ads_Reward_Fail(rewardPlacement, reward, "Display Fail: " + ErrorText(error));
}

void MaxManager::OnRewardedDisplayed(const AdInfo& info) {
    ReportAd(AdAction::Shown, AdFormat::Rewarded, info.placement, AdSource::Mediation);
    // Cleared as each ad appears, so a reward left over from an earlier ad cannot pay for this
    // one.
    recieveReward = false;
    int watched = 0;
    if (GameSave* record = Record())
        watched = ++record->amountRewardWatched;
    Log("Rewarded ad displayed");
    AdsCover::Hide();
    if (FirebaseManager* fm = Analytics())
        fm->Ads_Reward_Complete(rewardPlacement, reward);
    AppsflyerEventRegister::af_rewarded_displayed(watched);
}

void MaxManager::OnRewardedReceivedReward(const AdInfo& info, const AdReward&) {
    ReportAd(AdAction::Reward, AdFormat::Rewarded, info.placement, AdSource::Mediation);
    // Only notes that the reward was earned. The game's callback waits for OnRewardedHidden, so it
    // runs after the ad has closed.
    recieveReward = true;
    Log("Rewarded ad received reward");
    AppsflyerEventRegister::af_rewarded_ad_completed();
}

void MaxManager::OnRewardedHidden(const AdInfo& info) {
    ReportAd(AdAction::Closed, AdFormat::Rewarded, info.placement, AdSource::Mediation);
    LoadRewardedAd();
    // The flag as it stands at closing decides the outcome. Displayed, reward, hidden goes false,
    // true, and runs OnRewardAds_Finish; displayed, then hidden with no reward between them leaves
    // it false and runs OnRewardAds_Fail. The opposite callback is cleared first, so one request
    // cannot end both ways.
    if (recieveReward) {
        recieveReward = false;
        OnRewardAds_Fail = nullptr;
        Take(OnRewardAds_Finish);
    } else {
        OnRewardAds_Finish = nullptr;
        Take(OnRewardAds_Fail);
    }
    showingAds = false;
    Log("Rewarded ad dismissed");
    AdsCover::Hide();
}

// ---- revenue ------------------------------------------------------------------------------

void MaxManager::ReportRevenue(const AdInfo& info, const char* analyticsFormat,
                               const char* attributionFormat) {
    // One paid impression goes to three receivers: the ad audit, analytics when its manager
    // exists, and the attribution SDK. The audit takes the format from the ad info itself; the two
    // string arguments name it for the other two.
    ReportAd(AdAction::Revenue, info.format, info.placement, AdSource::Mediation);
    GameEnvironment& env = GameEnvironment::Current();
    // The values are matched by position, so their order must follow the fields of ImpressionData.
    ImpressionData impression{env.mediation().configuration().countryCode,
                              info.networkName,
                              info.adUnitIdentifier,
                              info.placement,
                              info.revenue,
                              analyticsFormat};
    if (FirebaseManager* fm = Analytics())
        fm->ADS_RevenuePain(impression);
    AdRevenueReport report;
    report.monetizationNetwork = info.networkName;
    report.mediationNetwork = env.Setting("mediationNetworkId", "mediation");
    report.currency = "USD";
    report.revenue = info.revenue;
    // These parameters are text, so the revenue is sent a second time as a string: 0.0125 becomes
    // "0.0125". The country, unit, network and placement are read back from the impression, which
    // keeps both reports in agreement.
    report.additionalParameters = {
        {"AdFormat", attributionFormat},         {"AdUnitIdentifier", impression.AdUnitIdentifier},
        {"CountryCode", impression.CountryCode}, {"NetworkName", impression.NetworkName},
        {"Placement", impression.Placement},     {"Revenue", fmt::format("{}", info.revenue)}};
    env.attribution().LogAdRevenue(report);
}

}  // namespace legion

/*
 * Exercises MediationSdk from initialization through loading, showing and closing ads, for
 * full-screen ads as well as for banners and MRECs. A test sets config, then calls Initialized()
 * or a helper built on it, which creates the SDK, attaches a recorder and steps past the start-up
 * delay. All handlers write to one events list, so the order across formats can be checked too,
 * and paid impressions also keep their details. Full-screen ads take turns on the screen and are
 * used up by showing, while small ads stay, refresh themselves and are paid only when uncovered.
 */
#include "sdk/mediation_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "sdk/sdk_config.h"
#include "tests/sdk/sdk_test_support.h"

namespace legion::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kInter = "inter-unit";
constexpr const char* kRewarded = "rewarded-unit";
constexpr const char* kBanner = "banner-unit";
constexpr const char* kMrec = "mrec-unit";

// Records every event of every format as a short text, in delivery order.
class MediationSdkTest : public ::testing::Test {
  protected:
    // The tests' steps are worked out from these values. A full-screen ad, for example, offers its
    // close button after 1 second, can be closed by the simulated user from 2 and ends at 5; a
    // small ad loads in 0.5 and refreshes after 10.
    MediationSdkTest() {
        config.adInitSeconds = 0.1;
        config.interstitial.loadLatencySeconds = 1;
        config.rewarded.loadLatencySeconds = 1;
        config.banner.loadLatencySeconds = 0.5;
        config.mrec.loadLatencySeconds = 0.5;
        config.fullScreenAdSeconds = 5;
        config.closeButtonAfterSeconds = 1;
        config.earlyCloseAfterSeconds = 2;
        config.bannerRefreshSeconds = 10;
    }

    // Creation waits for the first call so that a test can change config beforehand. Tests that
    // try several settings reset sdk and come through here again, which also attaches the recorder
    // to the new object.
    MediationSdk& Sdk() {
        if (!sdk) {
            sdk = std::make_unique<MediationSdk>(config);
            for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner,
                               AdFormat::Mrec, AdFormat::AppOpen})
                Record(f);
        }
        return *sdk;
    }

    // Steps exactly the start-up delay, so loads are accepted on return. It may be called again on
    // a running SDK, as the seed test does in each round; every call moves the clock by 0.1
    // seconds.
    MediationSdk& Initialized() {
        Sdk().Initialize("sdk-key", {});
        UpdateFor(*sdk, 0.1);
        return *sdk;
    }

    void Record(AdFormat f) {
        const std::string p = std::string(AdFormatName(f)) + ":";
        MediationAdEvents& e = sdk->Events(f);
        e.onLoaded = [this, p](const AdInfo&) { events.push_back(p + "loaded"); };
        e.onLoadFailed = [this, p](const std::string&, const AdError& error) {
            events.push_back(p + "load_failed " + std::to_string(error.code));
        };
        e.onDisplayed = [this, p](const AdInfo&) { events.push_back(p + "displayed"); };
        e.onDisplayFailed = [this, p](const AdInfo&, const AdError& error) {
            events.push_back(p + "display_failed " + std::to_string(error.code));
        };
        e.onClicked = [this, p](const AdInfo&) { events.push_back(p + "clicked"); };
        e.onHidden = [this, p](const AdInfo&) { events.push_back(p + "hidden"); };
        // Besides the text, keeps the ad's details, so a test can check what was paid for and not
        // just that something was.
        e.onRevenuePaid = [this, p](const AdInfo& info) {
            events.push_back(p + "revenue");
            impressions.push_back(info);
        };
        e.onReceivedReward = [this, p](const AdInfo&, const AdReward&) {
            events.push_back(p + "reward");
        };
    }

    // Loads the rewarded unit and shows it once it is ready.
    void LoadAndShowRewarded() {
        // The checks of the show start from an empty list, because the "loaded" event is cleared
        // before the ad goes up. A failed assertion here leaves just this helper, not the test
        // that called it.
        Initialized().LoadRewarded(kRewarded);
        UpdateFor(*sdk, 1);
        ASSERT_TRUE(sdk->IsRewardedReady(kRewarded));
        events.clear();
        sdk->ShowRewarded(kRewarded, "x2_coin");
    }

    // Declared before sdk and therefore destroyed after it.
    SdkConfig config;
    std::unique_ptr<MediationSdk> sdk;
    std::vector<std::string> events;
    std::vector<AdInfo> impressions;
};

TEST_F(MediationSdkTest, InitialisationNeedsAKeyAndLoadsBeforeItFail) {
    MediationConfiguration answer;
    // Asked for before initialization, so it fails with -1. The refused key is reported through
    // the callback: the error text filled there also proves that it ran.
    Sdk().LoadInterstitial(kInter);
    Sdk().Initialize("", [&](const MediationConfiguration& c) { answer = c; });
    UpdateFor(*sdk, 0.5);

    EXPECT_FALSE(answer.initialized);
    EXPECT_FALSE(answer.error.empty());
    EXPECT_THAT(events, ElementsAre("interstitial:load_failed -1"));
}

TEST_F(MediationSdkTest, SdkKeyIsMaskedInTheLogOnceGiven) {
    const std::string key = "k3y-6b1f0e9d2c8a7b5e4d3c2b1a0f9e8d7c";
    std::string heard;
    auto id = Logging::AddListener([&](LogLevel, const std::string& line) { heard += line; });

    Sdk().Initialize(key, {});
    // Logged by the test and not by the SDK, so the masking has to sit in the logging itself,
    // which learns the key from Initialize().
    LogError("init failed with key " + key);
    // Ends the listening before the text is examined.
    id.Reset();

    EXPECT_EQ(heard.find(key), std::string::npos) << heard;
}

TEST_F(MediationSdkTest, LoadAnswersAfterItsLatencyAndNeverInsideTheCall) {
    Initialized().LoadInterstitial(kInter);
    EXPECT_THAT(events, IsEmpty());

    // The second counts from the load call, not from start-up: nothing at 0.95, loaded at 1.0.
    UpdateFor(*sdk, 0.95);
    EXPECT_THAT(events, IsEmpty());
    UpdateFor(*sdk, 0.05);

    EXPECT_THAT(events, ElementsAre("interstitial:loaded"));
    EXPECT_TRUE(sdk->IsInterstitialReady(kInter));
}

TEST_F(MediationSdkTest, NoFillReportsLoadFailed) {
    config.interstitial.fillRate = 0;
    Initialized().LoadInterstitial(kInter);
    UpdateFor(*sdk, 1);

    // A load without fill gives 204, which tells it apart from -1 before initialization and -1009
    // without a network.
    EXPECT_THAT(events, ElementsAre("interstitial:load_failed 204"));
    EXPECT_FALSE(sdk->IsInterstitialReady(kInter));
}

TEST_F(MediationSdkTest, ShownInterstitialPaysItsImpressionCountsDownAndClosesItself) {
    Initialized().LoadInterstitial(kInter);
    UpdateFor(*sdk, 1);
    events.clear();

    sdk->ShowInterstitial(kInter, "Win");
    ASSERT_NE(sdk->ShowingAd(), nullptr);
    // Showing takes the ad at once, before any update, so the same ad cannot be shown twice.
    EXPECT_FALSE(sdk->IsInterstitialReady(kInter));
    UpdateFor(*sdk, 2);
    EXPECT_THAT(events, ElementsAre("interstitial:displayed", "interstitial:revenue"));
    // 5 seconds less the 2 that have passed. The comparison allows a tiny difference because the
    // time is summed from fractional steps.
    EXPECT_NEAR(sdk->ShowingAd()->secondsLeft, 3, 1e-6);
    EXPECT_TRUE(sdk->ShowingAd()->closeAvailable);
    UpdateFor(*sdk, 3);

    EXPECT_EQ(sdk->ShowingAd(), nullptr);
    EXPECT_EQ(events.back(), "interstitial:hidden");
    // Asserted before the first element is read. One impression for the whole show, carrying the
    // placement named in the show call and the full configured revenue.
    ASSERT_EQ(impressions.size(), 1u);
    const AdInfo& paid = impressions[0];
    EXPECT_EQ(paid.countryCode, "US");
    EXPECT_EQ(paid.networkName, config.networkName);
    EXPECT_EQ(paid.adUnitIdentifier, kInter);
    EXPECT_EQ(paid.placement, "Win");
    EXPECT_DOUBLE_EQ(paid.revenue, config.interstitial.revenueUsd);
    EXPECT_EQ(paid.format, AdFormat::Interstitial);
}

TEST_F(MediationSdkTest, ShowingWithoutAReadyAdOrOverAnotherReportsDisplayFailed) {
    Initialized().ShowInterstitial(kInter, "Lose");
    UpdateFor(*sdk, 0.1);
    EXPECT_THAT(events, ElementsAre("interstitial:display_failed -24"));

    LoadAndShowRewarded();
    // No interstitial was ever loaded, yet the code is -25 and not the -24 from above: an ad
    // already on screen is checked for before readiness.
    sdk->ShowInterstitial(kInter);
    UpdateFor(*sdk, 0.1);
    EXPECT_THAT(events, Contains("interstitial:display_failed -25"));
}

TEST_F(MediationSdkTest, DisplayFailureUsesTheAdUpWithoutDisplayOrRevenue) {
    // Each show now fails. The ad is lost all the same: it is no longer ready, and the 6 seconds,
    // longer than a whole ad, bring neither revenue nor a reward.
    config.rewarded.displayFailureRate = 1;
    LoadAndShowRewarded();
    UpdateFor(*sdk, 6);

    EXPECT_THAT(events, ElementsAre("rewarded:display_failed -23"));
    EXPECT_EQ(sdk->ShowingAd(), nullptr);
    EXPECT_FALSE(sdk->IsRewardedReady(kRewarded));
}

TEST_F(MediationSdkTest, RewardedAdPlayedThroughRewardsBeforeItHides) {
    LoadAndShowRewarded();
    // Exactly the ad's length, so the reward and the closing fall due together; the reward has to
    // be delivered first.
    UpdateFor(*sdk, 5);

    EXPECT_THAT(events, ElementsAre("rewarded:displayed", "rewarded:revenue", "rewarded:reward",
                                    "rewarded:hidden"));
}

TEST_F(MediationSdkTest, RewardedAdClosedEarlyHidesWithoutReward) {
    struct Case {
        const char* name;
        double userClosesEarlyRate;
        bool playerCloses;
    };
    // Two ways to the same early end: the simulated user closes the ad by itself, or the test
    // plays the player and calls CloseAd(). Each needs a new SDK for its rate.
    for (const Case& c : {Case{"simulated user", 1, false}, Case{"player click", 0, true}}) {
        sdk.reset();
        events.clear();
        config.userClosesEarlyRate = c.userClosesEarlyRate;
        LoadAndShowRewarded();
        // Half a second is before the close button's 1 second, so CloseAd() refuses. After 2 more
        // seconds, at 2.5 of 5, the button is up and the simulated user has already left.
        UpdateFor(*sdk, 0.5);
        EXPECT_FALSE(sdk->CloseAd()) << c.name << ": the close button is not up yet";
        UpdateFor(*sdk, 2);
        if (c.playerCloses) {
            EXPECT_TRUE(sdk->CloseAd()) << c.name;
        }
        // Runs past the point where the full ad would have ended, so a reward wrongly left pending
        // would appear in the list.
        UpdateFor(*sdk, 5);

        EXPECT_THAT(events,
                    ElementsAre("rewarded:displayed", "rewarded:revenue", "rewarded:hidden"))
            << c.name;
    }
}

TEST_F(MediationSdkTest, WithoutAutoCloseAPlayedThroughAdWaitsForTheCloseButton) {
    config.autoClose = false;
    LoadAndShowRewarded();
    // Three seconds past the ad's end and it is still up. The reward has come already and does not
    // wait for the close button.
    UpdateFor(*sdk, 8);
    ASSERT_NE(sdk->ShowingAd(), nullptr);
    EXPECT_TRUE(sdk->ShowingAd()->playedThrough);
    EXPECT_EQ(events.back(), "rewarded:reward");

    EXPECT_TRUE(sdk->CloseAd());
    UpdateFor(*sdk, 0.1);
    EXPECT_EQ(events.back(), "rewarded:hidden");
}

TEST_F(MediationSdkTest, HandlerMayLoadTheNextAdFromTheHiddenEvent) {
    LoadAndShowRewarded();
    // Replaces the recorder's handler, so it has to add the "hidden" text itself. The load is
    // asked for while the SDK is still delivering this event.
    sdk->Events(AdFormat::Rewarded).onHidden = [this](const AdInfo& ad) {
        events.push_back("rewarded:hidden");
        sdk->LoadRewarded(ad.adUnitIdentifier);
    };
    // 5 seconds for the ad plus 1 for the load started when it hides, so "loaded" is the last
    // event.
    UpdateFor(*sdk, 6);

    EXPECT_EQ(events.back(), "rewarded:loaded");
    EXPECT_TRUE(sdk->IsRewardedReady(kRewarded));
}

TEST_F(MediationSdkTest, SameSeedGivesTheSameFillsAndAnotherSeedOthers) {
    // Builds a new SDK with the given seed and returns its load results as text, with 1 for a fill
    // and 0 for none. At a fill rate of one half, 24 rounds leave plenty of room for two seeds to
    // differ.
    auto outcomes = [this](std::uint64_t seed) {
        config.seed = seed;
        config.interstitial.fillRate = 0.5;
        sdk.reset();
        events.clear();
        for (int i = 0; i < 24; ++i) {
            Initialized().LoadInterstitial(kInter);
            UpdateFor(*sdk, 1);
            if (sdk->IsInterstitialReady(kInter))
                sdk->ShowInterstitial(kInter);
            // Longer than the 5-second ad, so the screen is clear before the next round, whether
            // or not this one showed anything.
            UpdateFor(*sdk, 6);
        }
        std::string fills;
        // Show events are in the list as well; only the load results count, one per round, which
        // makes 24 characters.
        for (const std::string& e : events)
            if (e == "interstitial:loaded" || e == "interstitial:load_failed 204")
                fills += e == "interstitial:loaded" ? '1' : '0';
        return fills;
    };

    const std::string first = outcomes(5);
    EXPECT_EQ(first.size(), 24u);
    EXPECT_EQ(outcomes(5), first);
    EXPECT_NE(outcomes(6), first);
}

TEST_F(MediationSdkTest, BannerIsDrawnAndPaidOnlyWhileShownAndRefreshesWhileShown) {
    Initialized().CreateBanner(kBanner, AdViewPosition::BottomCenter);
    sdk->SetBannerBackgroundColor(kBanner, Color::Black());
    UpdateFor(*sdk, 0.5);
    ASSERT_EQ(sdk->SmallAds().size(), 1u);
    EXPECT_TRUE(sdk->SmallAds()[0].loaded);
    EXPECT_FALSE(sdk->SmallAds()[0].visible());
    // Twice the refresh period. A second "loaded" here would mean that the hidden banner kept
    // refreshing.
    UpdateFor(*sdk, 20);  // hidden: no refresh
    EXPECT_THAT(events, ElementsAre("banner:loaded"));

    sdk->ShowBanner(kBanner);
    // Showing a banner that is already shown must not earn another impression.
    sdk->ShowBanner(kBanner);
    UpdateFor(*sdk, 0.1);
    EXPECT_TRUE(sdk->SmallAds()[0].visible());
    EXPECT_THAT(events, ElementsAre("banner:loaded", "banner:displayed", "banner:revenue"));
    // The 10-second refresh and the 0.5-second load. The new creative is displayed and paid again
    // without another ShowBanner().
    UpdateFor(*sdk, 10.5);

    EXPECT_THAT(events, ElementsAre("banner:loaded", "banner:displayed", "banner:revenue",
                                    "banner:loaded", "banner:displayed", "banner:revenue"));
}

// Under a full-screen ad — its own, or one another SDK put up — a banner or MREC shown earns no
// impression: it is paid once the screen is clear, after the full-screen ad's "hidden".
TEST_F(MediationSdkTest, SmallAdShownUnderAFullScreenAdIsPaidOnlyAfterItCloses) {
    Initialized().LoadInterstitial(kInter);
    sdk->CreateMrec(kMrec, AdViewPosition::BottomCenter);
    sdk->CreateBanner(kBanner, AdViewPosition::BottomCenter);
    // Enough for the interstitial's 1 second and the small ads' 0.5, so all of them are loaded
    // before the first show.
    UpdateFor(*sdk, 1);
    events.clear();

    sdk->ShowInterstitial(kInter, "Win");
    UpdateFor(*sdk, 0.5);
    sdk->ShowMrec(kMrec);
    // The interstitial has 4.5 seconds left, so it closes within this step and the waiting MREC is
    // paid in what remains.
    UpdateFor(*sdk, 5);
    EXPECT_THAT(events, ElementsAre("interstitial:displayed", "interstitial:revenue",
                                    "interstitial:hidden", "mrec:displayed", "mrec:revenue"));

    events.clear();
    // SetCovered() tells this SDK about an ad it did not put up itself. The banner is loaded and
    // shown, yet nothing is reported for 3 seconds, until the cover is lifted.
    sdk->SetCovered(true);  // the other network's ad
    sdk->ShowBanner(kBanner);
    UpdateFor(*sdk, 3);
    EXPECT_TRUE(events.empty());
    sdk->SetCovered(false);
    UpdateFor(*sdk, 0.1);
    EXPECT_THAT(events, ElementsAre("banner:displayed", "banner:revenue"));
}

TEST_F(MediationSdkTest, MrecSitsAtItsCustomPositionAndDestroyForgetsIt) {
    Initialized().CreateMrec(kMrec, 30, 400);
    // Asked for before the creative has loaded; the request is remembered, and the view is visible
    // once the 0.5-second load is done.
    sdk->ShowMrec(kMrec);
    UpdateFor(*sdk, 0.5);
    ASSERT_EQ(sdk->SmallAds().size(), 1u);
    const SmallAdView& view = sdk->SmallAds()[0];
    EXPECT_EQ(view.format, AdFormat::Mrec);
    EXPECT_EQ(view.position, AdViewPosition::Custom);
    EXPECT_EQ(view.xDp, 30);
    EXPECT_EQ(view.yDp, 400);
    EXPECT_EQ(view.widthDp, 300);
    EXPECT_EQ(view.heightDp, 250);
    EXPECT_TRUE(view.visible());

    // Naming an edge replaces the custom coordinates' position on the existing view, with no new
    // load and no update in between.
    sdk->UpdateMrecPosition(kMrec, AdViewPosition::TopCenter);
    EXPECT_EQ(sdk->SmallAds()[0].position, AdViewPosition::TopCenter);
    sdk->DestroyMrec(kMrec);
    EXPECT_THAT(sdk->SmallAds(), IsEmpty());
}

TEST_F(MediationSdkTest, BannerWithoutFillRetriesAtTheRefreshPeriod) {
    config.banner.fillRate = 0;
    Initialized().CreateBanner(kBanner, AdViewPosition::BottomCenter);
    UpdateFor(*sdk, 0.5);
    EXPECT_THAT(events, ElementsAre("banner:load_failed 204"));

    // The first attempt fails at 0.5, the next starts 10 seconds later and fails at 11.0. The
    // banner was never shown, so unlike the refresh of a loaded banner, the retry does not depend
    // on that.
    UpdateFor(*sdk, 10.5);
    EXPECT_THAT(events, ElementsAre("banner:load_failed 204", "banner:load_failed 204"));
}

// An offline device gets no creative of any kind; once online, the banner's next attempt and
// the next load fill again.
TEST_F(MediationSdkTest, OfflineLoadsFailOnTheNetworkUntilTheDeviceIsOnline) {
    Initialized();
    Application::SetOffline(true);
    sdk->CreateBanner(kBanner, AdViewPosition::BottomCenter);
    sdk->ShowBanner(kBanner);
    sdk->LoadInterstitial(kInter);
    UpdateFor(*sdk, 1);
    // A copy, so the list can be cleared for the online part and the static offline flag reset
    // before anything is checked.
    const std::vector<std::string> offline = events;
    events.clear();

    Application::SetOffline(false);
    sdk->LoadInterstitial(kInter);
    // The banner failed within the first second, so its retry starts by second 11 and loads by
    // 11.5, inside the 12 stepped in total. It earns revenue without another ShowBanner(), as the
    // request made offline still holds.
    UpdateFor(*sdk, 11);  // the banner tries again 10 s after its failure

    EXPECT_THAT(offline, ElementsAre("banner:load_failed -1009", "interstitial:load_failed -1009"));
    EXPECT_THAT(events, Contains("interstitial:loaded"));
    EXPECT_THAT(events, Contains("banner:revenue"));
}

}  // namespace
}  // namespace legion::test

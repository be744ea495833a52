/*
 * Drives AdNetworkSdk through load, show and destroy calls on a stepped clock and checks which
 * events come back and in what order. A test adjusts config first, then calls Sdk() or Load(),
 * which builds the SDK and hooks a recorder to its events. From there the handlers append short
 * texts to the shared events list while UpdateFor moves time on. Refusals are reported during an
 * update too, so tests step a little further after a refused Show before they compare the list.
 */
#include "sdk/ad_network_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/sdk_config.h"
#include "tests/sdk/sdk_test_support.h"

namespace legion::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdNetworkSdkTest : public ::testing::Test {
  protected:
    // Load() steps one second, so the latencies of the kinds it loads must not exceed 1. Several
    // tests step by exactly the 5 seconds of a full-screen ad or the 60 seconds of an app open
    // ad's life and need changing along with these values.
    AdNetworkSdkTest() {
        config.interstitial.loadLatencySeconds = 1;
        config.rewarded.loadLatencySeconds = 1;
        config.appOpen.loadLatencySeconds = 1;
        config.banner.loadLatencySeconds = 0.5;
        config.native.loadLatencySeconds = 0.5;
        config.fullScreenAdSeconds = 5;
        config.earlyCloseAfterSeconds = 2;
        config.appOpenExpirySeconds = 60;
    }

    // Builds the SDK on first use, so a test can still change config before its first call here or
    // to Load(). After sdk.reset() the next call builds a new one and records its events again.
    AdNetworkSdk& Sdk() {
        if (!sdk) {
            sdk = std::make_unique<AdNetworkSdk>(config);
            for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen,
                               AdFormat::Banner, AdFormat::Native})
                Record(f);
        }
        return *sdk;
    }

    // The handlers outlive this call, so each keeps its own copy of the prefix; an interstitial's
    // payment of 12000 micros (0.012 of the currency) is stored as "interstitial:paid 12000".
    void Record(AdFormat f) {
        const std::string p = std::string(AdFormatName(f)) + ":";
        NetworkAdEvents& e = sdk->Events(f);
        e.onPaid = [this, p](NetworkAdId, const AdValue& v) {
            events.push_back(p + "paid " + std::to_string(v.valueMicros));
        };
        e.onImpression = [this, p](NetworkAdId) { events.push_back(p + "impression"); };
        e.onClicked = [this, p](NetworkAdId) { events.push_back(p + "clicked"); };
        e.onOpened = [this, p](NetworkAdId) { events.push_back(p + "opened"); };
        e.onClosed = [this, p](NetworkAdId) { events.push_back(p + "closed"); };
        e.onFailedToOpen = [this, p](NetworkAdId, const AdError& error) {
            events.push_back(p + "failed_to_open " + std::to_string(error.code));
        };
        e.onBannerLoaded = [this, p](NetworkAdId, const std::string&, bool collapsible) {
            events.push_back(p + (collapsible ? "loaded collapsible" : "loaded"));
        };
        e.onBannerLoadFailed = [this, p](NetworkAdId, const AdError&) {
            events.push_back(p + "load_failed");
        };
    }

    // Loads one ad of the kind and returns its id (0 when nothing filled).
    NetworkAdId Load(AdFormat format, const std::string& unit = "unit") {
        // The callback writes into this local, so the answer has to arrive within the UpdateFor
        // below, before the function returns. Banner has no branch here: its test creates a view
        // instead.
        NetworkAdId id = 0;
        auto done = [&id](const NetworkLoadResult& r) { id = r.id; };
        if (format == AdFormat::Interstitial)
            Sdk().LoadInterstitial(unit, done);
        if (format == AdFormat::Rewarded)
            Sdk().LoadRewarded(unit, done);
        if (format == AdFormat::AppOpen)
            Sdk().LoadAppOpen(unit, done);
        if (format == AdFormat::Native)
            Sdk().LoadNativeAd(unit, done);
        UpdateFor(*sdk, 1);
        return id;
    }

    SdkConfig config;
    std::unique_ptr<AdNetworkSdk> sdk;
    std::vector<std::string> events;
};

TEST_F(AdNetworkSdkTest, FillAndNoFillAnswerTheLoadCallback) {
    config.rewarded.fillRate = 0;
    NetworkLoadResult rewarded;
    // Not answered yet when this returns; the second that Load() steps for the interstitial brings
    // the rewarded answer as well.
    Sdk().LoadRewarded("r", [&](const NetworkLoadResult& r) { rewarded = r; });

    NetworkAdId inter = Load(AdFormat::Interstitial);

    EXPECT_NE(inter, 0u);
    EXPECT_TRUE(sdk->CanShowAd(inter));
    EXPECT_FALSE(rewarded.ok());
    EXPECT_EQ(rewarded.error.code, 3);
}

TEST_F(AdNetworkSdkTest, InterstitialShowsOnceWithOpenedImpressionPaidThenClosed) {
    NetworkAdId id = Load(AdFormat::Interstitial);

    EXPECT_TRUE(sdk->Show(id));
    // Exactly the ad's 5 seconds, so it has closed by itself and its id is used up. The second
    // Show returns false at once, but its failure event needs the further update.
    UpdateFor(*sdk, 5);
    EXPECT_FALSE(sdk->CanShowAd(id));
    EXPECT_FALSE(sdk->Show(id));
    UpdateFor(*sdk, 0.1);

    EXPECT_THAT(events, ElementsAre("interstitial:opened", "interstitial:impression",
                                    "interstitial:paid 12000", "interstitial:closed",
                                    "interstitial:failed_to_open -24"));
}

TEST_F(AdNetworkSdkTest, RewardCallbackComesOnlyWhenTheAdPlaysThrough) {
    for (double closesEarly : {0.0, 1.0}) {
        // The SDK must be rebuilt for the new early-close rate, and the old events dropped so that
        // back() speaks of this round.
        sdk.reset();
        events.clear();
        config.userClosesEarlyRate = closesEarly;
        NetworkAdId id = Load(AdFormat::Rewarded);
        int rewards = 0;

        EXPECT_TRUE(sdk->ShowRewarded(id, [&](const AdReward&) { ++rewards; }));
        // One second more than the ad lasts: at rate 0 it plays through and rewards once, at rate
        // 1 it closes early with no reward. Both rounds end with the closed event.
        UpdateFor(*sdk, 6);

        EXPECT_EQ(rewards, closesEarly > 0 ? 0 : 1) << closesEarly;
        EXPECT_EQ(events.back(), "rewarded:closed") << closesEarly;
    }
}

TEST_F(AdNetworkSdkTest, AppOpenAdExpiresAfterItsLifetime) {
    NetworkAdId id = Load(AdFormat::AppOpen);
    EXPECT_TRUE(sdk->CanShowAd(id));

    // The ad was filled during Load(), so these 60 seconds use up its whole lifetime. An expired
    // ad fails with -26, where one already shown fails with -24.
    UpdateFor(*sdk, 60);
    EXPECT_FALSE(sdk->CanShowAd(id));
    EXPECT_FALSE(sdk->Show(id));
    UpdateFor(*sdk, 0.1);

    EXPECT_THAT(events, ElementsAre("app_open:failed_to_open -26"));
}

TEST_F(AdNetworkSdkTest, UnknownOrDestroyedAdIsRefusedQuietly) {
    NetworkAdId id = Load(AdFormat::Interstitial);
    // A destroyed id and one that was never given out are treated alike: Show returns false and,
    // unlike for a used or expired ad, no failed_to_open event follows.
    sdk->Destroy(id);

    EXPECT_FALSE(sdk->CanShowAd(id));
    EXPECT_FALSE(sdk->Show(id));
    EXPECT_FALSE(sdk->Show(12345));
    UpdateFor(*sdk, 0.1);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(AdNetworkSdkTest, BannerViewReportsCollapsibleIsPaidOnceAndGoesWithDestroy) {
    NetworkAdId id = Sdk().CreateBannerView("b", AdViewPosition::BottomCenter);
    sdk->LoadBanner(id, {{"collapsible", "bottom"}});
    UpdateFor(*sdk, 0.5);
    ASSERT_EQ(sdk->SmallAds().size(), 1u);
    EXPECT_TRUE(sdk->SmallAds()[0].visible());
    // Hiding and showing the same loaded banner must not count as a second impression, so the list
    // below holds a single payment.
    sdk->HideBannerView(id);
    sdk->ShowBannerView(id);
    UpdateFor(*sdk, 0.1);
    EXPECT_THAT(events,
                ElementsAre("banner:loaded collapsible", "banner:impression", "banner:paid 800"));

    // Destroying the view while this load is pending must drop its answer; the full second that
    // follows is twice the banner latency, enough for a stray event to show.
    sdk->LoadBanner(id);
    sdk->Destroy(id);
    UpdateFor(*sdk, 1);

    EXPECT_THAT(sdk->SmallAds(), IsEmpty());
    EXPECT_EQ(events.size(), 3u);  // the answer to a destroyed view's load is dropped
}

TEST_F(AdNetworkSdkTest, NativeAdCarriesTheConfiguredAssetsAndPaysItsImpressionOnce) {
    config.nativeAds = {{"", "Body text", "Install", "Studio", true, false}};
    NetworkAdId id = Load(AdFormat::Native);
    const NativeAdContent* content = sdk->NativeAd(id);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->headline, "");  // the panel shows its own headline then
    EXPECT_EQ(content->body, "Body text");
    EXPECT_FALSE(content->hasAdChoicesLogo);

    // Native impressions are reported by the caller, so a repeat for the same ad has to be
    // ignored: two calls give one impression and one payment.
    sdk->RecordNativeImpression(id);
    sdk->RecordNativeImpression(id);
    UpdateFor(*sdk, 0.1);

    EXPECT_THAT(events, ElementsAre("native:impression", "native:paid 2000"));
}

}  // namespace
}  // namespace legion::test

/*
 * Runs the whole game in a test harness and checks when ads are shown, skipped, retried or held
 * back. A test builds a ServicesGame from ad settings and, where needed, a remote configuration in
 * JSON, starts it or opens the main screen, then drives the manager singletons and lets simulated
 * time pass. Results are read back from the recorded ad events, analytics counts, log lines and
 * the time scale. The singletons are fetched only once the game has started.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/core/game_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/max_manager.h"
#include "game/services/plugin_manager.h"
#include "tests/game/services/services_fixture.h"

namespace legion::test {
namespace {

// ---- rewarded ---------------------------------------------------------------------------------

struct RewardCase {
    const char* name;
    const char* ads;
    int finishes, fails;
    bool rewardEvent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RewardCase; without it a failure prints the parameter as raw bytes.
void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedOutcome : public ::testing::TestWithParam<RewardCase> {};

// Both callbacks only count, and the counts are compared exactly, so a second call or a call of
// both fails the test as surely as a missing one.
TEST_P(RewardedOutcome, EndsInExactlyOneCallback) {
    const RewardCase& c = GetParam();
    ServicesGame s(HarnessOptions().Ads(c.ads));
    s.game->OpenMain();
    MaxManager* max = MaxManager::ins();
    ASSERT_TRUE(s.game->RunUntil([&] { return max->isRewardedVideoAvailable(); }, 10));
    int finishes = 0, fails = 0;

    GameManager::ins()->ShowRewardedAd(
        "Main", "x2Coin", [&] { ++finishes; }, [&] { ++fails; });
    s.game->RunSeconds(12);

    EXPECT_EQ(finishes, c.finishes);
    EXPECT_EQ(fails, c.fails);
    EXPECT_EQ(s.Ads("shown", "rewarded").size(), 1u);
    EXPECT_EQ(s.Ads("closed", "rewarded").size(), 1u);
    // An ad closed early is still shown and closed once each; only the reward event is missing,
    // and the fail callback takes the place of the finish one.
    EXPECT_EQ(s.Ads("reward", "rewarded").size(), c.rewardEvent ? 1u : 0u);
    EXPECT_EQ(Time::timeScale(), 1);  // the cover is gone, the game runs
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedOutcome,
    ::testing::Values(RewardCase{"PlayedThrough", "app_open.fill=0", 1, 0, true},
                      RewardCase{"ClosedEarly", "app_open.fill=0,close_early=1", 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RewardedRequest, WithNothingLoadedFailsAtOnceAndSaysSo) {
    ServicesGame s(HarnessOptions().Ads("fill=0"));
    s.game->OpenMain();
    int finishes = 0, fails = 0;

    GameManager::ins()->ShowRewardedAd(
        "Main", "x2Coin", [&] { ++finishes; }, [&] { ++fails; });

    // Checked before another frame runs, so the failure has to come from inside the call itself.
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(s.Logged("Lỗi chưa load đc Video Ads"));
    s.game->RunSeconds(3);
    EXPECT_EQ(finishes + fails, 1);
}

TEST(DeveloperMode, GrantsAndFinishesAtOnceWithoutAnAd) {
    // Braces matter here: with round brackets C++ would read the line as the declaration of a
    // function named s.
    ServicesGame s{HarnessOptions()};
    s.game->OpenMain();
    GameManager::ins()->isCheat = true;
    int finishes = 0, interFinishes = 0;

    GameManager::ins()->ShowRewardedAd("Main", "x2Coin", [&] { ++finishes; }, {});
    GameManager::ins()->ShowInterstitial("Win", [&] { ++interFinishes; });

    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(interFinishes, 1);
    s.game->RunSeconds(3);
    EXPECT_TRUE(s.Ads("shown", "rewarded").empty());
    EXPECT_TRUE(s.Ads("shown", "interstitial").empty());
}

// ---- interstitial ------------------------------------------------------------------------------

TEST(InterstitialLoad, FailuresRetryAfter2_4_8_16AndThen16Seconds) {
    ServicesGame s(HarnessOptions().Ads("interstitial.fill=0,app_open.fill=0"));
    s.game->Start();

    // The six waits add up to 2+4+8+16+16+16 = 62 s, which leaves 13 s for the start and the load
    // latencies.
    s.game->RunSeconds(75);

    std::vector<AdEvent> requests = s.Ads("request", "interstitial", "mediation");
    ASSERT_GE(requests.size(), 7u);
    // A gap between two requests holds the time the failed load took plus the wait, so the latency
    // is taken off to leave the wait alone.
    const double latency = s.game->env().sdkConfig().interstitial.loadLatencySeconds;
    const double expected[] = {2, 4, 8, 16, 16, 16};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(requests[i + 1].t - requests[i].t - latency, expected[i], 0.05)
            << "after failure " << i + 1;
}

TEST(InterstitialRequest, SkippedOrSuppressedFinishesAtOnceWithoutAnalytics) {
    ServicesGame s{HarnessOptions()};
    s.game->OpenMain();
    GameManager* gm = GameManager::ins();
    int finishes = 0;
    // Opening the main screen may already have sent clicks, so the later count is compared with
    // this one and not with zero.
    const int clicksBefore = s.game->Count("analytics", "ads_inter_click");

    gm->ShowInterstitial(
        "Win", [&] { ++finishes; }, true);
    // Set only after the first call, so each call is turned away for one reason and the two log
    // lines stay distinct.
    gm->isRemoveInterAds = true;
    gm->ShowInterstitial("Win", [&] { ++finishes; });

    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(s.game->Count("analytics", "ads_inter_click"), clicksBefore);
    // The flags in the line tell the reason: the fourth is the call's third argument, the second
    // is isRemoveInterAds. The first call gives False_False_False_True, the second
    // False_True_False_False.
    EXPECT_TRUE(s.Logged("Ko đủ ĐK show InterFalse_False_False_True"));
    EXPECT_TRUE(s.Logged("Ko đủ ĐK show InterFalse_True_False_False"));
}

// ---- return from the background ----------------------------------------------------------------

TEST(SwitchApp, NoInterstitialInTheFirstMinuteNorAfterAnAdThenOnEveryReturn) {
    ServicesGame s(HarnessOptions().Ads("app_open.fill=0"), R"({"SwitchAppAdsType": "Inter"})");
    s.game->OpenMain();
    MaxManager* max = MaxManager::ins();
    // With an interstitial ready, the zero counts below come from the rules and not from an ad
    // that is still loading.
    ASSERT_TRUE(s.game->RunUntil([&] { return max->IsLoadInterstitial(); }, 10));
    auto resumeAds = [&] {
        int n = 0;
        for (const AdEvent& a : s.Ads("shown", "interstitial"))
            n += a.placement == "resume_app";
        return n;
    };

    s.Pause(true);
    s.Pause(false);
    s.game->RunSeconds(10);
    EXPECT_EQ(resumeAds(), 0) << "within the first 60 s";

    // Waits out the first-minute countdown, so that showingAds is what holds the ad back in the
    // next step.
    ASSERT_TRUE(s.game->RunUntil([&] { return max->timeBeforeSwitchApp <= 0; }, 70));
    max->showingAds = true;  // the return is one a full-screen ad caused
    s.Pause(true);
    s.Pause(false);
    s.game->RunSeconds(1);
    EXPECT_EQ(resumeAds(), 0) << "after an ad";
    EXPECT_TRUE(s.Logged("AOA_Vừa xem Ads xong"));

    max->showingAds = false;
    s.Pause(true);
    s.Pause(false);
    s.game->RunSeconds(10);
    EXPECT_EQ(resumeAds(), 1);
}

TEST(SwitchApp, BannerOrRewardedTypesShowNothing) {
    for (const char* type : {"Banner", "Rewarded"}) {
        ServicesGame s(HarnessOptions().Ads("app_open.fill=0"),
                       std::string(R"({"SwitchAppAdsType": ")") + type + "\"}");
        s.game->OpenMain();
        // Ends the first-minute wait at once; otherwise that rule alone could explain why nothing
        // is shown.
        MaxManager::ins()->timeBeforeSwitchApp = 0;

        s.Pause(true);
        s.Pause(false);
        s.game->RunSeconds(10);

        for (const char* fullScreen : {"interstitial", "rewarded", "app_open"})
            EXPECT_TRUE(s.Ads("shown", fullScreen).empty()) << type << " " << fullScreen;
    }
}

// ---- remote rules ------------------------------------------------------------------------------

TEST(AdsConfig, TypesAndReloadTimeFromTheirTexts) {
    struct Case {
        const char* text;
        OpenAppAdsType open;
        SwitchAppAdsType back;
    };
    // Unknown or empty texts fall back to AOA, and a number counts as the value it stands for, so
    // 1 is Inter. The order helps: inter follows Rewarded, so a LoadConfig that left the old type
    // in place would fail there.
    const Case cases[] = {
        {"", OpenAppAdsType::AOA, SwitchAppAdsType::AOA},
        {"None", OpenAppAdsType::AOA, SwitchAppAdsType::AOA},
        {"Inter", OpenAppAdsType::Inter, SwitchAppAdsType::Inter},
        {"1", OpenAppAdsType::Inter, SwitchAppAdsType::Inter},
        {"Rewarded", OpenAppAdsType::Rewarded, SwitchAppAdsType::Rewarded},
        {"inter", OpenAppAdsType::AOA, SwitchAppAdsType::AOA},  // names are case-sensitive
        {"9", OpenAppAdsType::AOA, SwitchAppAdsType::AOA},      // no such value
        {"AOA", OpenAppAdsType::AOA, SwitchAppAdsType::AOA},
    };
    ServicesGame s{HarnessOptions()};
    s.game->Start();
    s.game->RunFrames(1);
    AdsManager* ads = AdsManager::ins();
    for (const Case& c : cases) {
        ads->openAppAdsTypeStr = ads->switchAppAdsTypeStr = c.text;

        ads->LoadConfig();

        EXPECT_EQ(ads->openAppAdsType, c.open) << '"' << c.text << '"';
        EXPECT_EQ(ads->switchAppAdsType, c.back) << '"' << c.text << '"';
    }
    // Only a positive number replaces the reload time: 7.5 and 12 are taken, while empty, abc, -3
    // and 0 end at 20.
    const std::pair<const char*, float> reloads[] = {{"", 20},   {"7.5", 7.5f}, {"abc", 20},
                                                     {"-3", 20}, {"0", 20},     {"12", 12}};
    for (const auto& [text, seconds] : reloads) {
        // Put back each time, or the 7.5 of one case could carry over into abc, which expects 20.
        ads->nativeAdsReloadTime = 20;
        ads->nativeAdsReloadTimeStr = text;
        ads->LoadConfig();
        EXPECT_EQ(ads->nativeAdsReloadTime, seconds) << '"' << text << '"';
    }
}

struct OpenCase {
    const char* name;
    const char* remote;
    bool shown;
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenAppAd : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenAppAd, ShownAtStartOnlyWhenARemoteFlagAsksForIt) {
    ServicesGame s(HarnessOptions().Ads(""), GetParam().remote);
    s.game->Start();

    ASSERT_TRUE(s.game->RunUntil([] { return PluginManager::ins()->isFirstOpen_Done; }, 15));
    s.game->RunSeconds(1);

    EXPECT_EQ(s.Ads("shown", "app_open").size(), GetParam().shown ? 1u : 0u);
}

// FirstOpenOnly shows that one flag is enough with the other off; only BothFlagsOff, with both
// false, suppresses the ad.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenAppAd,
    ::testing::Values(
        OpenCase{"Defaults", "", true},
        OpenCase{"NoneBehavesAsAOA", R"({"OpenAppAdsType": "None"})", true},
        OpenCase{"BothFlagsOff", R"({"AOA_FirstOpen": false, "AOA_SessionStart": false})", false},
        OpenCase{"FirstOpenOnly", R"({"AOA_FirstOpen": true, "AOA_SessionStart": false})", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- medium rectangle --------------------------------------------------------------------------

TEST(Mrec, ShownTwiceShowsOnceAndAfterAHideShowsAgain) {
    ServicesGame s{HarnessOptions()};
    s.game->OpenMain();
    MaxManager* max = MaxManager::ins();
    max->ShowBanner();  // clears what the main screen's opening did
    auto shows = [&] { return s.game->Count("analytics", "ads_mrecs_show"); };
    const int before = shows();

    max->ShowMRECsAds(MRECPosition::Bottom);
    max->ShowMRECsAds(MRECPosition::Bottom);
    EXPECT_EQ(shows(), before + 1);

    // A popup closed (hide) and the next one opened (show) with no banner asked in between:
    // the second popup still gets its MREC.
    max->HideMRECsAds();
    EXPECT_FALSE(max->mrecShown);
    max->ShowMRECsAds(MRECPosition::Bottom);
    EXPECT_EQ(shows(), before + 2);
    EXPECT_TRUE(max->mrecShown);

    // No hide comes before this show, yet it counts: ShowBanner also clears the shown state, so
    // the total goes from before + 2 to before + 3.
    max->ShowBanner();
    max->ShowMRECsAds(MRECPosition::Top);
    EXPECT_EQ(shows(), before + 3);
    EXPECT_TRUE(max->mrecShown);
}

// ---- banner and medium rectangle on screen -------------------------------------------------

// A small ad is shown when a creative of it is first on screen: one "shown" with each paid
// impression (a refresh brings a new one), none while it is hidden.
TEST(SmallAds, BannerAndMrecReportShownWithEachPaidImpression) {
    ServicesGame s{HarnessOptions()};
    s.game->OpenMain();
    MaxManager* max = MaxManager::ins();

    max->ShowBanner();
    max->ShowMRECsAds(MRECPosition::Bottom);
    s.game->RunSeconds(35);  // a load, then one refresh of each (every 30 s while shown)

    for (const char* format : {"banner", "mrec"}) {
        const std::vector<AdEvent> shown = s.Ads("shown", format, "mediation");
        const std::vector<AdEvent> paid = s.Ads("revenue", format, "mediation");
        EXPECT_EQ(shown.size(), 2u) << format;
        ASSERT_EQ(shown.size(), paid.size()) << format;
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i].t, paid[i].t) << format << " impression " << i;
    }

    max->HideBanner();
    max->HideMRECsAds();
    // At one refresh every 30 s, 65 s would bring two more impressions of each; totals that stay
    // at 2 show that hiding stops them.
    s.game->RunSeconds(65);
    EXPECT_EQ(s.Ads("shown", "banner", "mediation").size(), 2u);
    EXPECT_EQ(s.Ads("shown", "mrec", "mediation").size(), 2u);
}

// ---- the game under a full-screen ad -----------------------------------------------------------

// The defense match's timed interstitial stops the match clock and restarts it when the ad is
// done, while the ad's own "displayed" restores the clock and the small ads: the match must
// still stand for the whole ad, and no banner or MREC may be shown or paid under it.
TEST(FullScreenAd, GameTimeStandsAndNoSmallAdIsShownUntilItCloses) {
    ServicesGame s{HarnessOptions()};
    s.game->OpenMain();
    MaxManager* max = MaxManager::ins();
    ASSERT_TRUE(s.game->RunUntil([&] { return max->IsLoadInterstitial(); }, 10));
    max->ShowBanner();
    max->ShowMRECsAds(MRECPosition::Bottom);
    s.game->RunSeconds(1);

    Time::SetTimeScale(0);
    int finishes = 0;
    GameManager::ins()->ShowInterstitial(
        "inter_modeChallenge",
        [&] {
            ++finishes;
            Time::SetTimeScale(1);
        },
        false);
    ASSERT_TRUE(s.game->RunUntil([&] { return !s.Ads("shown", "interstitial").empty(); }, 5));
    const float shownAt = Time::time();
    ASSERT_TRUE(s.game->RunUntil([&] { return !s.Ads("closed", "interstitial").empty(); }, 10));
    // The frame that sees the close runs again.
    EXPECT_LE(Time::time() - shownAt, Time::deltaTime() + 1e-4f);
    // Event times keep running while game time stands: the ad lasts at least 4 s by the first
    // clock and at most about a frame by the second.
    EXPECT_GE(s.Ads("closed", "interstitial")[0].t - s.Ads("shown", "interstitial")[0].t, 4.0);
    EXPECT_EQ(finishes, 1);

    s.game->RunSeconds(40);  // the restore, and a refresh of each small ad after it
    bool underTheAd = false;
    int smallShownAfter = 0;
    // Relies on the events being in the order they happened: underTheAd turns true at the
    // interstitial's shown and false at its closed, and a small ad shown or paid between the two
    // fails.
    for (const AdEvent& a : s.Ads()) {
        if (a.format == "interstitial" && (a.action == "shown" || a.action == "closed"))
            underTheAd = a.action == "shown";
        const bool small = a.format == "banner" || a.format == "mrec";
        if (small && (a.action == "shown" || a.action == "revenue")) {
            EXPECT_FALSE(underTheAd) << a.format << " " << a.action << " at " << a.t;
            smallShownAfter += a.t > shownAt ? 1 : 0;
        }
    }
    // Guards against an empty pass, since the loop would also succeed if the small ads never came
    // back.
    EXPECT_GT(smallShownAfter, 0);
    // Of the 40 s run after the close, more than 30 must count as game time, so the clock really
    // restarted.
    EXPECT_GT(Time::time() - shownAt, 30.0f);
}

}  // namespace
}  // namespace legion::test

// The ad and consent rules as a player-facing run shows them: each scenario of tests/scenarios
// is played by the `legion` program headless, with the --ads, --region, remote values and
// geo-IP answer its row gives, and its `ad`, `analytics`, `consent` and `error` events are read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/run_legion.h"
#include "tests/support/hostile_peer.h"
#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

namespace fs = std::filesystem;
using Events = std::vector<Json>;

// The events of `type` whose fields match every pair of `match`.
Events Select(const Events& events, const std::string& type,
              std::initializer_list<std::pair<const char*, std::string>> match = {}) {
    Events out;
    for (const Json& e : events) {
        if (e.value("type", "") != type)
            continue;
        bool all = true;
        for (const auto& [key, value] : match)
            all = all && e.contains(key) && e[key].is_string() && e[key] == value;
        if (all)
            out.push_back(e);
    }
    return out;
}

double TimeOf(const Json& e) {
    return e["t"].get<double>();
}

// The moment of the first event of `type`, or a large number when there is none.
double FirstTime(const Events& events, const std::string& type) {
    Events of = Select(events, type);
    return of.empty() ? 1e9 : TimeOf(of.front());
}

struct GeoAnswer {
    Peer peer;
    std::string body;
};

struct ServiceScenario {
    const char* name;
    const char* script;             // in tests/scenarios
    std::vector<std::string> args;  // besides the data folder, clock, script and stream
    std::string remote;             // the data folder's remote_config.json; empty: the shipped
    std::optional<GeoAnswer> geo;   // the geo-IP service, with the regional notice on
    const char* earlierSession;     // a scenario played first on the same folder, or null
    std::function<void(const Events&)> check;
};

void PrintTo(const ServiceScenario& c, std::ostream* os) {
    *os << c.name;
}

class ServiceScenarios : public ::testing::TestWithParam<ServiceScenario> {
  protected:
    static void SetUpTestSuite() { DropProxySettings(); }

    LegionRun Play(const ServiceScenario& c, const char* script,
                   const std::vector<std::string>& extra) {
        std::vector<std::string> args{
            "--headless",
            "--data-dir",
            data_.string(),
            "--now",
            "2026-12-29T10:00:00",
            "--script",
            (fs::path(LEGION_SOURCE_DIR) / "tests/scenarios" / script).string(),
            "--events",
            "-"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), extra.begin(), extra.end());
        return RunLegion(args, (dir_.path() / "stderr.txt").string());
    }

    TempDir dir_;
    fs::path data_ = dir_.path() / "data";
};

TEST_P(ServiceScenarios, ShowTheRuleThroughTheEventStream) {
    const ServiceScenario& c = GetParam();
    fs::create_directories(data_);
    if (!c.remote.empty())
        std::ofstream(data_ / "remote_config.json") << c.remote;
    std::unique_ptr<HostilePeer> geo;
    std::vector<std::string> extra;
    if (c.geo) {
        geo = std::make_unique<HostilePeer>(c.geo->peer, c.geo->body);
        extra = {"--setting", "regionalPrivacyNotice=true", "--setting",
                 "geoIpUrl=" + geo->Url("/json")};
    }
    if (c.earlierSession) {
        LegionRun earlier = Play(c, c.earlierSession, extra);
        ASSERT_EQ(earlier.exitCode, 0) << earlier.errors;
    }

    LegionRun run = Play(c, c.script, extra);

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    c.check(run.Events());
}

// ---- the rules, each as its run shows it ------------------------------------------------------

void RewardedClosedEarly(const Events& e) {
    EXPECT_EQ(Select(e, "analytics", {{"name", "ads_reward_click"}}).size(), 1u);
    const Events shown = Select(e, "ad", {{"action", "shown"}, {"format", "rewarded"}});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["placement"], "SpinAds");
    EXPECT_EQ(Select(e, "ad", {{"action", "closed"}, {"format", "rewarded"}}).size(), 1u);
    EXPECT_TRUE(Select(e, "ad", {{"action", "reward"}}).empty());
    EXPECT_TRUE(Select(e, "attribution", {{"name", "af_rewarded_ad_completed"}}).empty());
    // The wheel did not turn: no currency changed after the ad.
    for (const Json& c : Select(e, "currency"))
        EXPECT_LT(TimeOf(c), TimeOf(shown[0])) << c;
}

void RewardedWatchedMrecOnce(const Events& e) {
    const Events reward = Select(e, "ad", {{"action", "reward"}, {"format", "rewarded"}});
    ASSERT_EQ(reward.size(), 1u);
    EXPECT_EQ(reward[0]["placement"], "SpinAds");
    EXPECT_EQ(Select(e, "attribution", {{"name", "af_rewarded_ad_completed"}}).size(), 1u);
    const Events closed = Select(e, "ad", {{"action", "closed"}, {"format", "rewarded"}});
    ASSERT_EQ(closed.size(), 1u);
    int before = 0, after = 0;
    for (const Json& m : Select(e, "analytics", {{"name", "ads_mrecs_show"}}))
        ++(TimeOf(m) < TimeOf(closed[0]) ? before : after);
    EXPECT_GE(before, 1);
    EXPECT_EQ(after, 0);  // asked for again when the ad closed, and already shown
}

void InterstitialRetries(const Events& e) {
    const Events requests = Select(
        e, "ad", {{"action", "request"}, {"format", "interstitial"}, {"network", "mediation"}});
    ASSERT_GE(requests.size(), 7u);
    const double latency = 1.0;  // the stand-in's interstitial load latency
    const double expected[] = {2, 4, 8, 16, 16, 16};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(TimeOf(requests[i + 1]) - TimeOf(requests[i]) - latency, expected[i], 0.05)
            << "after failure " << i + 1;
    // Every request but perhaps the last, still loading at the end, failed.
    EXPECT_GE(Select(e, "ad", {{"action", "failed"}, {"format", "interstitial"}}).size() + 1,
              requests.size());
}

void NoSwitchAppAdInTheFirstMinute(const Events& e) {
    Events resumed;
    for (const Json& a : Select(e, "ad", {{"action", "shown"}, {"format", "interstitial"}}))
        if (a["placement"] == "resume_app")
            resumed.push_back(a);
    ASSERT_EQ(resumed.size(), 1u);  // the second return only
    EXPECT_GT(TimeOf(resumed[0]), 60);
}

void OpenAppAdShown(const Events& e) {
    const Events shown = Select(e, "ad", {{"action", "shown"}, {"format", "app_open"}});
    ASSERT_EQ(shown.size(), 1u);
    const Events main = Select(e, "scene", {{"name", "Main"}});
    ASSERT_FALSE(main.empty());
    EXPECT_LT(TimeOf(shown[0]), TimeOf(main[0]));
}

void NoOpenAppAd(const Events& e) {
    EXPECT_FALSE(Select(e, "scene", {{"name", "Main"}}).empty());
    EXPECT_TRUE(Select(e, "ad", {{"action", "shown"}, {"format", "app_open"}}).empty());
}

// One consent event: the region's, consent obtained, ads allowed; no ad asked for before it.
void ConsentThenAds(const Events& e, const char* line) {
    const Events consent = Select(e, "consent");
    ASSERT_EQ(consent.size(), 1u);
    EXPECT_EQ(consent[0]["region"], "EEA");
    EXPECT_EQ(consent[0]["status"], "obtained");
    EXPECT_EQ(consent[0]["canRequestAds"], true);
    EXPECT_GE(FirstTime(e, "ad"), TimeOf(consent[0]));
    const Events started = Select(e, "error", {{"message", line}});
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(TimeOf(started[0]), TimeOf(consent[0]));
}

void ConsentFormAnswered(const Events& e) {
    ConsentThenAds(e, "Load 2");
    EXPECT_GE(TimeOf(Select(e, "consent")[0]), 4);  // the player read the form for 4 s
}

void ReturningPlayerStartsAdsAtOnce(const Events& e) {
    ConsentThenAds(e, "Load 1");
    EXPECT_TRUE(Select(e, "error", {{"message", "Load 2"}}).empty());
}

std::function<void(const Events&)> Notice(const char* shown, const char* other) {
    return [shown, other](const Events& e) {
        EXPECT_EQ(Select(e, "popup", {{"name", shown}}).size(), 1u);
        EXPECT_TRUE(Select(e, "popup", {{"name", other}}).empty());
        EXPECT_FALSE(Select(e, "scene", {{"name", "Main"}}).empty());
    };
}

// A first start offline: the consent update fails, and without consent the ads stay off; the
// remote values and the location never come.
void OfflineGetsNoAdNoRemoteValuesNoLocation(const Events& e) {
    for (const char* action : {"loaded", "shown", "reward", "revenue"})
        EXPECT_TRUE(Select(e, "ad", {{"action", action}}).empty()) << action;
    EXPECT_EQ(
        Select(e, "error", {{"message", "fetchTask Firebase Fail: no network connection"}}).size(),
        1u);
    EXPECT_EQ(Select(e, "error", {{"message", "geo-IP lookup: no network connection"}}).size(), 1u);
    const Events consent = Select(e, "consent");
    ASSERT_EQ(consent.size(), 1u);  // the update failed, and the ads started all the same
    EXPECT_EQ(consent[0]["status"], "unknown");
    Notice("GDPR", "CCPA")(e);
}

void AdsComeBackOnline(const Events& e) {
    const Events main = Select(e, "scene", {{"name", "Main"}});
    ASSERT_FALSE(main.empty());
    const double online = TimeOf(main[0]) + 5;
    Events before, after;
    for (const Json& a : Select(e, "ad"))
        if (a["action"] == "loaded" || a["action"] == "shown" || a["action"] == "revenue")
            (TimeOf(a) < online ? before : after).push_back(a);
    EXPECT_TRUE(before.empty()) << before.front();
    EXPECT_EQ(Select(e, "error", {{"message", "Load 1"}}).size(), 1u);
    Events failed = Select(e, "ad", {{"action", "failed"}});
    std::erase_if(failed, [&](const Json& a) { return TimeOf(a) >= online; });
    EXPECT_FALSE(failed.empty());  // the loads were asked for, and found no network
    for (const char* action : {"loaded", "shown", "revenue"})
        EXPECT_FALSE(Select(after, "ad", {{"action", action}, {"format", "banner"}}).empty())
            << action;
}

const std::vector<std::string> kNoAppOpen{"--ads", "app_open.fill=0"};
const std::vector<std::string> kEeaWaiting{"--region", "EEA", "--ads", "consent=none"};

INSTANTIATE_TEST_SUITE_P(
    Rules, ServiceScenarios,
    ::testing::Values(
        ServiceScenario{"RewardedClosedEarlyFailsOnceGrantsNothing",
                        "rewarded_closed_early.jsonl",
                        {"--ads", "close_early=1"},
                        "",
                        std::nullopt,
                        nullptr,
                        RewardedClosedEarly},
        ServiceScenario{"MrecShownTwiceShowsOnce", "rewarded_after_mrec.jsonl", kNoAppOpen, "",
                        std::nullopt, nullptr, RewardedWatchedMrecOnce},
        ServiceScenario{"InterstitialLoadFailuresRetryAfter2_4_8_16Then16",
                        "play_a_while.jsonl",
                        {"--ads", "interstitial.fill=0,app_open.fill=0"},
                        "",
                        std::nullopt,
                        nullptr,
                        InterstitialRetries},
        ServiceScenario{"NoSwitchAppAdInTheFirstMinute", "switch_apps.jsonl", kNoAppOpen,
                        R"({"SwitchAppAdsType": "Inter"})", std::nullopt, nullptr,
                        NoSwitchAppAdInTheFirstMinute},
        ServiceScenario{"OpenAppTypeNoneActsAsAoa",
                        "open_game.jsonl",
                        {},
                        R"({"OpenAppAdsType": "None"})",
                        std::nullopt,
                        nullptr,
                        OpenAppAdShown},
        ServiceScenario{"BothOpenAppFlagsOffShowNoOpenAppAd",
                        "open_game.jsonl",
                        {},
                        R"({"AOA_FirstOpen": false, "AOA_SessionStart": false})",
                        std::nullopt,
                        nullptr,
                        NoOpenAppAd},
        ServiceScenario{"NoAdBeforeTheConsentFormIsAnswered", "consent_form.jsonl", kEeaWaiting, "",
                        std::nullopt, nullptr, ConsentFormAnswered},
        ServiceScenario{"ReturningPlayerStartsAdsInTheFrameOfTheCheck", "returning_player.jsonl",
                        kEeaWaiting, "", std::nullopt, "consent_form.jsonl",
                        ReturningPlayerStartsAdsAtOnce},
        ServiceScenario{"CaliforniaShowsTheCcpaNotice",
                        "ccpa_notice.jsonl",
                        {"--region", "US-CA"},
                        "",
                        GeoAnswer{Peer::Good, R"({"status":"success","regionName":"California"})"},
                        nullptr,
                        Notice("CCPA", "GDPR")},
        ServiceScenario{"ElsewhereShowsTheGdprNotice",
                        "gdpr_notice.jsonl",
                        {},
                        "",
                        GeoAnswer{Peer::Good, R"({"status":"success","regionName":"Bavaria"})"},
                        nullptr,
                        Notice("GDPR", "CCPA")},
        // The lookup may take longer than the notice waits for it (8 s against 3 s).
        ServiceScenario{"NoLocationWithin3sShowsTheGdprNotice",
                        "gdpr_notice.jsonl",
                        {"--setting", "geoIpTimeoutSeconds=8"},
                        "",
                        GeoAnswer{Peer::BlackHole, ""},
                        nullptr,
                        Notice("GDPR", "CCPA")},
        // The remote values would turn the open-app ad off, and California would be found.
        ServiceScenario{"OfflineGetsNoAdNoRemoteValuesNoLocation",
                        "offline.jsonl",
                        {"--offline"},
                        R"({"AOA_SessionStart": false})",
                        GeoAnswer{Peer::Good, R"({"status":"success","regionName":"California"})"},
                        nullptr,
                        OfflineGetsNoAdNoRemoteValuesNoLocation},
        ServiceScenario{"BackOnlineTheAdsComeBack",
                        "back_online.jsonl",
                        {},
                        "",
                        std::nullopt,
                        "open_game.jsonl",
                        AdsComeBackOnline}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test

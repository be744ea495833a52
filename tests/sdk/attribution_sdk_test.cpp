/*
 * Checks AttributionSdk's device identifier, event lines, ad revenue records and handling of the
 * developer key. The SDK works with two stores: the preferences, which keep the identifier between
 * runs, and attribution.jsonl in the temporary folder, which receives events and revenue. Tests
 * build SDK objects over the same or separate preferences to tell a stored identifier from a newly
 * made one.
 */
#include "sdk/attribution_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/prefs_store.h"
#include "sdk/sdk_config.h"
#include "tests/sdk/sdk_test_support.h"

namespace legion::test {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

class AttributionSdkTest : public ::testing::Test {
  protected:
    // Open() returns an error text, empty on success. The preferences are declared after dir and
    // so are destroyed before the folder that holds their database.
    void SetUp() override { ASSERT_EQ(prefs.Open(dir / "prefs.sqlite3"), ""); }

    TempDir dir;
    PrefsStore prefs;
    SdkConfig config;
};

TEST_F(AttributionSdkTest, DeviceIdIsMadeOnceAndSurvivesAReopenOfThePreferences) {
    std::string first;
    {
        AttributionSdk sdk(dir.path(), prefs, config);
        first = sdk.DeviceId();
    }
    // The shape of a random (version 4) UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    EXPECT_THAT(first, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                    "[0-9a-f]{12}"));

    // A second store on the same file while the first is still open, with no Save() in between:
    // the identifier must already have been written by the SDK.
    PrefsStore reopened;
    ASSERT_EQ(reopened.Open(dir / "prefs.sqlite3"), "");
    config.seed = 77;  // a different seed must not change a stored identifier
    AttributionSdk again(dir.path(), reopened, config);

    EXPECT_EQ(again.DeviceId(), first);
    EXPECT_EQ(reopened.GetString(AttributionSdk::kDeviceIdKey), first);
}

TEST_F(AttributionSdkTest, DeviceIdFollowsTheSeedOnAFreshDevice) {
    PrefsStore other;  // in memory only
    AttributionSdk a(dir.path(), prefs, config);
    AttributionSdk sameSeed(dir.path(), other, config);
    PrefsStore third;
    // No identifier has been asked for yet, but the first two SDKs must keep to the seed they were
    // built with; otherwise all three would agree and the last check would fail.
    config.seed = 2;
    AttributionSdk otherSeed(dir.path(), third, config);

    EXPECT_EQ(sameSeed.DeviceId(), a.DeviceId());
    EXPECT_NE(otherSeed.DeviceId(), a.DeviceId());
}

TEST_F(AttributionSdkTest, EventsAreLinesForTheFileAndTheObservers) {
    AttributionSdk sdk(dir.path(), prefs, config);
    std::vector<Json> observed;
    sdk.AddObserver([&](const Json& line) { observed.push_back(line); });
    sdk.Update(2.0);

    // Given with af_level first, yet written in key order, so af_ingame_duration leads in the
    // expected line. An event without parameters gets an empty object, not null.
    sdk.LogEvent("af_level_achieved", {{"af_level", "3"}, {"af_ingame_duration", "41"}});
    sdk.LogEvent("session_start_1");

    auto lines = ReadJsonLines(dir / "attribution.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ToJsonText(lines[0]),
              R"({"t":2.0,"kind":"event","name":"af_level_achieved","params":)"
              R"({"af_ingame_duration":"41","af_level":"3"}})");
    EXPECT_EQ(lines[1]["params"], Json::object());
    EXPECT_EQ(observed, lines);
}

TEST_F(AttributionSdkTest, AdRevenueIsRecordedOnlyOnceTheModuleStartedAndWhenItIsARealAmount) {
    AttributionSdk sdk(dir.path(), prefs, config);
    AdRevenueReport report;
    report.monetizationNetwork = "Legion Test Network";
    report.mediationNetwork = "mediation";
    report.revenue = 0.012;
    report.additionalParameters = {
        {"AdFormat", "Reward"}, {"AdUnitIdentifier", "u1"}, {"CountryCode", "US"}};

    EXPECT_FALSE(sdk.LogAdRevenue(report));
    sdk.StartAdRevenue();
    EXPECT_TRUE(sdk.LogAdRevenue(report));
    // NaN needs its own case: it compares false with everything, so a plain "below zero" test
    // would let it through, and JSON has no number for it. Neither refused report may leave a
    // line, hence the single one below.
    for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
        report.revenue = bad;
        EXPECT_FALSE(sdk.LogAdRevenue(report));
    }

    auto lines = ReadJsonLines(dir / "attribution.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["kind"], "ad_revenue");
    EXPECT_EQ(ToJsonText(lines[0]["params"]),
              R"({"monetization_network":"Legion Test Network","mediation_network":"mediation",)"
              R"("currency":"USD","revenue":0.012,"additional":)"
              R"({"AdFormat":"Reward","AdUnitIdentifier":"u1","CountryCode":"US"}})");
}

TEST_F(AttributionSdkTest, DevKeyIsRequiredAndNeverWrittenAnywhere) {
    const std::string key = "dev-key-7f3a9c";
    AttributionSdk sdk(dir.path(), prefs, config);

    EXPECT_FALSE(sdk.Init(""));
    EXPECT_FALSE(sdk.initialized());
    EXPECT_TRUE(sdk.Init(key));
    sdk.Start();
    sdk.LogEvent("af_session_start", {{"session_start", "0"}});
    // Puts pending preferences on disk before the files are searched. The -wal file is included
    // because SQLite can hold recent writes there before they reach the main database.
    prefs.Save();

    for (const char* file : {"attribution.jsonl", "prefs.sqlite3", "prefs.sqlite3-wal"})
        EXPECT_THAT(ReadFile(dir / file), Not(HasSubstr(key))) << file;
}

}  // namespace
}  // namespace legion::test

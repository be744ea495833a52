/*
 * Checks AnalyticsSdk against a temporary data folder and assets folder: the event lines it
 * writes, the observers it calls, its remote configuration and its crash log. Each test builds its
 * own SDK from the fixture's config, since many need files or settings in place first. Delayed
 * answers arrive while UpdateFor steps the SDK, whereas logged events and crash records are
 * expected on disk as soon as the call returns. Remote values pass through two stages, fetch and
 * then activation, and can be read after the second.
 */
#include "sdk/analytics_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/application.h"
#include "sdk/sdk_config.h"
#include "tests/sdk/sdk_test_support.h"

namespace legion::test {
namespace {

using ::testing::HasSubstr;

class AnalyticsSdkTest : public ::testing::Test {
  protected:
    // Both folders lie under the one temporary folder, so a test can place a remote configuration
    // in either and see which is used.
    std::filesystem::path dataDir() const { return data / "data"; }
    std::filesystem::path assetsDir() const { return data / "assets"; }

    // Fetches and activates, stepping frames; returns the fetch's answer.
    std::optional<bool> FetchAndActivate(AnalyticsSdk& sdk) {
        // Stays empty if no answer comes within the two seconds, so comparing with true or false
        // also proves that the callback ran. Activation is started from inside the callback and
        // only after a successful fetch; both delays must fit into the two seconds.
        std::optional<bool> answer;
        sdk.remoteConfig().FetchAsync(0, [&](bool ok) {
            answer = ok;
            if (ok)
                sdk.remoteConfig().ActivateAsync();
        });
        UpdateFor(sdk, 2);
        return answer;
    }

    TempDir data;
    SdkConfig config;
};

TEST_F(AnalyticsSdkTest, DependencyCheckAnswersAfterItsDelayFromUpdate) {
    config.dependencyCheckSeconds = 0.5;
    AnalyticsSdk sdk(dataDir(), assetsDir(), config);
    std::optional<DependencyStatus> status;

    sdk.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    // 0.4 of the 0.5 seconds: still unanswered. The next 0.1 completes the delay.
    UpdateFor(sdk, 0.4);
    EXPECT_FALSE(status);
    UpdateFor(sdk, 0.1);

    ASSERT_TRUE(status);
    EXPECT_STREQ(DependencyStatusName(*status), "Available");
    EXPECT_TRUE(sdk.ready());
}

TEST_F(AnalyticsSdkTest, UnavailableDependenciesAreReported) {
    config.dependenciesAvailable = false;
    AnalyticsSdk sdk(dataDir(), assetsDir(), config);
    std::optional<DependencyStatus> status;

    sdk.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    UpdateFor(sdk, 1);

    // An empty optional is unequal to any value, so this also fails when the check never answers.
    EXPECT_EQ(status, DependencyStatus::Unavailable);
    EXPECT_FALSE(sdk.ready());
}

TEST_F(AnalyticsSdkTest, EventsAndUserPropertiesAreParseableLinesWithParametersInOrder) {
    AnalyticsSdk sdk(dataDir(), assetsDir(), config);
    std::vector<Json> observed;
    sdk.AddObserver([&](const Json& line) { observed.push_back(line); });
    // Sets the SDK's clock to 1.5, the "t" that both lines must carry.
    UpdateFor(sdk, 1.5);

    sdk.LogEvent("ad_impression",
                 {{"ad_source", "net"}, {"value", 0.25}, {"count", 3}, {"currency", "USD"}});
    sdk.SetUserProperty("days_played", "2");

    // Read while the SDK is alive and with no update in between, so each line must have reached
    // the file before its call returned. The exact text also fixes the order of parameters as
    // given, and keeps 0.25 and 3 as numbers beside the quoted "2".
    auto lines = ReadJsonLines(dataDir() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ToJsonText(lines[0]),
              R"({"t":1.5,"kind":"event","name":"ad_impression","params":)"
              R"({"ad_source":"net","value":0.25,"count":3,"currency":"USD"}})");
    EXPECT_EQ(ToJsonText(lines[1]),
              R"({"t":1.5,"kind":"user_property","name":"days_played","params":{"value":"2"}})");
    EXPECT_EQ(observed, lines);
}

TEST_F(AnalyticsSdkTest, RemovedObserverHearsNothingMore) {
    AnalyticsSdk sdk(dataDir(), assetsDir(), config);
    int heard = 0;
    auto id = sdk.AddObserver([&](const Json&) { ++heard; });

    sdk.LogEvent("one");
    sdk.RemoveObserver(id);
    sdk.LogEvent("two");

    EXPECT_EQ(heard, 1);
}

TEST_F(AnalyticsSdkTest, UnwritableDataFolderIsReportedAndObserversStillHear) {
    // A plain file stands where the data folder should be, so analytics.jsonl cannot be created
    // inside it. The failed write shows in the return value and in writeError(), yet the observer
    // is still called.
    WriteFile(data / "not_a_folder", "x");
    AnalyticsSdk sdk(data / "not_a_folder", assetsDir(), config);
    int heard = 0;
    sdk.AddObserver([&](const Json&) { ++heard; });

    EXPECT_FALSE(sdk.LogEvent("level_start"));
    EXPECT_THAT(sdk.writeError(), HasSubstr("analytics.jsonl"));
    EXPECT_EQ(heard, 1);
}

TEST_F(AnalyticsSdkTest, RemoteValuesComeFromTheDataFolderBeforeTheAssets) {
    WriteFile(assetsDir() / "config/remote_config.json",
              R"({"OpenAppAdsType": "Inter", "AOA_FirstOpen": true})");
    AnalyticsSdk assetsOnly(dataDir(), assetsDir(), config);
    EXPECT_EQ(FetchAndActivate(assetsOnly), true);
    EXPECT_EQ(assetsOnly.remoteConfig().GetValue("OpenAppAdsType").text, "Inter");

    // From now on both folders hold a file. The data folder's one replaces the assets' one as a
    // whole and is not merged with it: AOA_FirstOpen, which only the assets set, no longer exists
    // and the count is 1.
    WriteFile(dataDir() / "remote_config.json", R"({"OpenAppAdsType": "AOA"})");
    AnalyticsSdk both(dataDir(), assetsDir(), config);
    EXPECT_EQ(FetchAndActivate(both), true);

    EXPECT_EQ(both.remoteConfig().GetValue("OpenAppAdsType").text, "AOA");
    EXPECT_FALSE(both.remoteConfig().GetValue("AOA_FirstOpen").exists);
    EXPECT_EQ(both.remoteConfig().ValueCount(), 1u);
    EXPECT_EQ(both.remoteConfig().lastFetchSource(), dataDir() / "remote_config.json");
}

TEST_F(AnalyticsSdkTest, FetchedValuesAreReadOnlyOnceActivated) {
    config.remoteConfigFetchSeconds = 0.5;
    config.remoteConfigActivateSeconds = 0.2;
    WriteFile(dataDir() / "remote_config.json", R"({"NativeAdsReloadTime": 20})");
    AnalyticsSdk sdk(dataDir(), assetsDir(), config);
    // Starts at a value the test never expects, so a callback that does not run cannot pass for a
    // count of 0.
    std::size_t countAtFetch = 99;
    std::optional<bool> changed;

    sdk.remoteConfig().FetchAsync(0, [&](bool) {
        countAtFetch = sdk.remoteConfig().ValueCount();
        sdk.remoteConfig().ActivateAsync([&](bool c) { changed = c; });
    });
    // The fetch ends at 0.5 seconds with nothing readable yet; activation, started in its
    // callback, takes the next 0.2. The JSON number 20 is then read back as the text "20".
    UpdateFor(sdk, 0.5);
    EXPECT_EQ(countAtFetch, 0u);
    UpdateFor(sdk, 0.2);

    EXPECT_EQ(changed, true);
    EXPECT_EQ(sdk.remoteConfig().GetValue("NativeAdsReloadTime").text, "20");
}

TEST_F(AnalyticsSdkTest, MalformedDataFolderFileFailsTheFetchWithoutFallingBackOrCrashing) {
    WriteFile(assetsDir() / "config/remote_config.json", R"({"OpenAppAdsType": "AOA"})");
    // In turn: an object cut short, an array at the top level, a nested object as a value, and
    // bytes that are not UTF-8. The assets hold a good file throughout, so a fallback would show
    // up as a successful fetch.
    const char* broken[] = {R"({"OpenAppAdsType": )", R"(["AOA"])",
                            R"({"OpenAppAdsType": {"a": 1}})", "\xff\xfe{"};
    for (const char* text : broken) {
        WriteFile(dataDir() / "remote_config.json", text);
        AnalyticsSdk sdk(dataDir(), assetsDir(), config);

        EXPECT_EQ(FetchAndActivate(sdk), false) << text;
        EXPECT_THAT(sdk.remoteConfig().lastFetchError(), HasSubstr("remote_config.json")) << text;
        EXPECT_EQ(sdk.remoteConfig().ValueCount(), 0u) << text;
    }
}

// The device's offline state and the stand-ins' own no-network setting both take the network.
TEST_F(AnalyticsSdkTest, WithoutANetworkTheFetchFailsUntilItIsBack) {
    WriteFile(dataDir() / "remote_config.json", R"({"OpenAppAdsType": "Inter"})");
    AnalyticsSdk sdk(dataDir(), assetsDir(), config);

    // Offline is set through a static function and does not end with the fixture, so it has to be
    // switched back here or later tests would run offline too.
    Application::SetOffline(true);
    const std::optional<bool> offline = FetchAndActivate(sdk);
    // Copied at once, because lastFetchError() describes the latest fetch and two more follow.
    const std::string why = sdk.remoteConfig().lastFetchError();
    Application::SetOffline(false);
    // Changed after the SDK was built: the same object has to notice the setting now and its
    // reversal below.
    config.noNetwork = true;
    const std::optional<bool> noNetwork = FetchAndActivate(sdk);
    const std::size_t countWithout = sdk.remoteConfig().ValueCount();
    config.noNetwork = false;
    const std::optional<bool> online = FetchAndActivate(sdk);

    EXPECT_EQ(offline, false);
    EXPECT_EQ(why, "no network connection");
    EXPECT_EQ(noNetwork, false);
    EXPECT_EQ(countWithout, 0u);
    EXPECT_EQ(online, true);
    EXPECT_EQ(sdk.remoteConfig().GetValue("OpenAppAdsType").text, "Inter");
}

TEST_F(AnalyticsSdkTest, NoRemoteFileIsASuccessfulFetchOfNothing) {
    AnalyticsSdk sdk(dataDir(), assetsDir(), config);

    // With no file in either folder there is nothing to read, which counts as success, unlike a
    // malformed file. A missing key then reads as false.
    EXPECT_EQ(FetchAndActivate(sdk), true);
    EXPECT_EQ(sdk.remoteConfig().ValueCount(), 0u);
    EXPECT_FALSE(sdk.remoteConfig().GetValue("AOA_FirstOpen").AsBool());
}

TEST(RemoteConfigValue, ReadsBooleansAndWholeNumbersLikeTheService) {
    struct Case {
        const char* text;
        bool asBool;
        std::int64_t asLong;
    };
    // The two readings are independent: "15" is a whole number but not true, "yes" is true but
    // gives 0, and "1" is both. Text that is not a whole number, such as "15.5", gives 0 and is
    // not cut to 15.
    const Case cases[] = {{"true", true, 0},   {"TRUE", true, 0}, {"1", true, 1},
                          {"false", false, 0}, {"", false, 0},    {"15", false, 15},
                          {"15.5", false, 0},  {"-3", false, -3}, {"yes", true, 0}};
    for (const Case& c : cases) {
        RemoteConfigValue value{c.text, true};
        EXPECT_EQ(value.AsBool(), c.asBool) << c.text;
        EXPECT_EQ(value.AsLong(), c.asLong) << c.text;
    }
}

TEST_F(AnalyticsSdkTest, CrashLogAppearsOnlyWhenSomethingIsRecorded) {
    AnalyticsSdk sdk(dataDir(), assetsDir(), config);
    sdk.LogEvent("level_start");
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "crash.log"));

    // The second line of the message gains four spaces in the log, so its own two become six and
    // it cannot be taken for a new entry. The time is 0.000 because the SDK was never updated.
    sdk.crashReporter().RecordException("Test Crash 1\n  at Btn_TestCrash");
    sdk.crashReporter().RecordException("second");

    EXPECT_EQ(ReadFile(dataDir() / "crash.log"),
              "[0.000] exception: Test Crash 1\n      at Btn_TestCrash\n"
              "[0.000] exception: second\n");
    EXPECT_EQ(sdk.crashReporter().recordedCount(), 2);
}

}  // namespace
}  // namespace legion::test

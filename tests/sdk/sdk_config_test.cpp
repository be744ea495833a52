/*
 * Exercises LoadSdkConfigFile, which fills a caller's SdkConfig from a JSON file and returns its
 * complaints as a list of strings. The tests load from a fresh temporary folder over a
 * default-constructed config, then check both that list and the fields. Defaults matter as much as
 * values read, since a field that is absent or refused must keep what it held before the load.
 */
#include "sdk/sdk_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/sdk/sdk_test_support.h"

namespace legion::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(SdkConfigFile, MissingFileKeepsDefaultsWithoutError) {
    TempDir dir;
    SdkConfig config;

    EXPECT_THAT(LoadSdkConfigFile(dir / "sdk_config.json", config), IsEmpty());
    EXPECT_EQ(config.interstitial.fillRate, 1);
    EXPECT_EQ(config.consentRegion, ConsentRegion::Other);
}

TEST(SdkConfigFile, ReadsEveryKindOfField) {
    TempDir dir;
    WriteFile(dir / "sdk_config.json", R"({
        "seed": 42,
        "rewarded": {"fill_rate": 0.25, "load_latency": 3, "display_failure_rate": 0.5},
        "user_closes_early": true,
        "auto_close": false,
        "country_code": "VN",
        "native_ads": [{"headline": "", "body": "Body"}],
        "consent_region": "US-CA",
        "consent_choice": "none"
    })");
    SdkConfig config;

    auto errors = LoadSdkConfigFile(dir / "sdk_config.json", config);

    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(config.seed, 42u);
    EXPECT_EQ(config.rewarded.fillRate, 0.25);
    EXPECT_EQ(config.rewarded.loadLatencySeconds, 3);
    EXPECT_EQ(config.rewarded.displayFailureRate, 0.5);
    // The JSON leaves revenue out of "rewarded", so a partial object must merge into the defaults
    // rather than reset them. Comparing with a fresh SdkConfig keeps the test independent of the
    // default's number.
    EXPECT_EQ(config.rewarded.revenueUsd, SdkConfig{}.rewarded.revenueUsd);
    // The file gives a boolean here: true becomes a rate of 1.
    EXPECT_EQ(config.userClosesEarlyRate, 1);
    EXPECT_FALSE(config.autoClose);
    EXPECT_EQ(config.countryCode, "VN");
    ASSERT_EQ(config.nativeAds.size(), 1u);
    EXPECT_EQ(config.nativeAds[0].headline, "");
    EXPECT_EQ(config.nativeAds[0].body, "Body");
    EXPECT_EQ(config.consentRegion, ConsentRegion::USCalifornia);
    EXPECT_EQ(config.consentAutoChoice, ConsentChoice::None);
}

TEST(SdkConfigFile, BadFieldIsNamedAndKeepsItsValueWhileTheRestApply) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each row spoils one field (out of range, wrong type, negative, unknown value, or a key at
    // the wrong level) and adds a good seed of 9. A loader that gave up at the bad field would
    // leave seed at 1.
    const Case cases[] = {
        {R"({"interstitial": {"fill_rate": 1.5}, "seed": 9})", "interstitial.fill_rate"},
        {R"({"interstitial": {"fill_rate": "high"}, "seed": 9})", "interstitial.fill_rate"},
        {R"({"ad_seconds": -1, "seed": 9})", "ad_seconds"},
        {R"({"consent_region": "Mars", "seed": 9})", "consent_region"},
        {R"({"fill_rate": 0.5, "seed": 9})", "fill_rate"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFile(dir / "sdk_config.json", c.text);
        SdkConfig config;

        auto errors = LoadSdkConfigFile(dir / "sdk_config.json", config);

        // One matcher in ElementsAre demands exactly one error, holding both the file name and the
        // field's dotted path.
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("sdk_config.json"), HasSubstr(c.field))))
            << c.text;
        EXPECT_EQ(config.interstitial.fillRate, 1) << c.text;
        EXPECT_EQ(config.consentRegion, ConsentRegion::Other) << c.text;
        EXPECT_EQ(config.seed, 9u) << c.text;
    }
}

TEST(SdkConfigFile, MalformedTextIsOneErrorNamingTheFile) {
    TempDir dir;
    WriteFile(dir / "sdk_config.json", R"({"seed": 3,)");
    SdkConfig config;

    auto errors = LoadSdkConfigFile(dir / "sdk_config.json", config);

    EXPECT_THAT(errors, ElementsAre(HasSubstr("sdk_config.json")));
    // The seed of 3 stands before the break in the text, yet it must not be applied.
    EXPECT_EQ(config.seed, 1u);
}

}  // namespace
}  // namespace legion::test

/*
 * Walks ConsentSdk through its order of calls: request an information update, show a form if one
 * is required, let the player or the automatic choice answer, then ask whether ads may be
 * requested. The region in config or in the request decides what is required. The answer is kept
 * in the preferences, so tests that need an unanswered device use a store with nothing in it.
 * Callbacks are delivered while UpdateFor steps the SDK, although a form can be on screen as soon
 * as it is asked for.
 */
#include "sdk/consent_sdk.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/prefs_store.h"
#include "tests/sdk/sdk_test_support.h"

namespace legion::test {
namespace {

class ConsentSdkTest : public ::testing::Test {
  protected:
    // A fresh database for each test, so no earlier answer is found. It is closed before its
    // folder goes, because prefs is declared after dir.
    void SetUp() override { ASSERT_EQ(prefs.Open(dir / "prefs.sqlite3"), ""); }

    // Requests the update and runs until it has answered; returns its error, if any.
    std::optional<SdkError> UpdateInfo(ConsentSdk& consent,
                                       const ConsentRequestParameters& parameters = {}) {
        // The callback refers to this local, so the answer must come within the half second below.
        // An empty result means that no error was reported, which is also what silence would give;
        // tests therefore look at the consent status as well.
        std::optional<SdkError> error;
        consent.RequestConsentInfoUpdate(parameters,
                                         [&](const std::optional<SdkError>& e) { error = e; });
        UpdateFor(consent, 0.5);
        return error;
    }

    TempDir dir;
    PrefsStore prefs;
    SdkConfig config;
};

TEST_F(ConsentSdkTest, RegionDecidesWhatIsRequired) {
    struct Case {
        ConsentRegion region;
        ConsentStatus status;
        PrivacyOptionsRequirement privacy;
        bool canRequestAds;
    };
    // The two requirements are separate: California asks for no consent, so ads may be requested
    // at once, but it must still offer the privacy options. In the EEA both are required and ads
    // wait for an answer.
    const Case cases[] = {
        {ConsentRegion::EEA, ConsentStatus::Required, PrivacyOptionsRequirement::Required, false},
        {ConsentRegion::USCalifornia, ConsentStatus::NotRequired,
         PrivacyOptionsRequirement::Required, true},
        {ConsentRegion::Other, ConsentStatus::NotRequired, PrivacyOptionsRequirement::NotRequired,
         true},
    };
    for (const Case& c : cases) {
        // Never opened, so it starts empty; with the fixture's store an answer could carry over
        // between regions.
        PrefsStore fresh;
        config.consentRegion = c.region;
        ConsentSdk consent(fresh, config);
        // Before the first update nothing is known, and ads are refused even where consent will
        // turn out not to be needed.
        EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
        EXPECT_FALSE(consent.CanRequestAds());

        EXPECT_FALSE(UpdateInfo(consent));

        const char* region = ConsentRegionName(c.region);
        EXPECT_EQ(consent.consentStatus(), c.status) << region;
        EXPECT_EQ(consent.privacyOptionsRequirement(), c.privacy) << region;
        EXPECT_EQ(consent.CanRequestAds(), c.canRequestAds) << region;
    }
}

TEST_F(ConsentSdkTest, FormInTheEeaAcceptsByItselfAfterItsDelay) {
    config.consentRegion = ConsentRegion::EEA;
    config.consentChoiceAfterSeconds = 1;
    ConsentSdk consent(prefs, config);
    UpdateInfo(consent);
    bool answered = false;

    consent.LoadAndShowConsentFormIfRequired(
        [&](const std::optional<SdkError>& e) { answered = !e; });
    // The form is still up at 0.9 of its 1 second and gone at 1.1. The callback sets answered only
    // when it carries no error, so this also proves that the form ended well.
    UpdateFor(consent, 0.9);
    ASSERT_NE(consent.ShowingForm(), nullptr);
    EXPECT_EQ(consent.ShowingForm()->kind, ConsentFormKind::Consent);
    UpdateFor(consent, 0.2);

    EXPECT_TRUE(answered);
    EXPECT_EQ(consent.ShowingForm(), nullptr);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(consent.choice(), ConsentChoice::Accept);
    EXPECT_TRUE(consent.CanRequestAds());
}

TEST_F(ConsentSdkTest, FormWaitsForThePlayerAndADeclineStillAllowsAds) {
    config.consentRegion = ConsentRegion::EEA;
    // Switches off the automatic answer; the form then stays up through the 30 seconds below until
    // Choose() is called.
    config.consentAutoChoice = ConsentChoice::None;
    ConsentSdk consent(prefs, config);
    UpdateInfo(consent);
    bool answered = false;
    consent.LoadAndShowConsentFormIfRequired(
        [&](const std::optional<SdkError>&) { answered = true; });
    UpdateFor(consent, 30);
    ASSERT_NE(consent.ShowingForm(), nullptr);
    EXPECT_FALSE(answered);

    EXPECT_TRUE(consent.Choose(ConsentChoice::Decline));
    EXPECT_FALSE(answered);  // answered from Update, not inside the click
    UpdateFor(consent, 0.1);

    EXPECT_TRUE(answered);
    EXPECT_EQ(consent.choice(), ConsentChoice::Decline);
    // What opens the way to ads is having answered, not having accepted.
    EXPECT_TRUE(consent.CanRequestAds());
}

TEST_F(ConsentSdkTest, AnsweredConsentHoldsAfterAReopenOfThePreferences) {
    config.consentRegion = ConsentRegion::EEA;
    {
        ConsentSdk consent(prefs, config);
        UpdateInfo(consent);
        consent.LoadAndShowConsentFormIfRequired({});
        // Long enough for the automatic choice to accept the form. The SDK must store the answer
        // itself, since the test opens the file again without saving.
        UpdateFor(consent, 2);
        ASSERT_TRUE(consent.CanRequestAds());
    }
    PrefsStore reopened;
    ASSERT_EQ(reopened.Open(dir / "prefs.sqlite3"), "");

    ConsentSdk returning(reopened, config);
    EXPECT_TRUE(returning.CanRequestAds());  // known before any update: ads start at once
    EXPECT_EQ(returning.privacyOptionsRequirement(), PrivacyOptionsRequirement::Required);
    UpdateInfo(returning);
    // Consent is already obtained, so this call has nothing to show, even after a new update in a
    // region that requires consent.
    returning.LoadAndShowConsentFormIfRequired({});
    UpdateFor(returning, 0.1);

    EXPECT_EQ(returning.ShowingForm(), nullptr);
    EXPECT_EQ(returning.consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(returning.choice(), ConsentChoice::Accept);
}

TEST_F(ConsentSdkTest, FailedUpdateAndFormBeforeAnyUpdateAnswerErrors) {
    config.consentRegion = ConsentRegion::EEA;
    config.consentUpdateFails = true;
    ConsentSdk consent(prefs, config);
    std::optional<SdkError> formError;

    // The failed update leaves the status Unknown. Without a successful update there is no telling
    // whether a form is required, so the request for one ends in an error as well.
    EXPECT_TRUE(UpdateInfo(consent));
    consent.LoadAndShowConsentFormIfRequired(
        [&](const std::optional<SdkError>& e) { formError = e; });
    UpdateFor(consent, 0.1);

    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
    EXPECT_TRUE(formError);
    EXPECT_EQ(consent.ShowingForm(), nullptr);
}

// A device in the EEA that has yet to answer goes offline: neither the update nor the forms,
// which are downloaded, can come; back online the consent form shows.
TEST_F(ConsentSdkTest, OfflineTheUpdateAndTheFormsFailUntilTheNetworkIsBack) {
    config.consentRegion = ConsentRegion::EEA;
    config.consentAutoChoice = ConsentChoice::None;
    ConsentSdk consent(prefs, config);
    // Done online, so the status is already Required and the failures below come from the network
    // alone. A failed assertion here leaves the test before the offline flag is set.
    ASSERT_FALSE(UpdateInfo(consent));
    std::optional<SdkError> formError, privacyError;

    Application::SetOffline(true);
    const std::optional<SdkError> updateError = UpdateInfo(consent);
    consent.LoadAndShowConsentFormIfRequired(
        [&](const std::optional<SdkError>& e) { formError = e; });
    consent.ShowPrivacyOptionsForm([&](const std::optional<SdkError>& e) { privacyError = e; });
    UpdateFor(consent, 0.1);
    // Noted while still offline and checked later, so that the static flag is switched back before
    // any assertion can end the test.
    const bool formOffline = consent.ShowingForm() != nullptr;
    Application::SetOffline(false);
    // No new update is needed: the failed one left the earlier status in place. The form must be
    // up straight away, as no time is stepped before the checks.
    consent.LoadAndShowConsentFormIfRequired({});

    EXPECT_TRUE(updateError);
    EXPECT_TRUE(formError);
    EXPECT_TRUE(privacyError);
    EXPECT_FALSE(formOffline);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
    ASSERT_NE(consent.ShowingForm(), nullptr);
    EXPECT_EQ(consent.ShowingForm()->kind, ConsentFormKind::Consent);
}

TEST_F(ConsentSdkTest, PrivacyOptionsFormOnlyWhereRequired) {
    ConsentSdk consent(prefs, config);
    UpdateInfo(consent);  // "other"
    std::optional<SdkError> error;
    consent.ShowPrivacyOptionsForm([&](const std::optional<SdkError>& e) { error = e; });
    UpdateFor(consent, 0.1);
    EXPECT_TRUE(error);

    // The request's debug region overrides the one in config, which makes the privacy options
    // required on the same SDK object.
    UpdateInfo(consent, {.debugGeography = ConsentRegion::USCalifornia});
    consent.ShowPrivacyOptionsForm([&](const std::optional<SdkError>& e) { error = e; });
    ASSERT_NE(consent.ShowingForm(), nullptr);
    EXPECT_EQ(consent.ShowingForm()->kind, ConsentFormKind::PrivacyOptions);
    consent.Choose(ConsentChoice::Decline);
    UpdateFor(consent, 0.1);

    // error still held the first call's failure, so finding it empty proves that the second
    // callback ran and reported success. Declining here changes the choice but leaves the status
    // at NotRequired.
    EXPECT_FALSE(error);
    EXPECT_EQ(consent.choice(), ConsentChoice::Decline);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::NotRequired);
}

}  // namespace
}  // namespace legion::test

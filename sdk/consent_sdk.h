// ConsentSdk: the stand-in for the consent SDK — what the law of the device's region requires,
// the consent form, the privacy-options form and whether ads may be requested.
//
//     ConsentSdk consent(prefs, config);
//     if (consent.CanRequestAds()) StartAds();            // a returning user: known at once
//     consent.RequestConsentInfoUpdate({}, [&](const std::optional<SdkError>& error) {
//         consent.LoadAndShowConsentFormIfRequired([&](const std::optional<SdkError>& e) {
//             if (consent.CanRequestAds()) StartAds();
//         });
//     });
//     consent.Update(realDelta);                          // every frame: answers come from here
//
// Regions (SdkConfig::consentRegion, or the request's debug geography): "EEA" needs consent
// through the form and offers privacy options; "US-CA" needs no form but offers privacy options
// (opting out); "other" needs neither. Either answer on the consent form counts as consent
// obtained — a decline still allows ads, just not personalised ones. A shown form waits for
// Choose(), from the player, the bot or a scenario; unless the configuration's choice is
// "none" it answers itself after `consentChoiceAfterSeconds`. The status, the region and the
// choice are kept in the preferences and saved at once, so they hold after a restart.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/ad_types.h"
#include "sdk/sdk_config.h"
#include "sdk/sdk_scheduler.h"

namespace legion {

class PrefsStore;

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
enum class PrivacyOptionsRequirement { Unknown, Required, NotRequired };
// "unknown", "required", "not_required", "obtained".
const char* ConsentStatusName(ConsentStatus status);

struct ConsentRequestParameters {
    std::optional<ConsentRegion> debugGeography;  // overrides the configured region
};

enum class ConsentFormKind { Consent, PrivacyOptions };
// A form on screen, for the window backend to draw with its accept and decline buttons.
struct ConsentFormView {
    ConsentFormKind kind = ConsentFormKind::Consent;
    ConsentRegion region = ConsentRegion::EEA;
};

// Called with no error on success.
using ConsentCallback = std::function<void(const std::optional<SdkError>& error)>;

class ConsentSdk {
  public:
    static constexpr const char* kStatusKey = "consent_status";
    static constexpr const char* kRegionKey = "consent_region";
    static constexpr const char* kChoiceKey = "consent_choice";

    // `prefs` and `config` must outlive the stand-in. Reads the stored state at once.
    ConsentSdk(PrefsStore& prefs, const SdkConfig& config);

    // Answers after the configured delay: the status and the privacy-options requirement for
    // the region, or an error (configured failure, no network) that leaves them as they were.
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done);
    ConsentStatus consentStatus() const { return status_; }
    bool CanRequestAds() const;
    PrivacyOptionsRequirement privacyOptionsRequirement() const { return privacy_; }
    // The region the last successful update found (kept across restarts), none before any.
    std::optional<ConsentRegion> region() const { return region_; }
    // The last answer on a form, None before any.
    ConsentChoice choice() const { return choice_; }

    // Shows the consent form when the status is Required and answers once it is answered;
    // otherwise answers at once (next Update). An error before any status is known, while
    // another form is up, or when the form is needed and the network is down.
    void LoadAndShowConsentFormIfRequired(ConsentCallback done);
    // Shows the privacy-options form; an error when privacy options are not required or the
    // network is down.
    void ShowPrivacyOptionsForm(ConsentCallback done);

    // The form on screen, or none.
    const ConsentFormView* ShowingForm() const { return form_ ? &*form_ : nullptr; }
    // Answers the form on screen; false when there is none or `choice` is None.
    bool Choose(ConsentChoice choice);

    // Forgets the stored state (a developer's "reset consent").
    void Reset();

    void Update(double realDelta) { scheduler_.Advance(realDelta); }
    // The last failure to save the state, empty when it was saved.
    const std::string& prefsError() const { return prefsError_; }

  private:
    void ShowForm(ConsentFormKind kind, ConsentCallback done);
    void Store();

    PrefsStore& prefs_;
    const SdkConfig& config_;
    SdkScheduler scheduler_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirement privacy_ = PrivacyOptionsRequirement::Unknown;
    std::optional<ConsentRegion> region_;
    ConsentChoice choice_ = ConsentChoice::None;
    std::optional<ConsentFormView> form_;
    ConsentCallback formDone_;
    unsigned formToken_ = 0;
    std::string prefsError_;
};

}  // namespace legion

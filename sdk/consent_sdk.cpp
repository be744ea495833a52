/*
 * Decides whether ads may be requested, from a stored status, a region and the answers given on a
 * form. An update request works out the status and the privacy requirement, the form calls show a
 * form where one is needed, and Choose() records the answer. Callbacks are handed to scheduler_,
 * so they run from Update() and not inside the call that asked. At most one form is up at a time,
 * and form_, formDone_ and formToken_ describe it together.
 */
#include "sdk/consent_sdk.h"

#include <initializer_list>

#include "engine/platform/prefs_store.h"
#include "sdk/call_handler.h"

namespace legion {

namespace {

// Both ways an update can fail share this code, so only the message tells a lost network from a
// configured failure.
constexpr int kUpdateFailed = 1;
constexpr int kNotUpdated = 2;
constexpr int kFormShowing = 3;
constexpr int kNotRequired = 4;
constexpr int kFormLoadFailed = 5;

// Compares against the names that Store() writes, so reading and writing share one spelling; a
// status added to the enum must join this list or it will not survive a restart.
std::optional<ConsentStatus> ParseStatus(const std::string& text) {
    for (ConsentStatus s : {ConsentStatus::Unknown, ConsentStatus::Required,
                            ConsentStatus::NotRequired, ConsentStatus::Obtained})
        if (text == ConsentStatusName(s))
            return s;
    return std::nullopt;
}

PrivacyOptionsRequirement PrivacyFor(ConsentRegion region) {
    return region == ConsentRegion::Other ? PrivacyOptionsRequirement::NotRequired
                                          : PrivacyOptionsRequirement::Required;
}

}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "unknown";
        case ConsentStatus::Required:
            return "required";
        case ConsentStatus::NotRequired:
            return "not_required";
        case ConsentStatus::Obtained:
            return "obtained";
    }
    return "unknown";
}

ConsentSdk::ConsentSdk(PrefsStore& prefs, const SdkConfig& config)
    : prefs_(prefs), config_(config) {
    // A stored value this version cannot read counts as unknown: the user is asked again rather
    // than being taken to have agreed.
    status_ = ParseStatus(prefs_.GetString(kStatusKey)).value_or(ConsentStatus::Unknown);
    // The privacy requirement has no key of its own: it is derived from the region, so any stored
    // region but Other gives Required before an update has run.
    region_ = ParseConsentRegion(prefs_.GetString(kRegionKey));
    if (region_)
        privacy_ = PrivacyFor(*region_);
    choice_ = ParseConsentChoice(prefs_.GetString(kChoiceKey)).value_or(ConsentChoice::None);
}

bool ConsentSdk::CanRequestAds() const {
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

void ConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          ConsentCallback done) {
    const ConsentRegion region = parameters.debugGeography.value_or(config_.consentRegion);
    scheduler_.After(config_.consentUpdateSeconds, [this, region, done] {
        // The region was fixed when the request was made, but the network is looked at only now,
        // so a connection lost during the delay fails the request.
        if (config_.NetworkDown()) {
            CallHandler(done,
                        std::optional<SdkError>(SdkError{kUpdateFailed, "No network connection"}));
            return;
        }
        if (config_.consentUpdateFails) {
            CallHandler(done, std::optional<SdkError>(
                                  SdkError{kUpdateFailed, "Consent information update failed"}));
            return;
        }
        region_ = region;
        privacy_ = PrivacyFor(region);
        // Consent once given is kept; otherwise the region decides afresh (a device that moved
        // into the EEA must now ask).
        if (status_ != ConsentStatus::Obtained)
            status_ =
                region == ConsentRegion::EEA ? ConsentStatus::Required : ConsentStatus::NotRequired;
        // Saved before the handler runs; a failed save shows in prefsError() and is not passed to
        // the handler.
        Store();
        CallHandler(done, std::optional<SdkError>());
    });
}

void ConsentSdk::LoadAndShowConsentFormIfRequired(ConsentCallback done) {
    if (form_ || status_ == ConsentStatus::Unknown) {
        const SdkError error = form_ ? SdkError{kFormShowing, "A form is already showing"}
                                     : SdkError{kNotUpdated, "Consent information not updated"};
        scheduler_.After(0, [done, error] { CallHandler(done, std::optional<SdkError>(error)); });
        return;
    }
    if (status_ != ConsentStatus::Required) {
        scheduler_.After(0, [done] { CallHandler(done, std::optional<SdkError>()); });
        return;
    }
    ShowForm(ConsentFormKind::Consent, std::move(done));
}

void ConsentSdk::ShowPrivacyOptionsForm(ConsentCallback done) {
    if (form_ || privacy_ != PrivacyOptionsRequirement::Required) {
        const SdkError error = form_ ? SdkError{kFormShowing, "A form is already showing"}
                                     : SdkError{kNotRequired, "Privacy options are not required"};
        scheduler_.After(0, [done, error] { CallHandler(done, std::optional<SdkError>(error)); });
        return;
    }
    ShowForm(ConsentFormKind::PrivacyOptions, std::move(done));
}

// Both callers have checked that no form is up, which this relies on because it overwrites form_
// and formDone_.
void ConsentSdk::ShowForm(ConsentFormKind kind, ConsentCallback done) {
    // A form is a web page the SDK downloads: without a network there is none to show.
    if (config_.NetworkDown()) {
        scheduler_.After(0, [done = std::move(done)] {
            CallHandler(
                done, std::optional<SdkError>(SdkError{kFormLoadFailed, "No network connection"}));
        });
        return;
    }
    form_ = ConsentFormView{kind, region_.value_or(config_.consentRegion)};
    formDone_ = std::move(done);
    // Ties the timer below to this form: if form 1 is answered by hand and form 2 opens before the
    // timer of form 1 fires, 1 no longer equals 2 and form 2 is left alone.
    const unsigned token = ++formToken_;
    if (config_.consentAutoChoice == ConsentChoice::None)
        return;
    scheduler_.After(config_.consentChoiceAfterSeconds, [this, token] {
        if (form_ && formToken_ == token)
            Choose(config_.consentAutoChoice);
    });
}

bool ConsentSdk::Choose(ConsentChoice choice) {
    if (!form_ || choice == ConsentChoice::None)
        return false;
    // A privacy form outside the EEA changes only the choice, so a NotRequired status stays as it
    // is.
    choice_ = choice;
    if (form_->kind == ConsentFormKind::Consent || form_->region == ConsentRegion::EEA)
        status_ = ConsentStatus::Obtained;
    form_.reset();
    Store();
    scheduler_.After(
        0, [done = std::move(formDone_)] { CallHandler(done, std::optional<SdkError>()); });
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    formDone_ = nullptr;
    return true;
}

void ConsentSdk::Reset() {
    status_ = ConsentStatus::Unknown;
    privacy_ = PrivacyOptionsRequirement::Unknown;
    region_.reset();
    choice_ = ConsentChoice::None;
    // Deleted here rather than through Store(), which skips an empty region and a None choice and
    // would leave the old values behind.
    prefs_.DeleteKey(kStatusKey);
    prefs_.DeleteKey(kRegionKey);
    prefs_.DeleteKey(kChoiceKey);
    prefsError_ = prefs_.Save();
}

void ConsentSdk::Store() {
    prefs_.SetString(kStatusKey, ConsentStatusName(status_));
    if (region_)
        prefs_.SetString(kRegionKey, ConsentRegionName(*region_));
    if (choice_ != ConsentChoice::None)
        prefs_.SetString(kChoiceKey, ConsentChoiceName(choice_));
    prefsError_ = prefs_.Save();
}

}  // namespace legion

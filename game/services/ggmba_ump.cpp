#include "game/services/ggmba_ump.h"

#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "game/services/ad_audit.h"
#include "game/services/ads_manager.h"
#include "game/services/game_environment.h"
#include "sdk/sdk_config.h"

namespace legion {

namespace {
ConsentSdk& Sdk() {
    return GameEnvironment::Current().consent();
}
}  // namespace

void ggmba_UMP::CheckUMP() {
    Time::SetTimeScale(0);
    Weak<ggmba_UMP> self = this;
    Sdk().RequestConsentInfoUpdate({}, [self](const std::optional<SdkError>& error) {
        if (ggmba_UMP* ump = self.Get())
            ump->OnConsentInfoUpdated(error);
    });
    // Consent from an earlier session is known at once: the ads start in this very frame.
    if (Sdk().CanRequestAds() && !isLoad)
        StartAds("Load 1");
}

void ggmba_UMP::OnConsentInfoUpdated(const std::optional<SdkError>& error) {
    if (error) {
        LogError(error->message);
        if (!isLoad)
            StartAdsIfAllowed();
        return;
    }
    Weak<ggmba_UMP> self = this;
    Sdk().LoadAndShowConsentFormIfRequired([self](const std::optional<SdkError>& formError) {
        if (ggmba_UMP* ump = self.Get())
            ump->OnFormDismissed(formError);
    });
}

void ggmba_UMP::OnFormDismissed(const std::optional<SdkError>& error) {
    if (error) {
        LogError(error->message);
        if (!isLoad)
            StartAdsIfAllowed();
        return;
    }
    if (Sdk().CanRequestAds()) {
        if (!isLoad)
            StartAds("Load 2");
        return;
    }
    if (!isLoad)
        StartAdsIfAllowed();
}

// After a failed update or form, or a form answered without consent: the ads start only when
// the SDK allows them (consent known from before, or none required) — an error is no consent.
// Otherwise this run plays without ads, and the game clock runs again either way: a stopped
// clock would leave the player on a frozen screen.
void ggmba_UMP::StartAdsIfAllowed() {
    if (Sdk().CanRequestAds()) {
        StartAds(nullptr);
        return;
    }
    Time::SetTimeScale(1);
    isDone = true;
    Finish();
}

void ggmba_UMP::StartAds(const char* logLine) {
    isLoad = true;
    if (logLine)
        LogError(logLine);
    if (AdsManager* ads = AdsManager::TryGet())
        ads->Init();
    Time::SetTimeScale(1);
    isDone = true;
    Finish();
}

void ggmba_UMP::Finish() {
    if (reported_)
        return;
    reported_ = true;
    ConsentSdk& sdk = Sdk();
    ReportConsent(sdk.region().value_or(GameEnvironment::Current().sdkConfig().consentRegion),
                  sdk.consentStatus(), sdk.CanRequestAds());
}

const ConsentFormView* ggmba_UMP::ShowingForm() const {
    return Sdk().ShowingForm();
}

bool ggmba_UMP::Answer(ConsentChoice choice) {
    return Sdk().Choose(choice);
}

}  // namespace legion

// ggmba_UMP: the consent check at start-up. It stops the game clock, asks the consent SDK for
// the user's consent state, shows the SDK's consent form where the law requires one, and starts
// the ad services (AdsManager::Init) at most once, as soon as the SDK allows ads: consent known
// from an earlier session ("Load 1"), or the form answered ("Load 2"). A failed update or form
// starts them only when the SDK still allows ads; otherwise the run plays on without ads. The
// end of the flow is one `consent` audit event.
//
//     ggmba_UMP::ins()->CheckUMP();   // PluginManager::InitAll, step 3
#pragma once

#include <optional>

#include "game/services/singleton.h"
#include "sdk/consent_sdk.h"

namespace legion {

class ggmba_UMP : public Singleton<ggmba_UMP> {
  public:
    bool isLoad = false;  // the ad services have been started
    bool isDone = false;  // the consent step has finished

    void Awake() override { RegisterOrDestroy(); }

    void CheckUMP();
    void OnConsentInfoUpdated(const std::optional<SdkError>& error);

    // The consent form on screen, for the screen that draws it; none when there is none.
    const ConsentFormView* ShowingForm() const;
    // The player's answer on that form.
    bool Answer(ConsentChoice choice);

  private:
    void StartAds(const char* logLine);
    void StartAdsIfAllowed();
    void Finish();
    void OnFormDismissed(const std::optional<SdkError>& error);

    bool reported_ = false;
};

}  // namespace legion

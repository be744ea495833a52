/*
 * Shows or hides the privacy button by the consent service's current requirement, which is read
 * only when CheckButton runs; that is why the button is checked again once the form reports back.
 */
#include "game/services/ump_button.h"

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "game/services/game_environment.h"
#include "sdk/consent_sdk.h"

namespace legion {

void UMP_Button::CheckButton() {
    if (GameObject* button = privacyButton.Get())
        button->SetActive(GameEnvironment::Current().consent().privacyOptionsRequirement() ==
                          PrivacyOptionsRequirement::Required);
}

void UMP_Button::ShowPrivacyOptionsForm() {
    Log("Showing privacy options form.");
    // The form may report after this component is gone; the callback then still logs an error but
    // skips the button.
    Weak<UMP_Button> self = this;
    GameEnvironment::Current().consent().ShowPrivacyOptionsForm(
        [self](const std::optional<SdkError>& error) {
            if (error)
                LogError("Error showing privacy options form with error: " + error->message);
            if (UMP_Button* button = self.Get())
                button->CheckButton();
        });
}

}  // namespace legion

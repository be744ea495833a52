// UMP_Button: the settings' privacy-options button. It is shown exactly when the consent SDK
// says privacy options are required; its action opens the SDK's privacy-options form.
//
//     auto* ump = buttonObject->AddComponent<UMP_Button>();
//     ump->privacyButton = buttonObject;
//     ump->CheckButton();                  // when the settings popup opens
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace legion {

class GameObject;

class UMP_Button : public Component {
  public:
    Weak<GameObject> privacyButton;

    void CheckButton();
    void ShowPrivacyOptionsForm();
};

}  // namespace legion

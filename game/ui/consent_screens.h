// The consent screens: the consent SDK's form (consent or privacy options) while one is up, and
// the game's own regional privacy notice (general data-protection or California) with its agree,
// no-thanks and policy buttons. Both live in the persistent scene, above the game and below the
// ads.
//
//     BuildConsentFormScreen();             // watches ggmba_UMP's form every frame
//     BuildPrivacyNotice(*cdprCcpa);        // wires the notice's panels into CDPR_CCPA
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace legion {

class CDPR_CCPA;
class GameObject;

// Shows the SDK's form when there is one; its buttons answer it ("Btn_ConsentAccept",
// "Btn_ConsentDecline").
class ConsentFormScreen : public Component {
  public:
    static constexpr int kSortingOrder = 450;

    Weak<GameObject> panel;
    Weak<Text> txt_Title, txt_Body;

    void LateUpdate() override;

  private:
    int shownKind_ = -1;  // the form kind on screen, -1 for none
};

ConsentFormScreen* BuildConsentFormScreen();
void BuildPrivacyNotice(CDPR_CCPA& notice);

}  // namespace legion

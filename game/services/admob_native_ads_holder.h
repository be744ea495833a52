// AdmobNativeAdsHolder: the on-screen panel that shows a native ad — icon, AdChoices mark,
// headline, body (`Advertise`) and call to action — falling back to the panel's own authored
// content for any asset the ad did not send.
//
//     holder->IconRawImage = icon; ... // wired by the screen that owns the panel
//     // enabled: registers itself as AdMobManager::admobNativeAdsHolder
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/ui/graphic.h"

namespace legion {

class AdmobNativeAdsHolder : public Component {
  public:
    Weak<Image> IconRawImage;
    std::string DefaultIconTexture;
    Weak<Image> AdsChoiceRawImage;
    std::string DefaultAdsChoiceTexture;
    Weak<Text> Headline;
    std::string DefaultHeadline;
    Weak<Text> Advertise;
    std::string DefaultAdvertise;
    Weak<Text> CallToAction;
    std::string DefaultCallToAction;

    // The sprites drawn for an ad's own icon and AdChoices logo.
    static constexpr const char* kAdIconSprite = "ad_icon";
    static constexpr const char* kAdChoicesSprite = "ad_choices";

    void Awake() override;
    void OnEnable() override;

    // Moves the panel to `pos` (reference units, anchored position).
    void ActiveAds(Vector2 pos);
};

}  // namespace legion

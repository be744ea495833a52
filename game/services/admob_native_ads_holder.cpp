/*
 * Captures the panel's authored sprites and texts in Awake, before an ad replaces them, and on
 * enable hands the panel to AdMobManager as its current holder.
 */
#include "game/services/admob_native_ads_holder.h"

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ad_mob_manager.h"

namespace legion {

// A widget that is not wired is skipped, and its default string keeps the value it had.
void AdmobNativeAdsHolder::Awake() {
    if (Image* icon = IconRawImage.Get())
        DefaultIconTexture = icon->sprite;
    if (Image* choices = AdsChoiceRawImage.Get())
        DefaultAdsChoiceTexture = choices->sprite;
    if (Text* t = Headline.Get())
        DefaultHeadline = t->text;
    if (Text* t = Advertise.Get())
        DefaultAdvertise = t->text;
    if (Text* t = CallToAction.Get())
        DefaultCallToAction = t->text;
}

// The manager keeps one holder, so the panel enabled last replaces the earlier one.
void AdmobNativeAdsHolder::OnEnable() {
    if (AdMobManager* admob = AdMobManager::TryGet())
        admob->admobNativeAdsHolder = this;
}

void AdmobNativeAdsHolder::ActiveAds(Vector2 pos) {
    if (auto* rect = gameObject().GetComponent<RectTransform>())
        rect->anchoredPosition = pos;
    Log("Active Native Ads");
}

}  // namespace legion

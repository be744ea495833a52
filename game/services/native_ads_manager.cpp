/*
 * Loads a native ad on request and later copies it onto a panel. The load callback stores the ad's
 * id and raises nativeAdLoaded; Update, which does nothing without a panel, sees the flag, fills
 * the panel and lowers it again.
 */
#include "game/services/native_ads_manager.h"

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "game/services/admob_native_ads_holder.h"
#include "game/services/game_environment.h"

namespace legion {

void NativeAdsManager::Awake() {
    if (RegisterOrDestroy())
        adUnitId = GameEnvironment::Current().Setting("networkNativeUnit");
}

void NativeAdsManager::RequestNativeAd() {
    // The answer may arrive after this component is destroyed, so the callback holds a weak
    // reference and gives up when it reads null.
    Weak<NativeAdsManager> self = this;
    GameEnvironment::Current().adNetwork().LoadNativeAd(
        adUnitId, [self](const NetworkLoadResult& r) {
            NativeAdsManager* m = self.Get();
            if (!m)
                return;
            if (!r.ok()) {
                Log("Native ad failed to load: " + r.error.message);
                m->nativeAdLoaded = false;
                return;
            }
            Log("Native ad loaded.");
            m->nativeAd = r.id;
            m->nativeAdLoaded = true;
        });
}

void NativeAdsManager::Update() {
    AdmobNativeAdsHolder* holder = admobNativeAdsHolder.Get();
    if (!holder)
        return;
    if (!nativeAdLoaded) {
        Log("AdmobNativeAds Not loaded");
        return;
    }
    const NativeAdContent* ad = GameEnvironment::Current().adNetwork().NativeAd(nativeAd);
    // The flag is still raised here, so the lookup is tried again on the next frame.
    if (!ad)
        return;
    Log("AdmobNativeAds loaded");
    holder->gameObject().SetActive(true);
    // Lowered so that one load fills the panel and records its impression once, not on every
    // frame.
    nativeAdLoaded = false;
    if (Image* icon = holder->IconRawImage.Get())
        icon->sprite = AdmobNativeAdsHolder::kAdIconSprite;
    if (Text* t = holder->Headline.Get())
        t->SetText(ad->headline);
    if (Text* t = holder->Advertise.Get())
        t->SetText(ad->advertiser);
    GameEnvironment::Current().adNetwork().RecordNativeImpression(nativeAd);
}

}  // namespace legion

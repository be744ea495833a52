#include "game/ui/ad_clearance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "game/ui/sdk_ad_screen.h"

namespace legion {

AdClearance::Placement AdClearance::PlacementFor(const Rect& screen, const Panel& panel,
                                                 float adsTop) {
    const float middle = screen.y + screen.height * 0.5f;
    const float half = panel.height * 0.5f;
    const float floor = adsTop > screen.y ? adsTop + kMargin : screen.y;
    if (panel.height <= 0 || middle + panel.offset - half >= floor)
        return {};
    // A panel laid out higher than the counters' line keeps its own top.
    const float ceiling =
        std::max(screen.y + screen.height - kTopClearance, middle + panel.offset + half);
    Placement p;
    p.scale = std::clamp((ceiling - floor) / panel.height, panel.smallestScale, 1.0f);
    const float scaledHalf = half * p.scale;
    const float centre = std::min(floor + scaledHalf, ceiling - scaledHalf);
    p.rise = std::max(0.0f, centre - (middle + panel.offset * p.scale));
    return p;
}

void AdClearance::LateUpdate() {
    RectTransform* f = fit.Get();
    RectTransform* t = table.Get();
    if (!f || !t)
        return;
    if (smallestScale_ < 0) {
        std::vector<Text*> texts;
        t->gameObject().GetComponentsInChildren<Text>(texts, true);
        float smallest = 0;
        for (const Text* text : texts)
            if (text->fontSize > 0 && (smallest == 0 || text->fontSize < smallest))
                smallest = text->fontSize;
        smallestScale_ = smallest > 0 ? std::min(1.0f, kReadableText / smallest) : 1.0f;
    }
    // `fit` fills the safe area: the part of the window a notch or a home indicator leaves.
    const Rect screen = SafeAreaRect();
    const SdkAdScreen* ads = SdkAdScreen::TryGet();
    // Only an ad under the panel's columns moves it (in a landscape window the ad may stand
    // beside it). The columns are those of the panel at full size: `fit` only ever shrinks it
    // about the screen's middle, and a panel that shrank clear of an ad must not grow back.
    const float centre = screen.x + screen.width * 0.5f + t->anchoredPosition.x;
    const float half = t->size().x * 0.5f;
    const float adsTop = ads ? ads->LowerAdsTop(screen, centre - half, centre + half) : screen.y;
    const Placement goal =
        PlacementFor(screen, {t->anchoredPosition.y, t->size().y, smallestScale_}, adsTop);
    const float k = std::min(1.0f, Time::unscaledDeltaTime() * kEaseRate);
    now_.scale += (goal.scale - now_.scale) * k;
    now_.rise += (goal.rise - now_.rise) * k;
    if (std::abs(goal.scale - now_.scale) < 1e-3f && std::abs(goal.rise - now_.rise) < 0.5f)
        now_ = goal;
    f->transform().SetLocalScale({now_.scale, now_.scale, 1});
    f->SetAnchoredPosition({0, now_.rise});
}

}  // namespace legion

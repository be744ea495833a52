/*
 * Restarts the banner's pop-in and its delayed fade-out together, switching the object off when
 * the fade completes.
 */
#include "game/defense/wave_banner.h"

#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"

namespace legion {

void WaveBanner::Open() {
    ++opened;
    gameObject().SetActive(true);
    TweenManager& tm = TweenManager::Current();
    // A fade left from an earlier Open would otherwise switch off the restarted banner.
    scale_.Kill();
    fade_.Kill();
    transform().SetLocalScale(Vector3::One() * 0.6f);
    scale_ = tm.Scale(transform(), 1.0f, kInSeconds).SetEase(Ease::OutBack).SetUpdate(true);
    CanvasGroup* g = group.Get();
    if (!g)
        return;
    g->alpha = 1;
    WaveBanner* self = this;
    // The fade begins at 0.35 + 1.6 = 1.95 s and ends at 2.35 s.
    fade_ = tm.ToProperty(*g, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 0.0f, kOutSeconds)
                .SetDelay(kInSeconds + kHoldSeconds)
                .SetUpdate(true)
                .OnComplete([self] { self->gameObject().SetActive(false); });
}

}  // namespace legion

#include "game/core/destroy_obj.h"

#include "engine/tween/tween_manager.h"
#include "game/services/timer.h"

namespace legion {

void DestroyObj::OnEnable() {
    CanvasGroup* group = canvasGroup.Get();
    if (isFadeOut && group && twn_Fade) {
        group->SetAlpha(1.0f);
        fade_.Kill();
        // The tween watches this component, so its end never reaches a destroyed one; the
        // group may go on its own, so the closures check it.
        Weak<CanvasGroup> g = group;
        fade_ = TweenManager::Current()
                    .To<float>(
                        this, [g] { return g ? g->GetAlpha() : 0.0f; },
                        [g](float a) {
                            if (CanvasGroup* live = g.Get())
                                live->SetAlpha(a);
                        },
                        twn_Fade->endValue, twn_Fade->duration)
                    .SetDelay(twn_Fade->delay)
                    .SetEase(twn_Fade->ease)
                    .SetUpdate(twn_Fade->isIndependentUpdate)
                    .OnComplete([this] { DisableObj(); });
        return;
    }
    if (isDisable) {
        Timer::Schedule(this, lifeTime, [this] { DisableObj(); });
        return;
    }
    GameObject::Destroy(&gameObject(), lifeTime);
}

void DestroyObj::DisableObj() {
    gameObject().SetActive(false);
}

}  // namespace legion

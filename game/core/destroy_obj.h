// DestroyObj: ends a temporary object each time it is shown — by fading its widget group out,
// by deactivating it, or by destroying it, after its lifetime.
//
// Chosen on every activation: with `isFadeOut` and both `canvasGroup` and `twn_Fade`, the group
// turns fully opaque and the fade restarts (its end deactivates the object); otherwise with
// `isDisable` the object is deactivated after `lifeTime`; otherwise it is destroyed after
// `lifeTime`. Seconds are game time.
#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace legion {

// The authored fade of a DestroyObj: the group's opacity from 1 to `endValue`.
struct FadeTween {
    float duration = 0.5f;  // seconds
    float delay = 0;        // seconds before the fade starts
    Ease ease = Ease::Linear;
    float endValue = 0;                // opacity at the end, 0..1
    bool isIndependentUpdate = false;  // real time instead of game time
};

class DestroyObj : public Component {
  public:
    float lifeTime = 1.0f;  // seconds of game time
    bool isDisable = false;
    bool isFadeOut = false;
    Weak<CanvasGroup> canvasGroup;
    std::optional<FadeTween> twn_Fade;

    void OnEnable() override;
    // Deactivates the object.
    void DisableObj();

  private:
    Tween fade_;
};

}  // namespace legion

// CanvasGroup: opacity and input switches for a whole subtree of widgets. Opacities multiply
// down the tree. A group that does not block raycasts makes its widgets transparent to the
// pointer (what is below them gets it); a group that is not interactable leaves its widgets in
// the way of the pointer but unable to act on it (a tap on a disabled panel goes nowhere).
// Opacity does not change routing: a fully transparent group still covers what is below it,
// so a fading cover keeps taps out until it is switched off.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class CanvasGroup : public Component {
  public:
    using KindFamily = CanvasGroup;
    static constexpr ComponentKind kKind = ComponentKind::CanvasGroup;
    CanvasGroup() { AddKind(kKind); }

    float alpha = 1.0f;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;  // groups above this one have no effect on its subtree

    // For tweens: clamps to 0..1 (NaN reads as 0).
    void SetAlpha(float a);
    float GetAlpha() const { return alpha; }

    // The product of every enabled group's alpha from this object up to the root (or up to a
    // group that ignores its parents).
    static float EffectiveAlpha(const Transform& t);
    // False when some enabled group above (or on) `t` does not block raycasts.
    static bool BlocksRaycasts(const Transform& t);
    // False when some enabled group above (or on) `t` is not interactable.
    static bool AllowsInteraction(const Transform& t);
    // Both of the above: the pointer can reach and act on `t`'s widgets.
    static bool AllowsInput(const Transform& t) {
        return BlocksRaycasts(t) && AllowsInteraction(t);
    }
};

}  // namespace legion

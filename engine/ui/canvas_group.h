// CanvasGroup: opacity and input switches for a whole subtree of widgets. Opacities multiply
// down the tree; a group that is not interactable (or does not block raycasts) lets no pointer
// event reach its widgets.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of every group's alpha from this object up to the root.
    static float EffectiveAlpha(const Transform& t);
    // False when some group above (or on) `t` is not interactable or does not block raycasts.
    static bool AllowsInput(const Transform& t);
};

}  // namespace legion

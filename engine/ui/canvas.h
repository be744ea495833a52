// Canvas: a layer of widgets drawn over the 3D view, in order of `sortingOrder` (higher on top).
// A widget with its own Canvas and overrideSorting draws at that order even inside another
// canvas — the currency counters use it to stay above open popups.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;  // for a nested canvas: use its own sortingOrder

    // The order this canvas draws at: its own when it is a root or overrides, else its parent's.
    int EffectiveSortingOrder() const;
};

// CanvasScaler: fits the 1080 × 1920 portrait reference into the window, keeping its aspect.
struct CanvasScaler {
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
};

}  // namespace legion

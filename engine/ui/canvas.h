// Canvas: a layer of widgets drawn over the 3D view, in order of `sortingOrder` (higher on top;
// canvases of equal order draw in hierarchy order). A widget with its own Canvas and
// overrideSorting draws and takes the pointer at that order even inside another canvas — the
// currency counters use it to stay above open popups; without overrideSorting a nested canvas is
// part of its parent's layer.
//
// Only objects below a Canvas are UI: they are drawn, hit by the pointer and laid out. A canvas
// registers itself with the world's EventSystem while enabled on an active object (one enabled
// before the event system is added is found when it is).
#pragma once

#include "engine/core/game_object.h"
#include "engine/input/screen_fit.h"

namespace legion {

class Canvas : public Component {
  public:
    using KindFamily = Canvas;
    static constexpr ComponentKind kKind = ComponentKind::Canvas;
    Canvas() { AddKind(kKind); }

    int sortingOrder = 0;
    bool overrideSorting = false;  // for a nested canvas: use its own sortingOrder

    // The order this canvas draws at: its own when it is a root or overrides, else its parent's.
    int EffectiveSortingOrder() const;
    // No Canvas above this one.
    bool isRootCanvas() const;
    // The top-most Canvas of this canvas's tree (this one for a root).
    const Canvas& rootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;
};

// CanvasScaler: fits the 1080 × 1920 portrait reference into the window, keeping its aspect
// (letterboxed; see ScreenFit for the conversion both ways).
struct CanvasScaler {
    static constexpr float kReferenceWidth = ScreenFit::kReferenceWidth;
    static constexpr float kReferenceHeight = ScreenFit::kReferenceHeight;
};

}  // namespace legion

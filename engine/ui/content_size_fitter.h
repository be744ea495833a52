// ContentSizeFitter: sizes its own rectangle to what its layout group (and LayoutElement) ask
// for — a scroll view's content grows with its list, so the scroll range is always right. It
// sets sizeDelta on the fitted axes; the anchors and the pivot stay (a content anchored at the
// top with its pivot at the top grows downwards).
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/rect.h"

namespace legion {

class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Fits now, given the parent's rectangle in layout space.
    void Fit(const Rect& parentRect);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace legion

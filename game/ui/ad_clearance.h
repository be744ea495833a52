// AdClearance: keeps a popup's panel clear of the small ads at the bottom of the screen. Many
// popups put a medium rectangle under themselves (300 × 250 points: a third of a phone's height);
// centred as it is, a tall panel would have its claim buttons under the ad, where a player
// neither sees nor presses them (taps on small ads go through to the game). While such an ad is
// up, the panel moves into the band above it, smaller when it does not fit there, and it eases
// back when the ad goes. Set up by BuildPopupPanel on every shared popup:
//
//     popup root ── Dim
//                └─ Fit (AdClearance moves and scales this) ── Table (the panel)
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace legion {

class AdClearance : public Component {
  public:
    static constexpr float kMargin = 24;  // reference units between the panel and the ad
    // The panel's top stays under the counters (drawn above every popup), with room for the
    // close button that stands out of its corner.
    static constexpr float kTopClearance = 170;
    static constexpr float kEaseRate = 12;      // per real second: most of the way in 0.2 s
    static constexpr float kReadableText = 28;  // the smallest text a panel may shrink to

    Weak<RectTransform> fit;    // stretched over the popup, its pivot in the middle
    Weak<RectTransform> table;  // the panel, anchored in the middle of `fit`

    void LateUpdate() override;

    // The panel as it is laid out: the offset of its centre from the screen's middle, its height
    // and how far it may shrink (its smallest text stays readable).
    struct Panel {
        float offset = 0;
        float height = 0;
        float smallestScale = 1;
    };
    // The scale of `fit` (about the screen's middle) and the rise of its centre.
    struct Placement {
        float scale = 1;
        float rise = 0;
    };
    // Pure: where the panel goes when the medium rectangles in the lower half of the screen
    // reach up to `adsTop` (the screen's bottom edge when there are none). The panel only ever
    // rises and shrinks.
    static Placement PlacementFor(const Rect& screen, const Panel& panel, float adsTop);

  private:
    Placement now_;
    float smallestScale_ = -1;  // found on the first frame with a panel
};

}  // namespace legion

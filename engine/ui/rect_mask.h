// RectMask: clips everything below it to its own rectangle (a scroll view's viewport), for
// drawing and for the pointer alike — a button scrolled out of view can neither be seen nor
// tapped. The mask's own graphic is not clipped. Nested masks clip to their overlap; a turned
// mask clips to its axis-aligned bounds.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class RectMask : public Component {
  public:
    using KindFamily = RectMask;
    static constexpr ComponentKind kKind = ComponentKind::RectMask;
    RectMask() { AddKind(kKind); }
};

}  // namespace legion

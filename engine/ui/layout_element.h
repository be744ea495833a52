// LayoutElement: overrides the sizes a layout group reads for this child (reference-screen
// units; a negative value leaves that size to the group's default), or takes the child out of
// its parent's layout altogether.
//
// Sizes a group reads for a child it controls: min (never smaller), preferred (what it asks
// for), flexible (its share of the space left once everyone has their preferred size; 0 takes
// none). A child with no LayoutElement and no layout group of its own asks for 0 / 0 / 0.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace legion

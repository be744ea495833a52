// TransPos: an arena cell marker. GreenBorder shows under the cell a dragged soldier would drop
// into; fx_CanMerge over a soldier that has a merge partner on the grid.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class TransPos : public Component {
  public:
    Weak<GameObject> GreenBorder;
    Weak<GameObject> fx_CanMerge;
};

}  // namespace legion

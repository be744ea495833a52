// SpaceStone: a stone of the space-stone strike, falling from the light's direction onto the
// lanes. The strike itself comes with the boosters; the pool holds the stones ready.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class SpaceStone : public Component {
  public:
    Transform* _transform = nullptr;
    Vector3 targetMoveTo;  // the impact point

    void Awake() override { _transform = &transform(); }
};

}  // namespace legion

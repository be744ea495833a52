// Road: one authored piece of the run's road, carrying the way-points of the crowd's path and
// two billboard variants (Level::InitAdverty shows one on every fourth piece).
#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace legion {

class Road : public Component {
  public:
    std::vector<Vector3> pathPoints;  // in running order, in the piece's own frame
    Weak<GameObject> obj_adverty[2];  // either may be absent

    // Appends the way-points' world positions, in order.
    void AppendWorldPathPoints(std::vector<Vector3>& out) const;
};

}  // namespace legion

/*
 * Maps one road piece's way-points from its local frame into world space, in order.
 */
#include "game/run/road.h"

namespace legion {

void Road::AppendWorldPathPoints(std::vector<Vector3>& out) const {
    for (const Vector3& p : pathPoints)
        out.push_back(transform().TransformPoint(p));
}

}  // namespace legion

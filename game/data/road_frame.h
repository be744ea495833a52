// RoadFrame: a level's run path as a frame for what lies on the road — how far along the path a
// point is and how far to its side — on the ground plane (heights are ignored), so that the
// level checker's simulation and the bot read positions the same way.
//
//     RoadFrame road(level.PathPoints());
//     float along, lateral;
//     road.Locate(crowdPosition, along, lateral);
//
// Units: world units. "Along" is the distance from the path's first point along its polyline;
// "lateral" the signed distance to the right of the direction of travel (the axis the crowd is
// steered along).
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace legion {

class RoadFrame {
  public:
    explicit RoadFrame(std::vector<Vector3> points);

    // The nearest point of the path decides; a path of fewer than two points reads 0, 0.
    void Locate(Vector3 p, float& along, float& lateral) const;

    float length() const { return cumulative_.back(); }
    // World units per second the crowd covers. The path tween covers the whole path in the time
    // the duration rule gives, which leaves out the last segment: the crowd runs that much
    // faster than its nominal speed.
    float speed() const;

  private:
    std::vector<Vector3> points_;
    std::vector<float> cumulative_;  // path length up to each point
};

}  // namespace legion

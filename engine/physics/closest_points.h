// Closest-point helpers under the exact shape tests. All in world units.
#pragma once

#include "engine/math/vector.h"
#include "engine/physics/shape_geometry.h"

namespace legion {

// Parameter in [0, 1] of the point of segment ab nearest to p (0 for a degenerate segment).
float ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b);

struct SegmentPoints {
    Vector3 onFirst, onSecond;
    float distanceSquared = 0;
};

// The nearest points of segments p1q1 and p2q2 (either may be a single point). Parallel
// overlapping segments answer one of the equally near pairs.
SegmentPoints ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);

// The point of the solid box nearest to p (p itself when inside).
Vector3 ClosestPointOnBox(const BoxGeometry& box, Vector3 p);

// The nearest points of segment ab and the solid box: `onFirst` on the segment, `onSecond`
// in the box. Distance 0 when the segment touches or crosses the box.
SegmentPoints ClosestSegmentBox(const BoxGeometry& box, Vector3 a, Vector3 b);

}  // namespace legion

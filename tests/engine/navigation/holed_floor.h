// A 10 × 10 floor with a 2 × 2 hole in the middle (a pillar's footprint), as eight triangles:
// the navigation mesh tests' floor of several polygons.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace legion::test {

struct HoledFloor {
    std::vector<Vector3> vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5},
                                     {-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    std::vector<int> indices = {0, 4, 1, 1, 4, 5, 1, 5, 2, 2, 5, 6,
                                2, 6, 3, 3, 6, 7, 3, 7, 0, 0, 7, 4};
};

}  // namespace legion::test

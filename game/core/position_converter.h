// PositionConverter: places interface elements over world objects (the tutorial hand, say).
#pragma once

#include "engine/math/vector.h"

namespace legion {

class PositionConverter {
  public:
    // The world point as a position relative to the centre of a canvas whose reference size
    // is baseWidth × baseHeight (reference-screen units, y up), widened to the screen's aspect:
    // a narrower screen gets a taller reference, a wider one a wider reference. The projection
    // is the main camera's, the screen size the input module's (the window's drawable). Without
    // a main camera it logs an error and gives (0, 0).
    static Vector2 WorldToCanvasCameraExpand(Vector3 position, float baseWidth, float baseHeight);
};

}  // namespace legion

// The benchmark's scene: a stretch of road with gates, a crowd of primitive soldiers and the run
// screen's interface — what a frame of the game typically asks of the renderer.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace legion::bench {

// The camera behind and above the crowd, for a frame of `width` × `height` pixels.
Camera RoadCamera(int width, int height);

// Fills `list` (cleared first) with the road, `soldiers` soldiers of five primitives each, two
// gates and the interface. `time` (seconds) animates the soldiers' run.
void BuildRoadScene(DrawList& list, const Camera& camera, int soldiers, float time);

}  // namespace legion::bench

// The benchmark's scene: a stretch of road with gates, a crowd of the game's own soldier bodies
// (catalogue looks on the rig, posed mid-run, with blob shadows) and the run screen's interface
// (counters, the crowd's label, gate labels) — what a frame of the run asks of the renderer.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "game/data/soldier_catalogue.h"

namespace legion::bench {

struct RoadCrowd {
    int soldiers = 0;
    std::vector<SoldierLook> looks;    // the crowd's soldiers cycle through these
    std::vector<SoldierLook> enemies;  // the squad down the road (horned)
};

// The camera behind and above the crowd for a frame of `width` × `height` pixels: the game's run
// camera when landscape, a steeper portrait view otherwise.
Camera RoadCamera(int width, int height);

// Fills `list` (cleared first) with the road, the crowd, two gates, the enemy squad and the
// interface. `time` (seconds) animates the soldiers' run.
void BuildRoadScene(DrawList& list, const Camera& camera, const RoadCrowd& crowd, float time);

}  // namespace legion::bench

// Arena framing: what the camera over the arena must show and the field of view that takes. The
// run parks the camera at one fixed pose in the arena's frame; from there a portrait phone's
// authored view is narrower than the player's grid with its soldiers, so the arena asks the
// camera (through a CameraFraming on the arena, see main_camera.h) to widen until the whole
// player grid, the whole enemy grid and every enemy placed off the grid show with a margin.
//
//     auto* framing = arena.gameObject().AddComponent<CameraFraming>();
//     FrameArenaView(*framing, arena.data);   // once the arena's data is known
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "game/run/level_arena.h"

namespace legion {

class CameraFraming;
struct ArenaTemplate;

// Everything in the arena the camera must show, arena-local world units: the corners of both
// grids' cell tiles and of the space the soldiers on the outer cells (and enemies placed by
// position) take up, their health bars included.
std::vector<Vector3> ArenaFramedPoints(const ArenaTemplate& data);

// Sets `framing` to the smallest angles of view (degrees) that show every ArenaFramedPoints from
// kArenaCameraPosition / kArenaCameraEuler (level_arena.h), with a small margin at the frame's
// edges. Points behind the camera are skipped (no authored arena puts any there).
void FrameArenaView(CameraFraming& framing, const ArenaTemplate& data);

}  // namespace legion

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

namespace legion {

class CameraFraming;
struct ArenaTemplate;

// The camera's pose over the arena, in the arena's own frame: where the run moves it once the
// crowd arrives (Player::EnterArena).
inline constexpr Vector3 kArenaCameraPosition{0, 8.49f, -11.37f};
inline constexpr Vector3 kArenaCameraEuler{47.222f, 0, 0};  // degrees: looking down the arena

// Everything in the arena the camera must show, arena-local world units: the corners of both
// grids' cell tiles and of the space the soldiers on the outer cells (and enemies placed by
// position) take up, their health bars included.
std::vector<Vector3> ArenaFramedPoints(const ArenaTemplate& data);

// Sets `framing` to the smallest angles of view (degrees) that show every ArenaFramedPoints from
// kArenaCameraPosition / kArenaCameraEuler, with a small margin at the frame's edges. Points
// behind the camera are skipped (no authored arena puts any there).
void FrameArenaView(CameraFraming& framing, const ArenaTemplate& data);

}  // namespace legion

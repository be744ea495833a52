// Arena framing: what the camera over the arena must show, and where the camera goes to show
// it as large as the frame allows. The camera keeps the arena's authored tilt
// (kArenaCameraEuler, level_arena.h) and only moves: closer for a few units, back for both whole
// grids, sideways and up or down to centre them between the interface's bands at the top and the
// bottom of the screen, on a portrait phone and a landscape window alike (ArenaCamera does the
// moving, see arena_camera.h).
//
//     std::vector<Vector3> points = ArenaFramedPoints(arena.data);      // arena-local
//     Vector3 at = FitCameraPosition(points, Quaternion::Euler(kArenaCameraEuler), 60, 9 / 16.0f,
//                                    {.top = 0.16f, .bottom = 0.27f});
#pragma once

#include <span>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "game/run/level_arena.h"

namespace legion {

struct ArenaTemplate;

// Shares of the frame kept free of what is framed: `top` and `bottom` of its height (where the
// interface's bars and buttons stand), `sides` of its width at each side. Each in [0, 0.45].
struct FrameInsets {
    float top = 0, bottom = 0, sides = 0;
};

// The space a unit standing with its feet at `feet` takes, health bar and level badge included,
// for a figure of look scale `scale`: the eight corners of its box.
void AddUnitBox(std::vector<Vector3>& out, Vector3 feet, float scale);

// Everything in the arena the camera must show before the fight, arena-local world units: the
// corners of both grids' cell tiles and of the space the tallest soldiers on the outer cells
// (and enemies placed by position) would take up.
std::vector<Vector3> ArenaFramedPoints(const ArenaTemplate& data);

// The camera position (in the points' frame) from which a camera turned by `rotation`, with a
// vertical field of view of `fieldOfView` degrees on a frame of `aspect` (width / height), shows
// every point inside the frame less `insets`, as close as it can: the points touch the free area's
// edges on its tighter axis and are centred on the other. It stays at least `minDepth` world
// units behind the nearest point. No points: the origin pulled back by minDepth.
Vector3 FitCameraPosition(std::span<const Vector3> points, Quaternion rotation, float fieldOfView,
                          float aspect, FrameInsets insets, float minDepth = 2);

}  // namespace legion

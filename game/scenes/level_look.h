// The look of a normal level beyond what its pieces need to work: the daytime world (sky, green
// fields, sun, fog), the road dressed as a raised causeway with lane marks, red-and-white kerbs,
// a start line and a checkered finish, header bars over the gates, chevrons on the jump pads and
// warning rims round the holes, deck pillars down to the fields, trees and rocks along the way,
// and the arena's rim, halfway line and corner flags. The level's builder makes the pieces and
// their working looks (surfaces, gate panels, traps); this adds the rest to the built objects,
// found by the names the builder gives them, and places the camera at the start.
//
//     map->AddComponent<LevelLook>();                  // the main scene, once
//     Level* level = BuildLevel(data, &map->transform());   // dressed as it is built
//
// Everything added is static LevelDressing on the built objects (one batch per road piece, per
// gate, for the arena and for the scenery), so it is destroyed with the level and hidden with
// the pieces the run deactivates. Headless runs build it too but never draw it.
#pragma once

#include "game/run/level.h"

namespace legion {

class Transform;
struct Environment;

// World y of the fields around the road: below the road's slab (whose top is the road surface
// at y = 0), so the road reads as a causeway and a gap in it as a drop.
inline constexpr float kFieldHeight = -1.2f;

// The camera's place behind the crowd at the start of a level: `back` world units behind and
// `height` above the first road piece's start (where the crowd stands), looking down the road,
// pitched down by `tilt` degrees.
// The defaults are the main scene's: a camera follower 7 up and 7 back (9.9 behind the crowd)
// at the camera's authored pitch.
struct StartCameraPose {
    float back = 9.9f;
    float height = 7.0f;
    float tilt = 23.0f;
};

// The daytime look of a level: sky gradient, grass fields at kFieldHeight, sun and fog.
void ApplyLevelEnvironment(Environment& env);

// Dresses `level`, built by BuildLevel from `data`, sets the current render module's
// environment and puts the main camera (if any) at the road's start. Calling it again on the
// same level does nothing.
void AddLevelLook(Level& level, const LevelTemplate& data);

// The main scene's dresser: every level built under its object gets AddLevelLook.
class LevelLook : public LevelDresser {
  public:
    void DressLevel(Level& level, const LevelTemplate& data) override { AddLevelLook(level, data); }
};

// Puts `camera` at the start pose of `data`'s road, facing along the first piece. A level
// without roads leaves the camera as it is.
void PlaceCameraAtRoadStart(Transform& camera, const LevelTemplate& data,
                            const StartCameraPose& pose = {});

}  // namespace legion

// ArenaCamera: the main camera over the arena, from the moment the run hands it over until the
// scene changes. Before the fight it frames both grids whole between the interface's bands; when
// the fight starts it eases in on the units still standing (both formations and the space between
// them) and follows them as they close in and fall; once the battle is decided it eases back out
// from its last view of the fight while the winners cheer. Portrait and landscape alike: the
// framing is worked out for the camera's frame every frame (arena_framing.h), so a resized window
// is framed again.
//
//     arena.gameObject().AddComponent<ArenaCamera>();   // the arena builder does this
//     Vector3 park = arenaCamera->TargetPosition(camera.Aspect());   // the run's arrival pose
//     arenaCamera->Drive(false);                                     // once the camera is there
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "game/arena/arena_framing.h"

namespace legion {

class ArenaCamera : public Component {
  public:
    // The shares of the frame the interface covers: before the fight the coins and the level
    // label at the top, the shop and the fight button at the bottom; in the fight only the top
    // row and the banner stay.
    FrameInsets arenaInsets{.top = 0.16f, .bottom = 0.27f, .sides = 0.02f};
    FrameInsets battleInsets{.top = 0.16f, .bottom = 0.10f, .sides = 0.05f};
    // The smallest patch of the arena's ground the fight is framed with, world units across
    // (x) and along (z) the arena.
    Vector2 minFramedSize{6.5f, 5};
    // How fast the camera closes on its target: the share of the way still to go after t seconds
    // of game time is e^(-easeRate × t) (about a second to settle).
    float easeRate = 2.5f;
    // Once the battle is decided the camera backs away from where it stood to this many times its
    // distance from the fight.
    float endPullBack = 1.3f;

    // Where the camera belongs now, arena-local, for a frame of `aspect` (width / height).
    Vector3 TargetPosition(float aspect);
    // From now on the main camera, a child of the arena, is moved here every frame; `snap` puts
    // it on its target at once (a scene that starts on the arena).
    void Drive(bool snap);
    bool driving() const { return driving_; }

    void LateUpdate() override;

  private:
    // The boxes of the units still standing, arena-local, into points_.
    void CollectUnits();

    std::vector<Vector3> arenaPoints_;  // both grids whole, made on first use
    std::vector<Vector3> points_;       // this frame's units; capacity kept
    Vector3 fightFit_, fightMiddle_;    // the fight's last framing and the middle of its units
    bool hasFightFit_ = false;
    Vector3 decisionPose_;  // where the camera stood when the battle was decided
    bool hasDecisionPose_ = false;
    bool driving_ = false;
    bool snap_ = false;
};

}  // namespace legion

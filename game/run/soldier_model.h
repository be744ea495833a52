// SoldierModel: draws a soldier as the primitive figure of game/run/soldier_rig.h,
// posed from its animator, in the colours, size and gear of its catalogue look. It sits on the
// soldier's "Model" object (feet at its origin); the work happens only when a frame is drawn.
//
// AddSoldierBody is the same drawing without a scene object, for benchmarks and tests:
//
//     AddSoldierBody(list, Matrix4x4::TRS(feet, facing, Vector3::One() * look.scale),
//                    EvaluateSoldierPose(SoldierPoseKind::Run, 0.3f), look, {.weapon = true});
//
// Every body, gear included, stays under kSoldierBodyTriangleBudget triangles: a crowd of 300 is
// what the software rasteriser of a machine without a GPU has to hold at 60 frames a second.
#pragma once

#include "engine/render_scene/drawable.h"
#include "game/data/soldier_catalogue.h"
#include "game/run/soldier_rig.h"

namespace legion {

class Animator;
class DrawList;
class SoldierBase;

inline constexpr int kSoldierBodyTriangleBudget = 100;  // every body has fewer

struct SoldierBodyGear {
    bool weapon = true;  // the unit's weapon is out
    bool horn = false;   // the enemies' horns
};

// Adds the body's meshes (no shadow) to `list`. `figure` maps figure space (feet at the origin,
// see soldier_rig.h) to the world and carries the look's scale.
void AddSoldierBody(DrawList& list, const Matrix4x4& figure, const SoldierPose& pose,
                    const SoldierLook& look, SoldierBodyGear gear);

// The figure wears `look` for the player's army and `enemyLook` while its unit stands in the
// enemy's formation (read at every draw, so a unit switched side changes colour with it). A hit
// flashes it towards white for kHitFlashSeconds of game time.
class SoldierModel : public Drawable {
  public:
    static constexpr float kHitFlashSeconds = 0.18f;
    static constexpr float kHitFlashStrength = 0.75f;  // share of white at the flash's start

    SoldierLook look;
    SoldierLook enemyLook;
    Weak<SoldierBase> unit;      // none: always `look`
    Weak<Animator> animator;     // none: the idle pose
    Weak<GameObject> weapon;     // the unit's obj_weapon: drawn while it is active
    Weak<GameObject> horn;       // drawn while active (enemies)
    float shadowRadius = 0.32f;  // world units at scale 1

    // The unit was hit now: starts the flash.
    void Flash();
    // The share of white the flash adds now, 0 once it is over.
    float FlashAmount() const;
    // The look drawn now: the side's colours, the flash blended in.
    SoldierLook DrawnLook() const;

    void Draw(DrawList& list) const override;

  private:
    float flashStart_ = -1;  // game time of the last hit, seconds; < 0: none yet
};

}  // namespace legion

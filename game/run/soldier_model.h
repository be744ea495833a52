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

inline constexpr int kSoldierBodyTriangleBudget = 100;  // every body has fewer

struct SoldierBodyGear {
    bool weapon = true;  // the unit's weapon is out
    bool horn = false;   // the enemies' horns
};

// Adds the body's meshes (no shadow) to `list`. `figure` maps figure space (feet at the origin,
// see soldier_rig.h) to the world and carries the look's scale.
void AddSoldierBody(DrawList& list, const Matrix4x4& figure, const SoldierPose& pose,
                    const SoldierLook& look, SoldierBodyGear gear);

class SoldierModel : public Drawable {
  public:
    SoldierLook look;
    Weak<Animator> animator;     // none: the idle pose
    Weak<GameObject> weapon;     // the unit's obj_weapon: drawn while it is active
    Weak<GameObject> horn;       // drawn while active (enemies)
    float shadowRadius = 0.32f;  // world units at scale 1

    void Draw(DrawList& list) const override;
};

}  // namespace legion

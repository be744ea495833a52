// SoldierModel: draws a soldier as the primitive figure of engine/animation/soldier_rig.h,
// posed from its animator, in the colours, size and gear of its catalogue look. It sits on the
// soldier's "Model" object (feet at its origin); the work happens only when a frame is drawn.
#pragma once

#include "engine/render_scene/drawable.h"
#include "game/run/soldier_catalogue.h"

namespace legion {

class Animator;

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

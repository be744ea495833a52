// TNT: two explosive barrels across the road (tag "TNT"), often hidden until a switch reveals
// them. A crowd soldier touching the armed trigger blows both up; every soldier within `radius`
// of a barrel dies, waiting road soldiers included.
#pragma once

#include <array>

#include "engine/core/prefab.h"
#include "game/run/hide_trap_base.h"

namespace legion {

class BoxCollider;
class Collider;

class TNT : public HideTrapBase {
  public:
    Weak<BoxCollider> colTrap;  // the trigger that sets it off
    Weak<GameObject> tnt_l, tnt_r;
    float radius = 1.5f;  // blast radius around each barrel, world units
    Prefab fxExplode;     // the explosion effect, made twice per blast
    bool isHide = false;  // starts hidden

    // The authored start: hidden barrels and a disabled trigger when isHide, else both on.
    void ApplyHidden();
    // Shows both barrels and arms the trigger (again, after a blast).
    void Active() override;
    void Explode();
    bool IsArmed() const;

    void Awake() override { ApplyHidden(); }

  private:
    void BlastAround(Vector3 center);

    std::array<Collider*, 256> hits_{};  // one blast's overlap results
};

}  // namespace legion

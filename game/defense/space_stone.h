// SpaceStone: one stone of a space-stone strike. It appears small, 50 units up the light's way
// from its impact point, grows, falls onto the point, shakes the camera and leaves an impact
// effect; every enemy it passes through is struck (a kill for ordinary enemies and minions, a
// fifth of a boss's health once per strike). Its body is a kinematic trigger the fall moves.
#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace legion {

class Collider;
class SpaceStoneManager;

class SpaceStone : public Component {
  public:
    static constexpr float kDistance = 50;       // world units from the impact point at the start
    static constexpr float kGrowSeconds = 0.8f;  // game time
    static constexpr float kFallAfter = 0.4f;
    static constexpr float kFallSeconds = 0.5f;
    static constexpr float kRadius = 1.6f;     // world units: what the stone strikes
    static constexpr float kStrike = 1000000;  // the damage a stone deals

    Transform* _transform = nullptr;
    Weak<SpaceStoneManager> spaceStoneManager;
    Vector3 targetMoveTo;  // the impact point
    bool isFalling = false;

    void Awake() override { _transform = &transform(); }
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    // `directToLight`: the unit way the light travels; the stone comes from against it.
    Routine Setup(Vector3 targetMoveTo, Vector3 directToLight);

  private:
    void Strike(Collider& other);
    Tween grow_, fall_;
    std::array<Collider*, 32> hits_{};
};

}  // namespace legion

// Bullet: a defender's homing shot. At launch it does the bookkeeping that drives the bosses'
// skills (Enemy::OnBulletLaunched); in flight it homes on its target's chest and, on arrival,
// hurts it and goes back to its pool under the shooter's id. A bullet whose target died
// meanwhile still lands, harmlessly; one launched after the loss does no damage.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class Enemy;
class Soldier_challenge;
class TrailRenderer;

class Bullet : public Component {
  public:
    static constexpr float kAimHeight = 2;       // world units above the target's feet
    static constexpr float kArrive = 0.1f;       // world units
    static constexpr float kTrailReturn = 1.0f;  // seconds a trail lingers before the return

    Transform* _transform = nullptr;
    Weak<Enemy> enemy;
    Weak<Soldier_challenge> soldier;
    float damage = 0;
    bool waitSetup = true;         // not flying
    Weak<GameObject> particleSys;  // optional trail
    bool canDamege = true;
    bool crit = false;  // stored only
    int posTar = 0;     // stored only
    int shooterId = 0;  // the pool tag it returns under

    void Awake() override;
    void Update() override;

    void Setup(Enemy* enemy, float damage, Soldier_challenge* soldier, bool crit = false,
               bool _posTar = false, bool calculateFake = true);

  private:
    void Arrive();

    int targetLife_ = 0;  // the life of the target it was launched at
    Vector3 lastAim_;
};

}  // namespace legion

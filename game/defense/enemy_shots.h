// The enemies' attacks on the wall, driven by the events of their attack animation:
//   Enemy_AttackEventAnim  the relay on the enemy's model: "OnAttack" strikes (enemies without a
//                          lobbed shot), "Shoot" fires a straight shot, "ShootPath" lobs one;
//   BulletEnemy            a straight shot from the enemy-bullet pool: 0.4 s to the wall;
//   EnemyBullet            the lobbed shot an enemy carries: a 0.4 s arc to the wall.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace legion {

class Enemy;
class EnemyBullet;
class BulletEnemy;

class Enemy_AttackEventAnim : public Component, public AnimationEventReceiver {
  public:
    Weak<GameObject> caRotParent;  // the muzzle
    Weak<EnemyBullet> caRot;       // the lobbed shot; none for enemies that do not lob
    Weak<Enemy> enemy;
    int idBullet = 0;  // tag in the enemy-bullet pool
    Weak<BulletEnemy> tempBullet;
    bool shoots = false;  // the model fires straight shots

    void OnAnimationEvent(const std::string& name) override;
    void OnAttack();
    void Shoot();
    void StartAttack() {}
    void OnAttackEnd() {}
};

class BulletEnemy : public Component {
  public:
    static constexpr float kFlightSeconds = 0.4f;
    int id = 0;

    // Flies to the wall (y and z; x stays) and hits it there with `damage`.
    void Fire(float damage);

  private:
    Tween y_, z_;
};

class EnemyBullet : public Component {
  public:
    static constexpr float kFlightSeconds = 0.4f;
    Transform* _transform = nullptr;
    bool shot = false;
    float damage = 1;  // template
    float speed = 0;   // template; not used
    Vector3 oldPos;
    Vector3 target;
    Weak<GameObject> childBullet;  // the visible projectile

    void Awake() override;
    // Lobs the shot along an arc to the wall in front of its enemy.
    void Shoot();

  private:
    Tween path_;
    Vector3 rest_;  // where it sits on the enemy (local)
};

}  // namespace legion

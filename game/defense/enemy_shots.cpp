/*
 * Turns animation events into damage on the wall along three paths: a direct blow, a pooled
 * straight shot and a carried lobbed shot. The two kinds of shot fly by tween rather than by
 * collision, and the wall is hit when the tween completes, at the x the shot has then. A straight
 * shot goes back to its pool afterwards, while the lobbed one stays with its enemy and is reset to
 * its resting place at the next throw.
 */
#include "game/defense/enemy_shots.h"

#include <array>

#include "engine/tween/tween_manager.h"
#include "game/defense/defense_pools.h"
#include "game/defense/enemy.h"
#include "game/defense/wall.h"

namespace legion {

namespace {

// Without a wall the shots still fly, towards z = 0, and HitWall then does nothing.
float WallZ() {
    Wall* w = Wall::ins.Get();
    return w ? w->transform().position().z : 0.0f;
}
float WallY() {
    Wall* w = Wall::ins.Get();
    return w ? w->transform().position().y : 0.0f;
}

void HitWall(float damage, float x) {
    if (Wall* w = Wall::ins.Get())
        w->GetHit(damage, x);
}

}  // namespace

void Enemy_AttackEventAnim::OnAnimationEvent(const std::string& name) {
    if (name == "OnAttack")
        OnAttack();
    else if (name == "Shoot")
        Shoot();
    else if (name == "ShootPath") {
        if (EnemyBullet* path = caRot.Get())
            path->Shoot();
    } else if (name == "StartAttack")
        StartAttack();
    else if (name == "OnAttackEnd")
        OnAttackEnd();
}

void Enemy_AttackEventAnim::OnAttack() {
    // An enemy with a lobbed shot does its damage when that shot arrives, so a blow event in its
    // animation must not strike the wall as well.
    if (caRot)
        return;
    if (Enemy* e = enemy.Get(); e && !e->isDie)
        e->Attack();
}

void Enemy_AttackEventAnim::Shoot() {
    Enemy* e = enemy.Get();
    VFX_Enemy_Pooling* pool = VFX_Enemy_Pooling::ins();
    if (!e || e->isDie || !pool)
        return;
    BulletEnemy* shot = pool->SpawnFromPool(idBullet);
    if (!shot)
        return;
    GameObject* muzzle = caRotParent.Get();
    shot->transform().SetPosition(muzzle ? muzzle->transform().position()
                                         : e->transform().position());
    shot->transform().SetEulerAngles({0, 180, 0});
    // Set before Fire, whose completion uses this tag to put the shot back into the pool it came
    // from.
    shot->id = idBullet;
    shot->Fire(e->damage);
    tempBullet = shot;
}

void BulletEnemy::Fire(float damage) {
    TweenManager& tm = TweenManager::Current();
    // A pooled shot may still hold tweens from its last flight; they would fight the new ones over
    // the same axes.
    y_.Kill();
    z_.Kill();
    y_ = tm.MoveY(transform(), WallY(), kFlightSeconds).SetEase(Ease::Linear);
    BulletEnemy* self = this;
    z_ = tm.MoveZ(transform(), WallZ(), kFlightSeconds)
             .SetEase(Ease::Linear)
             .OnComplete([self, damage] {
                 // The damage was copied at launch, so the shot counts in full even if its enemy
                 // dies during the flight.
                 HitWall(damage, self->transform().position().x);
                 if (VFX_Enemy_Pooling* pool = VFX_Enemy_Pooling::ins())
                     pool->EnQueueObj(self->id, self);
                 else
                     self->gameObject().SetActive(false);
             });
}

void EnemyBullet::Awake() {
    _transform = &transform();
    // Shoot moves this very transform to the wall, so the resting place has to be remembered
    // beforehand.
    rest_ = _transform->localPosition();
}

void EnemyBullet::Shoot() {
    // The target is straight ahead of the thrower, on the wall, 2 units up.
    _transform->SetLocalPosition(rest_);
    const Vector3 from = _transform->position();
    target = {from.x, 2, WallZ()};
    oldPos = from;
    shot = true;
    gameObject().SetActive(true);
    if (GameObject* child = childBullet.Get())
        child->SetActive(true);
    // The middle point is lifted 2 units to make the arc: from (1, 1, 10) to a wall at z = 0 the
    // target is (1, 2, 0) and the middle (1, 3.5, 5).
    Vector3 mid = (from + target) * 0.5f + Vector3::Up() * 2;
    const std::array<Vector3, 2> points{mid, target};
    path_.Kill();
    EnemyBullet* self = this;
    path_ = TweenManager::Current()
                .Path(*_transform, points, kFlightSeconds, {.resolution = 10})
                .SetEase(Ease::Linear)
                .OnUpdate([self] {
                    if (GameObject* child = self->childBullet.Get()) {
                        // Points from the projectile to the last recorded position, back along the
                        // path. A step of almost no length has no direction and keeps the old
                        // rotation.
                        Vector3 back = self->oldPos - child->transform().position();
                        if (back.SqrMagnitude() > 1e-8f)
                            child->transform().SetRotation(
                                Quaternion::LookRotation(back, Vector3::Up()));
                    }
                    self->oldPos = self->_transform->position();
                })
                .OnComplete([self] {
                    HitWall(self->damage, self->_transform->position().x);
                    self->shot = false;
                    if (GameObject* child = self->childBullet.Get())
                        child->SetActive(false);
                });
}

}  // namespace legion

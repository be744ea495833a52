/*
 * Flies a pooled shot from launch to its return to the pool. Setup arms the bullet and clears
 * waitSetup, Update moves it towards the last known aim point on each frame, and Arrive sets
 * waitSetup again and gives the bullet back. Setup must therefore run after each spawn, or the
 * bullet stays still.
 */
#include "game/defense/bullet.h"

#include "engine/core/time.h"
#include "game/core/data_manager.h"
#include "game/defense/defense_pools.h"
#include "game/defense/enemy.h"
#include "game/defense/game_speed.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/soldier_challenge.h"
#include "game/services/timer.h"

namespace legion {

void Bullet::Awake() {
    _transform = &transform();
}

void Bullet::Setup(Enemy* target, float dmg, Soldier_challenge* shooter, bool isCrit,
                   bool /*_posTar*/, bool /*calculateFake*/) {
    enemy = target;
    soldier = shooter;
    // Without a shooter the previous id is kept, since it names the queue the bullet returns to.
    shooterId = shooter ? shooter->id : shooterId;
    damage = dmg;
    crit = isCrit;
    waitSetup = false;
    targetLife_ = target ? target->life : 0;
    // With no target the aim is the bullet's own position, so the next Update arrives at once.
    lastAim_ = target ? target->transform().position() + Vector3::Up() * kAimHeight
                      : _transform->position();
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (m && m->isLoseGame) {
        canDamege = false;
        return;
    }
    // Set again on each launch, because a reused bullet may carry false from a shot fired after a
    // loss.
    canDamege = true;
    if (target)
        target->OnBulletLaunched(dmg);
}

void Bullet::Update() {
    if (waitSetup)
        return;
    // A target taken back by its pool and sent out again is not this bullet's any more: the
    // bullet finishes its flight to where it last saw it.
    Enemy* target = enemy.Get();
    if (target && target->life != targetLife_)
        target = nullptr;
    if (target)
        lastAim_ = target->transform().position() + Vector3::Up() * kAimHeight;
    const Vector3 aim = lastAim_;
    const Vector3 here = _transform->position();
    const Vector3 to = aim - here;
    const float speedGame = DefenseGameSpeed();
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    const float step = (m ? m->bulletSpeed : 30.0f) * Time::deltaTime() * speedGame;
    // A direction of almost zero length gives no heading, so the rotation is kept.
    if (to.SqrMagnitude() > 1e-8f)
        _transform->SetRotation(Quaternion::LookRotation(to, Vector3::Up()));
    // MoveTowards stops at the aim, so even a step longer than the remaining way cannot carry the
    // bullet past the arrival test.
    const Vector3 next = Vector3::MoveTowards(here, aim, step);
    _transform->SetPosition(next);
    if (Vector3::Distance(next, aim) <= kArrive) {
        if (target)
            target->GetHit(damage, canDamege, false);
        Arrive();
    }
}

void Bullet::Arrive() {
    // Stops Update at once; otherwise the bullet would hit again on each frame while the trail
    // delay runs.
    waitSetup = true;
    Bullet_ObjectPooling* pool = Bullet_ObjectPooling::ins();
    if (!pool)
        return;
    GameObject* trail = particleSys.Get();
    if (!trail) {
        pool->EnQueueObj(shooterId, this);
        return;
    }
    trail->SetActive(false);
    Bullet* self = this;
    Timer::Schedule(this, kTrailReturn, [self, pool = Weak<Bullet_ObjectPooling>(pool)] {
        // The trail is switched back on before the bullet is queued, so its next flight has one.
        if (GameObject* t = self->particleSys.Get())
            t->SetActive(true);
        if (Bullet_ObjectPooling* p = pool.Get())
            p->EnQueueObj(self->shooterId, self);
    });
}

}  // namespace legion

// A soldier's strikes in battle, called from its attack clip's events (through SoldierAnimEvent):
// a melee blow, a projectile, or the twin shot of two projectiles.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/tween_manager.h"
#include "game/core/sound_manager.h"
#include "game/run/battle_support.h"
#include "game/run/soldier_base.h"

namespace legion {

namespace {

// Seconds a projectile flies from `from` to the target. A unit authored without a projectile
// speed hits at once rather than never.
float FlightTime(const SoldierBase& shooter, Vector3 to) {
    if (!(shooter.v_ProjectTile > 0))
        return 0;
    return Vector3::Distance(shooter.transform().position(), to) / shooter.v_ProjectTile;
}

Vector3 Muzzle(const SoldierBase& s, const Weak<GameObject>& point) {
    if (GameObject* p = point.Get())
        return p->transform().position();
    return s.transform().position() + Vector3::Up();
}

// On arrival the target, if it still exists, takes the damage (a dead one ignores it).
void Land(const Weak<SoldierBase>& victim, int damage) {
    SoldierBase* target = victim.Get();
    if (!target)
        return;
    target->BeAttack(damage);
    battle::SpawnHitEffect(*target);
    SoundManager::Play(SoundEffect::AttackRange);
}

// Flies `projectile` (may be null: no pooled look) to where the target stands now, in `seconds`.
void Fly(GameObject* projectile, SoldierBase& target, int damage, float seconds) {
    const Vector3 aim = target.transform().position();
    Weak<SoldierBase> victim = &target;
    TweenManager& tweens = TweenManager::Current();
    if (seconds <= 0) {
        if (projectile)
            projectile->transform().SetPosition(aim);
        Land(victim, damage);
        return;
    }
    if (projectile) {
        projectile->transform().LookAt(aim);
        tweens.Move(projectile->transform(), aim, seconds)
            .SetEase(Ease::Linear)
            .OnComplete([victim, damage] { Land(victim, damage); });
    } else {
        tweens.DelayedCall(seconds, [victim, damage] { Land(victim, damage); });
    }
}

}  // namespace

void SoldierBase::Attack() {
    SetAnimTrigger("Attack");
    isAttackAnim = true;
}

void SoldierBase::OnAttack() {
    SoldierBase* target = targetAttack.Get();
    if (type == SoldierType::Range) {
        if (!target)
            return;
        const float t = FlightTime(*this, target->transform().position());
        char tag[24];
        battle::ProjectileTag(level, tag);
        GameObject* projectile = battle::SpawnPooled(tag, Muzzle(*this, spawnPos), t);
        Fly(projectile, *target, damage, t);
        return;
    }
    if (target && Vector3::Distance(transform().position(), target->transform().position()) <=
                      rangeAttack_Melee)
        target->BeAttack(damage);
    if (target)
        battle::SpawnHitEffect(*target);
    SoundManager::Play(SoundEffect::AttackMelee);
}

void SoldierBase::OnAttackRange2() {
    SoldierBase* target = targetAttack.Get();
    if (!target)
        return;
    const float t = FlightTime(*this, target->transform().position());
    GameObject* first = battle::SpawnPooled(battle::kTwinShotTag, Muzzle(*this, spawnPos), t);
    target = targetAttack.Get();
    if (!target)
        return;
    GameObject* second = battle::SpawnPooled(battle::kTwinShotTag, Muzzle(*this, spawnPos1), t);
    // Each projectile carries half the damage, rounded towards zero: 7 deals 3 + 3.
    const int half = damage / 2;
    Fly(first, *target, half, t);
    Fly(second, *target, half, t);
}

}  // namespace legion

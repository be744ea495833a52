/*
 * Drops one stone on a point and gives it back to its pool. Setup is a coroutine that places the
 * stone, grows it, lets it fall, strikes whatever is at the impact point and then starts the shake
 * and the effect. Meanwhile OnTriggerEnter strikes enemies touched on the way down, but only while
 * isFalling is set.
 */
#include "game/defense/space_stone.h"

#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/physics_module.h"
#include "engine/tween/tween_manager.h"
#include "game/defense/defense_pools.h"
#include "game/defense/defense_prefabs.h"
#include "game/defense/enemy.h"
#include "game/defense/space_stone_manager.h"

namespace legion {

namespace {
constexpr float kStartScale = 0.01f;
constexpr const char* kEnemyTag = "Finish";
constexpr float kShakeSeconds = 0.3f, kShakeStrength = 0.3f;
}  // namespace

void SpaceStone::OnDisable() {
    // Ends the strikes and both tweens, so that none of them carries over to the stone's next use.
    isFalling = false;
    grow_.Kill();
    fall_.Kill();
}

void SpaceStone::OnTriggerEnter(Collider& other) {
    if (isFalling)
        Strike(other);
}

void SpaceStone::Strike(Collider& other) {
    if (!other.gameObject().CompareTag(kEnemyTag))
        return;
    // The collider may sit on a child of the enemy, hence the search through the parents. Enemies
    // already dead are not hit again.
    if (Enemy* e = other.gameObject().GetComponentInParent<Enemy>(); e && !e->isDie)
        e->GetHit(kStrike, true, true);
}

Routine SpaceStone::Setup(Vector3 target, Vector3 directToLight) {
    targetMoveTo = target;
    const Vector3 d =
        directToLight.Magnitude() > 1e-4f ? directToLight.Normalized() : Vector3::Down();
    _transform->SetLocalScale(Vector3::One() * kStartScale);
    // The start lies back along the fall: a light pointing straight down puts the stone kDistance
    // above the target. A direction too short to normalise counts as straight down.
    _transform->SetPosition(targetMoveTo - d * kDistance);
    isFalling = true;
    TweenManager& tm = TweenManager::Current();
    grow_.Kill();
    fall_.Kill();
    grow_ = tm.Scale(*_transform, 1.0f, kGrowSeconds);
    co_await WaitForSeconds(kFallAfter);
    fall_ = tm.Move(*_transform, targetMoveTo, kFallSeconds).SetEase(Ease::Linear);
    co_await WaitForSeconds(kFallSeconds);
    // The last stretch of the fall may end between two physics steps: whatever stands at the
    // impact point is struck as well (a boss still only once per strike).
    const int n = Physics::OverlapSphere(targetMoveTo, kRadius, AllLayers, hits_);
    for (int i = 0; i < n; ++i)
        if (Collider* c = hits_[static_cast<std::size_t>(i)])
            Strike(*c);
    // Contacts after the impact no longer strike.
    isFalling = false;
    SpaceStoneManager* manager = spaceStoneManager.Get();
    if (GameObject* cam = manager ? manager->_cameraTrans.Get() : nullptr)
        tm.ShakePosition(cam->transform(), kShakeSeconds, kShakeStrength,
                         {.vibrato = 30, .randomness = 90, .snapping = false, .fadeOut = true});
    if (VFX_ObjectPooling* fx = VFX_ObjectPooling::ins())
        if (GameObject* impact = fx->SpawnFromPool(DefenseFx::kStoneImpact))
            impact->transform().SetPosition(targetMoveTo);
    // Has to stay the last step, because the pool may hand the stone out again afterwards.
    if (SpaceStone_ObjectPooling* pool = SpaceStone_ObjectPooling::ins())
        pool->EnQueueObj(0, this);
}

}  // namespace legion

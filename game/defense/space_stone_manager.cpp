/*
 * A strike clears every listed enemy's hit mark, then runs as a coroutine that takes stones from
 * the pool one at a time. Each stone gets a landing point, aimed or random, and falls by its own
 * Setup routine. Target is asked anew for each aimed stone, so a later one can follow a change of
 * nearest enemy.
 */
#include "game/defense/space_stone_manager.h"

#include "game/defense/defense_field.h"
#include "game/defense/defense_pools.h"
#include "game/defense/enemy.h"
#include "game/defense/ingame_manager_challenge.h"

namespace legion {

void SpaceStoneManager::OnDestroy() {
    // Only the registered instance clears the registration; destroying another one leaves it
    // alone.
    if (ins.Get() == this)
        ins.Reset();
}

void SpaceStoneManager::Attack(int amount, bool targetEnemy) {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (m)
        for (const auto& lane : m->matrixEnemy)
            for (const Weak<Enemy>& w : lane)
                if (Enemy* e = w.Get())
                    e->bossHitSpaceStone = false;
    StartCoroutine(ChoosePos(amount, targetEnemy));
}

Enemy* SpaceStoneManager::Target() {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (!m)
        return nullptr;
    Enemy* best = nullptr;
    for (const auto& lane : m->matrixEnemy)
        for (std::size_t i = 0; i < lane.size() && i < 2; ++i)
            if (Enemy* e = lane[i].Get();
                e && (!best || e->transform().position().z < best->transform().position().z))
                best = e;
    // The limit is checked after the search: if the nearest candidate is at z 100 or beyond, so
    // are the rest.
    return best && best->transform().position().z < kTargetMaxZ ? best : nullptr;
}

Routine SpaceStoneManager::ChoosePos(int amount, bool targetEnemy) {
    const Vector3 d = mainLight;
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    for (int i = 0; i < amount; ++i) {
        SpaceStone_ObjectPooling* pool = SpaceStone_ObjectPooling::ins();
        SpaceStone* stone = pool ? pool->SpawnFromPool(0) : nullptr;
        if (stone) {
            Enemy* aim = targetEnemy ? Target() : nullptr;
            Vector3 at;
            // An aimed stone with no target falls back to a random point.
            if (aim)
                at = aim->transform().position() + Vector3{0, 0, kTargetBehind};
            else if (m)
                at = {m->RandomRange(kMinX, kMaxX), 0, m->RandomRange(kMinZ, kMaxZ)};
            stone->spaceStoneManager = this;
            stone->StartCoroutine(stone->Setup(at, d));
        }
        co_await WaitForSeconds(kBetweenStones);
    }
    // Twenty stones take 20 x 0.1 = 2 s, so the camera returns at about 3.2 s.
    co_await WaitForSeconds(kCameraBackAfter);
    if (GameObject* cam = _cameraTrans.Get())
        cam->transform().SetPosition(DefenseField::kCameraPosition);
}

}  // namespace legion

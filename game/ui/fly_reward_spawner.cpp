/*
 * Plays a two-stage reward burst from a pool of icons. IEStartFlyReward first tops up the pool,
 * then shows the icons one at a time around the origin, and finally sends them off in the same
 * order. Both stages use the first `count` entries of listFRSpawned, so the pool may hold more
 * icons than a burst needs.
 */
#include "game/ui/fly_reward_spawner.h"

#include <cmath>
#include <random>

#include "engine/platform/log.h"
#include "game/core/util.h"

namespace legion {

void FlyRewardSpawner::Awake() {
    part = {Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1, -1}, Vector2{1, -1}};
    if (!myTransform)
        myTransform = &gameObject();
}

void FlyRewardSpawner::StartFlyReward(int count, Vector2 des, std::function<void()> action) {
    StartCoroutine(IEStartFlyReward(count, des, std::move(action)));
}

FlyReward* FlyRewardSpawner::Icon(int index) const {
    return listFRSpawned[static_cast<std::size_t>(index)].Get();
}

Routine FlyRewardSpawner::IEStartFlyReward(int count, Vector2 des, std::function<void()> action) {
    // Nothing to fly: the caller still hears that the reward has landed.
    if (count <= 0) {
        if (action)
            action();
        co_return;
    }
    GameObject* origin = myTransform ? myTransform.Get() : &gameObject();
    // Icons destroyed with a scene part are dropped rather than flown.
    std::erase_if(listFRSpawned, [](const Weak<FlyReward>& icon) { return !icon; });
    // Only the shortfall is made: with 5 icons left and a count of 8, three are added.
    while (static_cast<int>(listFRSpawned.size()) < count) {
        GameObject* go = Instantiate(flyRewardPrefab, &origin->transform());
        FlyReward* icon = go ? go->GetComponent<FlyReward>() : nullptr;
        if (!icon) {
            LogError("FlyRewardSpawner: the icon template has no FlyReward");
            if (go)
                GameObject::Destroy(go);
            co_return;
        }
        go->SetActive(false);
        listFRSpawned.emplace_back(icon);
    }

    std::uniform_real_distribution<float> coordinate(-kBurstRadius, kBurstRadius);
    for (int i = 0; i < count; ++i) {
        Vector2 v;
        // Draws again until the point lies between about 4.5 (the root of 20) and 40 units from
        // the origin, which keeps the spread even over that ring.
        do {
            v = {coordinate(Util::rng()), coordinate(Util::rng())};
        } while (v.x * v.x + v.y * v.y > kBurstRadius * kBurstRadius ||
                 v.x * v.x + v.y * v.y < kMinSqrDistance);
        // The signs replace those of the draw: for i = 5 the entry is (-1, 1), so a draw of (12,
        // -9) lands at (-12, 9).
        const Vector2 sign = part[static_cast<std::size_t>(i % 4)];
        if (FlyReward* icon = Icon(i)) {
            if (auto* rect = icon->gameObject().GetComponent<RectTransform>())
                rect->SetAnchoredPosition({std::fabs(v.x) * sign.x, std::fabs(v.y) * sign.y});
            icon->gameObject().SetActive(true);
        }
        co_await WaitForSecondsRealtime(spawnTime);
    }

    // With 8 icons and the default times, the burst takes 0.4 s, the last launch comes 0.35 s
    // later and its flight lasts 0.6 s, so the action runs after about 1.35 s. If the last icon is
    // gone by its turn, the action runs at once so that the caller is not left waiting.
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        if (FlyReward* icon = Icon(i))
            icon->FlyDOTween(des, flyTime, last ? action : std::function<void()>{});
        else if (last && action)
            action();
        co_await WaitForSecondsRealtime(spawnTime);
    }
}

}  // namespace legion

#include "game/ui/coin_fly_in.h"

#include "game/ui/brick.h"
#include "game/ui/fly_reward.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/gold.h"
#include "game/ui/scene_controller.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

using namespace widgets;

constexpr Color kCoin = Color::Hex(0xffc83d);

Prefab CoinIcon() {
    return Prefab{"FlyCoin", [](Transform* parent) {
                      Image* icon = Box("FlyCoin", parent,
                                        Place::At({0.5f, 0.5f}, {0, 0}, {72, 72}), kCoin, 36);
                      icon->raycastTarget = false;
                      icon->outlineWidth = 4;
                      icon->outlineColor = Color::Hex(0x5a3d1e);
                      icon->gameObject().AddComponent<FlyReward>();
                      return &icon->gameObject();
                  }};
}

}  // namespace

FlyRewardSpawner* CoinFlyIn::AddSpawner(Transform* parent, const std::string& name) {
    auto* spawner = Panel(name, parent, Place::At({0.5f, 0.5f}, {0, 0}, {0, 0}))
                        ->AddComponent<FlyRewardSpawner>();
    spawner->flyRewardPrefab = CoinIcon();
    return spawner;
}

void CoinFlyIn::Fly(FlyRewardSpawner* spawner, std::function<void()> done, int icons) {
    SceneController* sc = SceneController::TryGet();
    Gold* counter = sc ? sc->gold.Get() : nullptr;
    if (!spawner && sc)
        spawner = sc->rewardSpawner.Get();
    if (!counter || !spawner || !counter->gameObject().activeInHierarchy()) {
        if (counter)
            counter->SetGoldAmount(counter->Saved());
        if (done)
            done();
        return;
    }
    const Vector2 to = sc->goldTransform ? sc->goldTransform->position() : Vector2{};
    spawner->StartFlyReward(icons, to);
    counter->StartIncreaseGold(kCoins * spawner->spawnTime + spawner->flyTime,
                               kCoins * spawner->spawnTime, std::move(done));
}

void CoinFlyIn::FlyBricks(int count, int waitIcons, int countIcons, std::function<void()> done,
                          FlyRewardSpawner* spawner, const FlyRewardSpawner* timing) {
    SceneController* sc = SceneController::TryGet();
    Brick* counter = sc ? sc->brick.Get() : nullptr;
    if (!spawner && sc)
        spawner = sc->brickSpawner.Get();
    if (!counter || !spawner || !counter->gameObject().activeInHierarchy()) {
        if (counter)
            counter->SetGoldAmount(counter->Saved());
        if (done)
            done();
        return;
    }
    if (!timing)
        timing = spawner;
    const Vector2 to = sc->bricksTransform ? sc->bricksTransform->position() : Vector2{};
    spawner->StartFlyReward(count, to);
    counter->StartIncreaseGold(static_cast<float>(waitIcons) * timing->spawnTime + timing->flyTime,
                               static_cast<float>(countIcons) * timing->spawnTime, std::move(done));
}

}  // namespace legion

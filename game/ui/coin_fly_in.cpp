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

Prefab CoinIcon() {
    return Prefab{"FlyCoin", [](Transform* parent) {
                      Image* icon = IconImage(
                          "FlyCoin", parent, Place::At({0.5f, 0.5f}, {0, 0}, {72, 72}), Icon::Gold);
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

namespace {

// The flight shared by gold and bricks: `icons` icons from `spawner` to `target`; the counter
// waits `waitIcons` spawn times plus a flight and counts up over `countIcons` spawn times.
void FlyTo(CurrencyCounter* counter, RectTransform* target, FlyRewardSpawner* spawner,
           const FlyRewardSpawner* timing, int icons, int waitIcons, int countIcons,
           std::function<void()> done) {
    if (!counter || !spawner || !counter->gameObject().activeInHierarchy()) {
        if (counter)
            counter->SetGoldAmount(counter->Saved());
        if (done)
            done();
        return;
    }
    if (!timing)
        timing = spawner;
    spawner->StartFlyReward(icons, target ? target->position() : Vector2{});
    counter->StartIncreaseGold(static_cast<float>(waitIcons) * timing->spawnTime + timing->flyTime,
                               static_cast<float>(countIcons) * timing->spawnTime, std::move(done));
}

// A popup's own spawner can sit under a part the popup hides (the earnings of a lost level): its
// icons could not run there, so they rise from the screen's own spawner instead.
FlyRewardSpawner* Usable(FlyRewardSpawner* own, FlyRewardSpawner* screens) {
    return own && own->gameObject().activeInHierarchy() ? own : screens;
}

}  // namespace

void CoinFlyIn::Fly(FlyRewardSpawner* spawner, std::function<void()> done, int icons) {
    SceneController* sc = SceneController::TryGet();
    if (sc)
        spawner = Usable(spawner, sc->rewardSpawner.Get());
    FlyTo(sc ? sc->gold.Get() : nullptr, sc ? sc->goldTransform.Get() : nullptr, spawner, nullptr,
          icons, kCoins, kCoins, std::move(done));
}

void CoinFlyIn::FlyBricks(int count, int waitIcons, int countIcons, std::function<void()> done,
                          FlyRewardSpawner* spawner, const FlyRewardSpawner* timing) {
    SceneController* sc = SceneController::TryGet();
    if (sc)
        spawner = Usable(spawner, sc->brickSpawner.Get());
    FlyTo(sc ? sc->brick.Get() : nullptr, sc ? sc->bricksTransform.Get() : nullptr, spawner, timing,
          count, waitIcons, countIcons, std::move(done));
}

}  // namespace legion

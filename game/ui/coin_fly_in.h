// CoinFlyIn: the end of every gold reward a popup pays — eight coins burst from the popup's own
// spawner and fly to the gold counter, which waits for the first to land and counts up to the
// saved balance; `done` runs when the count ends. The gold must already be credited (with
// isReloadTextGold false) so that the counter has something to count to.
//
//     data->ChangeCurrency(Currency::Gold, gold, "Claim_Endgame", true, false);
//     CoinFlyIn::Fly(rewardSpawner.Get(), [this] { ChangeSceneNow(); });
#pragma once

#include <functional>
#include <string>

namespace legion {

class FlyRewardSpawner;
class Transform;

class CoinFlyIn {
  public:
    static constexpr int kCoins = 8;

    // A spawner of coin icons under `parent`, its burst centred on the parent's rectangle.
    static FlyRewardSpawner* AddSpawner(Transform* parent, const std::string& name);
    // Flies kCoins coins (from `spawner`, or the scene's shared spawner when it is null) and
    // counts the gold counter up; without a counter `done` runs at once. `icons` coins fly
    // (fewer for a small reward); the counter keeps the eight-coin timing.
    static void Fly(FlyRewardSpawner* spawner, std::function<void()> done, int icons = kCoins);

    // The same for bricks: `count` icons fly from `spawner` (the scene's brick spawner when
    // null) to the brick counter, which waits `waitIcons` × spawn time + fly time and then counts
    // up over `countIcons` × spawn time. `timing` gives the spawn and fly times (the spawner's
    // own when null). Without a counter the balance shows at once and `done` runs.
    static void FlyBricks(int count, int waitIcons, int countIcons, std::function<void()> done,
                          FlyRewardSpawner* spawner = nullptr,
                          const FlyRewardSpawner* timing = nullptr);
};

}  // namespace legion

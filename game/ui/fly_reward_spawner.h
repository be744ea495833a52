// FlyRewardSpawner: the burst of reward icons that flies to a counter. Icons burst out around the
// origin one by one, filling the four quadrants in turn (upper right, upper left, lower left,
// lower right), then fly one by one to the counter; the last one to land runs the action.
// Icons are made on first need and reused. All waits are real time.
//
//     spawner->StartFlyReward(8, sc->goldTransform->position(), [] { ... });
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/fly_reward.h"

namespace legion {

// How a reward could fly; authored on some spawners, no behaviour depends on it.
enum class Reward_FlyMethod { NoDelay_and_Curve = 0, Delay_and_Straight = 1 };

class FlyRewardSpawner : public Component {
  public:
    static constexpr float kBurstRadius = 40;     // reference-screen units
    static constexpr float kMinSqrDistance = 20;  // icons never start right on the origin

    Prefab flyRewardPrefab;  // one icon, with a FlyReward on its root
    Weak<GameObject>
        myTransform;          // the burst origin; icons are its children (own object when unset)
    float spawnTime = 0.05f;  // seconds between two icons
    float flyTime = 0.6f;     // seconds of one flight
    std::vector<Weak<FlyReward>> listFRSpawned;
    std::array<Vector2, 4> part{};  // quadrant signs, set on creation

    void Awake() override;

    // `des`: where the counter is, in reference-screen units.
    void StartFlyReward(int count, Vector2 des, std::function<void()> action = {});
    Routine IEStartFlyReward(int count, Vector2 des, std::function<void()> action);

  private:
    FlyReward* Icon(int index) const;
};

}  // namespace legion

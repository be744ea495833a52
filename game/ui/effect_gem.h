// EffectGem: a burst of gems in screen space that curve from an origin to a target. Bigger
// amounts show more gems (GemCount); the first gem to arrive runs the close action. Gems are
// made on first need and reused. Waits are real time.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"

namespace legion {

class EffectGem : public Component {
  public:
    static constexpr float kStartDelay = 0.2f;     // before the gems are placed
    static constexpr float kLaunchDelay = 0.1f;    // after placing, before the first launch
    static constexpr float kLaunchGap = 0.08f;     // between two launches
    static constexpr float kPointSeconds = 0.01f;  // from one curve point to the next
    static constexpr int kCurvePoints = 41;        // t = 0, 0.025, ... 0.975, then the target

    int amountObj = 0;  // gems of the last burst
    Prefab gemBase;     // one gem
    std::vector<Weak<GameObject>> poolArrayGem;

    // Gems for an amount: 2 up to 50, 3 up to 100, 4 up to 200, ... 7 up to 500, 8 up to
    // 1000, 9 above.
    static int GemCount(int amount);
    // The gem's path from p0 to p2 through a control point drawn with the random numbers r1,
    // r2 in [1.5, 3.5] and o1, o2 in [-1.5, 1.5].
    static std::vector<Vector2> CurvePoints(Vector2 p0, Vector2 p2, float r1, float r2, float o1,
                                            float o2);

    // `orgin` and `target` in reference-screen units. Amount 0 runs `close` at once.
    void ShowEffect(int amount, Vector2 orgin, Vector2 target, std::function<void()> close = {});

  private:
    Routine Burst(int count, Vector2 orgin, Vector2 target, std::function<void()> close);
    Routine Fly(RectTransform* gem, Vector2 target, std::function<void()> close);
    GameObject* TakeGem(std::size_t& next);
};

}  // namespace legion

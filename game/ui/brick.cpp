/*
 * Moves the shown brick count to the saved balance after a wait, by the step BeginCountUp gives
 * or, when that is 0, brick by brick.
 */
#include "game/ui/brick.h"

#include <string>

#include "engine/platform/log.h"

namespace legion {

Routine Brick::IEStartIncreaseGold(float waitTime, float increaseTime, Action action) {
    co_await WaitForSeconds(waitTime);
    const auto [frames, step] = BeginCountUp(increaseTime, false);
    Log("Brick step: " + std::to_string(step));
    if (step != 0) {
        for (int i = 0; i < frames; ++i) {
            // The last frame takes the saved balance itself, so a remainder the equal steps leave
            // is not lost.
            SetGoldAmount(i == frames - 1 ? Saved() : goldAmount + step);
            co_await WaitForSeconds(kStepSeconds);
        }
    } else {
        const int difference = Saved() - goldAmount;
        // A balance that went down by less than the steps would otherwise stay shown too high.
        if (difference < 0)
            SetGoldAmount(Saved());
        for (int i = 0; i < difference; ++i) {
            SetGoldAmount(i == difference - 1 ? Saved() : goldAmount + 1);
            // Reached only with a positive difference, so the division never meets 0.
            co_await WaitForSeconds(increaseTime / static_cast<float>(difference));
        }
    }
    if (action)
        action();
}

}  // namespace legion

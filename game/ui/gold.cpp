#include "game/ui/gold.h"

namespace legion {

Routine Gold::IEStartIncreaseGold(float waitTime, float increaseTime, Action action) {
    co_await WaitForSecondsRealtime(waitTime);
    const auto [frames, step] = BeginCountUp(increaseTime, true);
    // Too short a span for one step: the text would keep its old amount.
    if (frames == 0)
        SetGoldAmount(Saved());
    for (int i = 0; i < frames; ++i) {
        SetGoldAmount(i == frames - 1 ? Saved() : goldAmount + step);
        co_await WaitForSecondsRealtime(kStepSeconds);
    }
    if (action)
        action();
}

}  // namespace legion

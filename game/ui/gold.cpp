#include "game/ui/gold.h"

#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"

namespace legion {

int Gold::Saved() const {
    DataManager* data = DataManager::TryGet();
    return data && data->gameSave ? data->gameSave->gold : 0;
}

void Gold::StartIncreaseGold(float waitTime, float increaseTime, Action action) {
    StartCoroutine(IEStartIncreaseGold(waitTime, increaseTime, std::move(action)));
}

Routine Gold::IEStartIncreaseGold(float waitTime, float increaseTime, Action action) {
    co_await WaitForSecondsRealtime(waitTime);
    SoundManager::Play(SoundEffect::CollectCoin);
    Pulse(increaseTime, true);
    const int frames = CountUpFrames(increaseTime);
    const int step = frames > 0 ? (Saved() - goldAmount) / frames : 0;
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

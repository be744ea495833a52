/*
 * Shows a currency balance and works out how to animate it up to the saved value. BeginCountUp
 * starts the sound and the pulse, then splits the gap between goldAmount and Saved into equal
 * steps; it only returns them, so its caller must apply them.
 */
#include "game/ui/currency_counter.h"

#include <cmath>

#include "engine/tween/tween_manager.h"
#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/util.h"

namespace legion {

void CurrencyCounter::SetGoldAmount(int value) {
    goldAmount = value;
    if (Text* text = goldAmountTMP.Get())
        text->SetText(Util::LargeNumberConvert(value, TextColor::white));
}

int CurrencyCounter::Saved() const {
    DataManager* data = DataManager::TryGet();
    if (!data || !data->gameSave)
        return 0;
    return currency_ == Currency::Brick ? data->gameSave->bricks : data->gameSave->gold;
}

int CurrencyCounter::CountUpFrames(float increaseTime) {
    // Written as a negated test so that NaN also ends here instead of reaching the cast to int.
    if (!(increaseTime > 0))
        return 0;
    return static_cast<int>(std::floor(static_cast<double>(increaseTime) / kStepSeconds + 1e-4));
}

CurrencyCounter::CountUp CurrencyCounter::BeginCountUp(float increaseTime, bool realTime) {
    SoundManager::Play(SoundEffect::CollectCoin);
    Pulse(increaseTime, realTime);
    const int frames = CountUpFrames(increaseTime);
    // Integer division drops the remainder: from 0 to 1000 in 24 frames the step is 41, which
    // reaches 984, so the steps alone leave 16 uncovered.
    return {frames, frames > 0 ? (Saved() - goldAmount) / frames : 0};
}

void CurrencyCounter::Pulse(float seconds, bool realTime) {
    TweenManager& tweens = TweenManager::Current();
    // Completing puts the scale and colour back where the curve ends (its start).
    pulse_.Kill(true);
    flash_.Kill(true);
    if (GameObject* target = myTransform.Get())
        pulse_ = tweens.Scale(target->transform(), kPulseScale, seconds)
                     .SetEase(scaleAnimationCurve)
                     .SetUpdate(realTime);
    if (Text* text = goldAmountTMP.Get())
        flash_ =
            tweens.ToProperty(*text, &Graphic::color, &Graphic::SetColor, Color::Green(), seconds)
                .SetEase(scaleAnimationCurve)
                .SetUpdate(realTime);
}

}  // namespace legion

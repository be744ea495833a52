// CurrencyCounter: what the gold and brick counters share — the amount shown, its text in
// large-number form, the canvas that lets the counter draw above popups, and the pulse and
// colour flash of a count-up.
//
// A counter only ever animates its text towards the saved balance; it never changes the save
// record (the defense challenge's kill credit is the one exception, see Gold).
#pragma once

#include <functional>

#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/data/game_save.h"

namespace legion {

class CurrencyCounter : public Component {
  public:
    using Action = std::function<void()>;

    // Seconds between two steps of a count-up.
    static constexpr float kStepSeconds = 0.02f;
    static constexpr float kPulseScale = 1.2f;

    Weak<Text> goldAmountTMP;      // the amount's text
    Weak<Canvas> canvas;           // its own canvas: overrideSorting draws it above popups
    Weak<GameObject> myTransform;  // the object that pulses
    // Shapes the pulse and the flash over a count-up: 0 at both ends, 1 at the peak.
    AnimationCurve scaleAnimationCurve{{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}};
    int goldAmount = 0;  // the value shown

    int GoldAmount() const { return goldAmount; }
    // Stores and shows `value` ("123 <color=white>K</color>" style from 100000 on).
    void SetGoldAmount(int value);

    // Shows the saved balance at once (after a purchase).
    void StartDecreaseGold() { SetGoldAmount(Saved()); }
    // The balance in the save record; 0 before it is loaded.
    int Saved() const;

    // Waits `waitTime` s, counts up to the saved balance over `increaseTime` s, then runs
    // `action` (real time for gold, game time for bricks).
    void StartIncreaseGold(float waitTime, float increaseTime, Action action = {}) {
        StartCoroutine(IEStartIncreaseGold(waitTime, increaseTime, std::move(action)));
    }
    virtual Routine IEStartIncreaseGold(float waitTime, float increaseTime, Action action) = 0;

    // Count-up steps for a span: trunc(increaseTime / 0.02), read as the decimal number it is
    // written as (0.48 s gives 24, not 23 from the float's last bit).
    static int CountUpFrames(float increaseTime);

    void Start() override { SetGoldAmount(Saved()); }

  protected:
    explicit CurrencyCounter(Currency currency) : currency_(currency) {}

    struct CountUp {
        int frames;  // steps of kStepSeconds
        int step;    // added per step; 0 when there are no steps
    };
    // The start of a count-up: the coin sound, the pulse, and the steps towards the saved
    // balance.
    CountUp BeginCountUp(float increaseTime, bool realTime);

    // Grows the pulsing object towards 1.2 and flashes the text green along the curve over
    // `seconds`, on real time or game time; a pulse still running is finished first.
    void Pulse(float seconds, bool realTime);

  private:
    Currency currency_;
    Tween pulse_, flash_;
};

}  // namespace legion

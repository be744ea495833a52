// Brick: the brick counter. It counts up like the gold counter but on game time, and counts one
// brick at a time when the difference is smaller than the number of steps (a reward of 7 bricks
// over 0.5 s shows 1, 2, ... 7, each after 0.5 / 7 s).
#pragma once

#include "game/ui/currency_counter.h"

namespace legion {

class Brick : public CurrencyCounter {
  public:
    Brick() : CurrencyCounter(Currency::Brick) {}

    Routine IEStartIncreaseGold(float waitTime, float increaseTime, Action action) override;
};

}  // namespace legion

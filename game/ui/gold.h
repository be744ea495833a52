// Gold: the gold counter. A reward is credited to the save record first; the counter then waits
// for the first flying coins to land and counts up to the saved gold in steps of 0.02 s, with a
// pulse, a green flash and the coin sound. Everything here runs on real time, so the count keeps
// its pace whatever the game's time scale.
//
//     data->ChangeCurrency(Currency::Gold, 1000, "end_level", true, false);   // no text reload
//     sc->rewardSpawner->StartFlyReward(8, sc->goldTransform->position(), {});
//     sc->gold->StartIncreaseGold(8 * spawnTime + flyTime, 8 * spawnTime, [sc] {
//     sc->BlockInput(false); });
#pragma once

#include "game/ui/currency_counter.h"

namespace legion {

class Gold : public CurrencyCounter {
  public:
    Coroutine increaseGold;  // the running blink of the defense challenge's credit, or none

    Gold() : CurrencyCounter(Currency::Gold) {}

    Routine IEStartIncreaseGold(float waitTime, float increaseTime, Action action) override;

    // The defense challenge's delayed credit: 2 s later `value` is added to the saved gold and
    // the counter blinks (see get_money_kill_enemy_challenge.h). Nothing for value <= 0.
    void GetMoneyKillEnemy_Challenge(int value);

    void OnDisable() override { increaseGold = {}; }

  private:
    Routine CreditKill(int value);
    Routine Blink();
};

}  // namespace legion

// BoosterManager and SnowBoosterManager: the help a player buys during a defense match.
//
// BoosterManager runs the two timed boosters a rewarded advertisement pays for: the coin
// booster (multiBuff_gold 2 for 300 s per reward: kills pay twice the gold) and the attack-speed
// booster (multiBuff_atk 1.3 for 90 s per reward; every defender's attack speed follows). A second
// reward while one runs adds its time to the seconds left. Countdowns run on game time, so a pause
// holds them; they live for one match.
//
// SnowBoosterManager slows every enemy to half speed for `timeSlowDown` seconds (animation,
// walk and the spawn interval); each activation runs its own timer and the first to end ends
// the slowdown.
//
//     BoosterManager::ins->btn_x2Coin();      // ad; granted: Done_x2Coin
//     SnowBoosterManager::ins->ActiveSnow();  // from the snow button with stock
#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace legion {

class Text;

class BoosterManager : public Component {
  public:
    static inline Weak<BoosterManager> ins;
    static constexpr float kGoldBuff = 2;
    static constexpr float kAtkBuff = 1.3f;

    Weak<Text> txt_timeAtk, txt_timeCoin;         // scene: "mm:ss" while running, else empty
    float multiBuff_gold = 1;                     // 2 while the coin booster runs
    float multiBuff_atk = 1;                      // 1.3 while the attack-speed booster runs
    int timeAmount_gold = 0, timeAmount_atk = 0;  // seconds left
    int x2CoinSeconds = 300, x2AtkSeconds = 90;   // scene: seconds one reward adds

    void Awake() override { ins = this; }
    void OnDestroy() override;

    void btn_x2Coin();
    void btn_x2AtkSpeed();
    void Done_x2Coin();
    void Done_x2Atk();
    void UpdateSpeedSoldier();

    // The attack-speed factor now (1 without a booster manager in the scene).
    static float AtkFactor() { return ins ? ins.Get()->multiBuff_atk : 1.0f; }
    // The kill-gold factor now: what the coin booster is for (stage rewards and the money chest
    // are not scaled).
    static float GoldFactor() { return ins ? ins.Get()->multiBuff_gold : 1.0f; }
    // 299 → "04:59": minutes and seconds, two digits each.
    static std::string ClockText(int seconds);

  private:
    Routine CountTimeX2Coin();
    Routine CountTimeX2atk();
    void AskForBooster(const char* buttonName, void (BoosterManager::*done)());
    void Restart(Coroutine& running, Routine (BoosterManager::*countdown)());
    Coroutine countCoin_, countAtk_;
};

class SnowBoosterManager : public Component {
  public:
    static inline Weak<SnowBoosterManager> ins;
    static constexpr float kSlow = 0.5f;

    float slowDown_multi = 1;  // 0.5 while snow falls
    float timeSlowDown = 10;   // seconds of game time one snow lasts
    bool isActive = false;
    Weak<GameObject> fx_snow;  // scene: the snowfall

    void Awake() override { ins = this; }
    void OnDestroy() override;

    void ActiveSnow();
    static float SlowDown() { return ins ? ins.Get()->slowDown_multi : 1.0f; }

  private:
    Routine ie_ActiveSnow();
    void ApplyToEnemies();
};

}  // namespace legion

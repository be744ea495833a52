// BoosterManager and SnowBoosterManager: the factors the timed boosters and the snow put on the
// match. The match reads them (defender attack speed, enemy animation speed, the spawn
// interval); the boosters' buttons, timers and advertisements set them.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class BoosterManager : public Component {
  public:
    static inline Weak<BoosterManager> ins;
    float multiBuff_gold = 1;  // 2 while the coin booster runs
    float multiBuff_atk = 1;   // 1.3 while the attack-speed booster runs

    void Awake() override { ins = this; }
    // The attack-speed factor now (1 without a booster manager in the scene).
    static float AtkFactor() { return ins ? ins.Get()->multiBuff_atk : 1.0f; }
};

class SnowBoosterManager : public Component {
  public:
    static inline Weak<SnowBoosterManager> ins;
    float slowDown_multi = 1;  // 0.5 while snow falls
    float timeSlowDown = 10;   // seconds of snow
    bool isActive = false;

    void Awake() override { ins = this; }
    static float SlowDown() { return ins ? ins.Get()->slowDown_multi : 1.0f; }
};

}  // namespace legion

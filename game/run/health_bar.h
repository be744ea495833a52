// HealthBar: the bar over a soldier's head; `main` is the part scaled along x with the value.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class HealthBar : public Component {
  public:
    Weak<GameObject> main;  // the bar's scaled part
    float maxScaleX = 1;    // x scale of a full bar
    float maxValue = 100;
    float value = 100;

    // value += delta, capped at maxValue but not below (the value keeps an overkill); the bar's
    // x scale follows, never below 0, so an overkill shows an empty bar rather than a flipped one.
    void ChangeValue(float delta);
};

}  // namespace legion

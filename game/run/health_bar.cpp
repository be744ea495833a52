/*
 * Adds a change to the value and scales the bar to match: 30 of 100 shows 0.3 of maxScaleX, and a
 * zero maxValue shows none.
 */
#include "game/run/health_bar.h"

#include <algorithm>

namespace legion {

void HealthBar::ChangeValue(float delta) {
    value = std::min(value + delta, maxValue);
    if (GameObject* bar = main.Get()) {
        Vector3 s = bar->transform().localScale();
        s.x = maxValue != 0 ? std::max(0.0f, maxScaleX * value / maxValue) : 0;
        bar->transform().SetLocalScale(s);
    }
}

}  // namespace legion

// FlyReward: one icon of a reward fly-in. It travels to the counter on real time, speeding up as
// it goes (InExpo), and hides when it lands.
#pragma once

#include <functional>

#include "engine/ui/rect_transform.h"

namespace legion {

class FlyReward : public Component {
  public:
    Weak<RectTransform> myTransform;  // the icon's rectangle; its own when unset

    void Awake() override;
    // Shows the icon and moves it to `des` (reference-screen units) in `flyTime` s of real
    // time; on arrival hides it and runs `action` when given.
    void FlyDOTween(Vector2 des, float flyTime, std::function<void()> action = {});
};

}  // namespace legion

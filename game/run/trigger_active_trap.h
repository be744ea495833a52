// TriggerActiveTrap: a trap switch (tag "TriggerActiveHideTrap": reveals `Trap`) or a high-jump
// pad (tag "TriggerJumpHigh": the soldier jumps up onto `ground`).
#pragma once

#include "game/run/hide_trap_base.h"

namespace legion {

class TriggerActiveTrap : public Component {
  public:
    Weak<HideTrapBase> Trap;  // what a switch reveals
    Weak<GameObject> ground;  // its world height is where a high jump lands
};

}  // namespace legion

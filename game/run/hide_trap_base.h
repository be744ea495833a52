// HideTrapBase: a trap that starts hidden and is revealed by a switch (TriggerActiveTrap) ahead
// of it. The switch stays armed: every soldier that passes it calls Active again.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class HideTrapBase : public Component {
  public:
    virtual void Active() {}
};

// An elevated road: reached by a high jump, left by a jump down. Revealing it changes nothing.
class Con_Duong_Tren_Cao : public HideTrapBase {};

}  // namespace legion

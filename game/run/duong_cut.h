// Duong_Cut: a collapsing road. Until a switch reveals it the whole width is a fall zone; once
// revealed its two halves swing flat and only the two sides are.
#pragma once

#include "game/run/hide_trap_base.h"

namespace legion {

class Duong_Cut : public HideTrapBase {
  public:
    Weak<GameObject> road_top, road_down;           // the two moving road halves
    Weak<GameObject> triggerFall_All;               // a fall zone across the whole width
    Weak<GameObject> triggerFall_l, triggerFall_r;  // the side fall zones

    void Active() override;
    // Debug: swings road_down over.
    void Test();
};

}  // namespace legion

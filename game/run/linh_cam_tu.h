// Linh_Cam_tu: a kamikaze soldier standing on the road (tag "Linh_Cam_Tu"). The first crowd
// soldier that touches it runs into it and both vanish (the soldier's run state does it); its
// trigger goes off at once, so it takes exactly one soldier.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class Linh_Cam_tu : public Component {};

}  // namespace legion

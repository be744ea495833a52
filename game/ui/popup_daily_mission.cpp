#include "game/ui/popup_daily_mission.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupDailyMission::Template() {
    return PopupTemplate<PopupDailyMission>("PopupDailyMission",
                                            {"DAILY MISSIONS", Color::Hex(0x16a085)});
}

}  // namespace legion

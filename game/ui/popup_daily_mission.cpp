#include "game/ui/popup_daily_mission.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 701;  // DAILY MISSIONS (assets/lang/language.csv)
}  // namespace

Prefab PopupDailyMission::Template() {
    return PopupTemplate<PopupDailyMission>("PopupDailyMission", {kTxtTitle, Color::Hex(0x16a085)});
}

}  // namespace legion

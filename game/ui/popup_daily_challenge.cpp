#include "game/ui/popup_daily_challenge.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupDailyChallenge::Template() {
    return PopupTemplate<PopupDailyChallenge>("PopupDailyChallenge",
                                              {"DAILY CHALLENGE", Color::Hex(0xc0392b)});
}

}  // namespace legion

#include "game/ui/popup_daily_challenge.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 1101;  // DAILY CHALLENGE (assets/lang/language.csv)
}  // namespace

Prefab PopupDailyChallenge::Template() {
    return PopupTemplate<PopupDailyChallenge>("PopupDailyChallenge",
                                              {kTxtTitle, Color::Hex(0xc0392b)});
}

}  // namespace legion

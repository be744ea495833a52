#include "game/ui/popup_rate_game.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 903;  // RATE US (assets/lang/language.csv)
}  // namespace

Prefab PopupRateGame::Template() {
    return PopupTemplate<PopupRateGame>("PopupRateGame", {kTxtTitle, Color::Hex(0xf39c12)});
}

}  // namespace legion

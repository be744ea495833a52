#include "game/ui/popup_rate_game.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupRateGame::Template() {
    return PopupTemplate<PopupRateGame>("PopupRateGame", {"RATE US", Color::Hex(0xf39c12)});
}

}  // namespace legion

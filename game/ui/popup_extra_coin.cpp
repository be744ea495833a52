#include "game/ui/popup_extra_coin.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupExtraCoin::Template() {
    return PopupTemplate<PopupExtraCoin>("PopupExtraCoin", {"EXTRA COINS", Color::Hex(0xe0a100)});
}

}  // namespace legion

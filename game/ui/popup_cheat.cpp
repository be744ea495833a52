#include "game/ui/popup_cheat.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupCheat::Template() {
    return PopupTemplate<PopupCheat>("PopupCheat", {"CHEATS", Color::Hex(0x34495e)});
}

}  // namespace legion

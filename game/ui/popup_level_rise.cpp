#include "game/ui/popup_level_rise.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupLevelRise::Template() {
    return PopupTemplate<PopupLevelRise>("PopupLevelRise", {"LEVEL RISE", Color::Hex(0x8e44ad)});
}

}  // namespace legion

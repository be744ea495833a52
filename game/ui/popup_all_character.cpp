#include "game/ui/popup_all_character.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupAllCharacter::Template() {
    return PopupTemplate<PopupAllCharacter>("PopupAllCharacter", {"ARMY", Color::Hex(0x2d6cdf)});
}

}  // namespace legion

#include "game/ui/popup_new_character.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupNewCharacter::Template() {
    return PopupTemplate<PopupNewCharacter>("PopupNewCharacter",
                                            {"NEW SOLDIER", Color::Hex(0x2980b9)});
}

void PopupNewCharacter::Init(SoldierType soldierType, int level) {
    type = soldierType;
    id = level;
}

}  // namespace legion

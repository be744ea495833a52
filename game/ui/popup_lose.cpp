#include "game/ui/popup_lose.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupLose::Template() {
    return PopupTemplate<PopupLose>("PopupLose", {"TRY AGAIN", Color::Hex(0xd64545)});
}

}  // namespace legion

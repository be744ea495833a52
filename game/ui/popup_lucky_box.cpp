#include "game/ui/popup_lucky_box.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupLuckyBox::Template() {
    return PopupTemplate<PopupLuckyBox>("PopupLuckyBox", {"LUCKY BOX", Color::Hex(0xb5651d)});
}

}  // namespace legion

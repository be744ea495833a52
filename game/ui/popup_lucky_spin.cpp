#include "game/ui/popup_lucky_spin.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupLuckySpin::Template() {
    return PopupTemplate<PopupLuckySpin>("PopupLuckySpin", {"LUCKY SPIN", Color::Hex(0xe0a100)});
}

}  // namespace legion

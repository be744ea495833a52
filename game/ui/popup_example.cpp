#include "game/ui/popup_example.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupExample::Template() {
    return PopupTemplate<PopupExample>("PopupExample", {"EXAMPLE", Color::Hex(0x7a7a7a)});
}

}  // namespace legion

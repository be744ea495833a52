#include "game/ui/popup_no_internet.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupNoInternet::Template() {
    return PopupTemplate<PopupNoInternet>("PopupNoInternet", {"NO INTERNET", Color::Hex(0x6b6b6b)});
}

}  // namespace legion

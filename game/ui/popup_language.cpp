#include "game/ui/popup_language.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupLanguage::Template() {
    return PopupTemplate<PopupLanguage>("PopupLanguage", {"LANGUAGE", Color::Hex(0x3a8c6d)});
}

}  // namespace legion

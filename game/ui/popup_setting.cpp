#include "game/ui/popup_setting.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupSetting::Template() {
    return PopupTemplate<PopupSetting>("PopupSetting", {"SETTINGS", Color::Hex(0x4a6d8c)});
}

}  // namespace legion

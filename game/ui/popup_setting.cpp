#include "game/ui/popup_setting.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 904;  // SETTINGS (assets/lang/language.csv)
}  // namespace

Prefab PopupSetting::Template() {
    return PopupTemplate<PopupSetting>("PopupSetting", {kTxtTitle, Color::Hex(0x4a6d8c)});
}

}  // namespace legion

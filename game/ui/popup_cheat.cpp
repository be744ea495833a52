#include "game/ui/popup_cheat.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 907;  // CHEATS (assets/lang/language.csv)
}  // namespace

Prefab PopupCheat::Template() {
    return PopupTemplate<PopupCheat>("PopupCheat", {kTxtTitle, Color::Hex(0x34495e)});
}

}  // namespace legion

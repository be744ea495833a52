#include "game/ui/popup_boss_mode.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 1102;  // BOSS FIGHT (assets/lang/language.csv)
}  // namespace

Prefab PopupBossMode::Template() {
    return PopupTemplate<PopupBossMode>("PopupBossMode", {kTxtTitle, Color::Hex(0x8b0000)});
}

}  // namespace legion

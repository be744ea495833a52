#include "game/ui/popup_boss_mode.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupBossMode::Template() {
    return PopupTemplate<PopupBossMode>("PopupBossMode", {"BOSS FIGHT", Color::Hex(0x8b0000)});
}

}  // namespace legion

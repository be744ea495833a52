#include "game/ui/popup_offline_earning.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupOfflineEarning::Template() {
    return PopupTemplate<PopupOfflineEarning>("PopupOfflineEarning",
                                              {"OFFLINE EARNING", Color::Hex(0x27ae60)});
}

}  // namespace legion

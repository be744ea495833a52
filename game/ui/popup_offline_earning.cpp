#include "game/ui/popup_offline_earning.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 901;  // OFFLINE EARNING (assets/lang/language.csv)
}  // namespace

Prefab PopupOfflineEarning::Template() {
    return PopupTemplate<PopupOfflineEarning>("PopupOfflineEarning",
                                              {kTxtTitle, Color::Hex(0x27ae60)});
}

}  // namespace legion

#include "game/ui/popup_no_internet.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 905;  // NO INTERNET (assets/lang/language.csv)
}  // namespace

Prefab PopupNoInternet::Template() {
    return PopupTemplate<PopupNoInternet>("PopupNoInternet", {kTxtTitle, Color::Hex(0x6b6b6b)});
}

}  // namespace legion

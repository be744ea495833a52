#include "game/ui/popup_lucky_spin.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 801;  // LUCKY SPIN (assets/lang/language.csv)
}  // namespace

Prefab PopupLuckySpin::Template() {
    return PopupTemplate<PopupLuckySpin>("PopupLuckySpin", {kTxtTitle, Color::Hex(0xe0a100)});
}

}  // namespace legion

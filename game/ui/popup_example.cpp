#include "game/ui/popup_example.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 906;  // EXAMPLE (assets/lang/language.csv)
}  // namespace

Prefab PopupExample::Template() {
    return PopupTemplate<PopupExample>("PopupExample", {kTxtTitle, Color::Hex(0x7a7a7a)});
}

}  // namespace legion

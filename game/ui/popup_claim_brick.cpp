#include "game/ui/popup_claim_brick.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 1002;  // CLAIM BRICKS (assets/lang/language.csv)
}  // namespace

Prefab PopupClaimBrick::Template() {
    return PopupTemplate<PopupClaimBrick>("PopupClaimBrick", {kTxtTitle, Color::Hex(0xb5651d)});
}

}  // namespace legion

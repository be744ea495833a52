#include "game/ui/popup_claim_brick.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupClaimBrick::Template() {
    return PopupTemplate<PopupClaimBrick>("PopupClaimBrick",
                                          {"CLAIM BRICKS", Color::Hex(0xb5651d)});
}

}  // namespace legion

// The look every popup shares until its own screen is built: a dim over the whole screen, a
// rounded panel (the part that scales in and out), a title band and a round close button named
// "Btn_Close" wired to the popup's Close().
//
//     Prefab PopupRateGame::Template() {
//         return PopupTemplate<PopupRateGame>("PopupRateGame", {kTxtTitle, Color::Hex(0xf39c12)},
//             [](PopupRateGame& popup, PopupPanel& panel) { ... widgets on panel.table ... });
//     }
#pragma once

#include <string>
#include <utility>

#include "engine/core/prefab.h"
#include "engine/ui/button.h"
#include "game/ui/popup_base.h"

namespace legion {

struct PopupLook {
    int titleId = -1;                     // the title's text id (assets/lang/language.csv)
    Color accent = Color::Hex(0x2d6cdf);  // the title band
    Vector2 size{860, 1000};              // the panel, reference-screen units
    float band = 170;                     // the title band's height, reference-screen units
};

// The widgets BuildPopupPanel made, for popups that fill them in.
struct PopupPanel {
    GameObject* table = nullptr;
    Text* title = nullptr;
    Button* close = nullptr;
};

// The opening routine of the popups that come up over the main screen's native ad (the daily
// challenge, the boss levels): twice, 0.25 s of game time apart, the popup is brought to the
// front and the native ad moved out of the way. Start it on the popup itself.
Routine BringToFrontOverNativeAds(PopupBase& popup);

// Builds the shared look under the popup's own object and wires the popup's rectTransform,
// tableTransform and tableRectTransform.
PopupPanel BuildPopupPanel(PopupBase& popup, const PopupLook& look);

// The template of popup class P: an object named `name` under the given parent, with P on it
// and the shared look; `fill(popup, panel)` then adds the popup's own widgets to the panel.
template <class P, class Fill>
Prefab PopupTemplate(std::string name, PopupLook look, Fill fill) {
    return Prefab{name, [name, look, fill](Transform* parent) {
                      GameObject* go = GameObject::Create(name, parent);
                      P* popup = go->AddComponent<P>();
                      PopupPanel panel = BuildPopupPanel(*popup, look);
                      fill(*popup, panel);
                      return go;
                  }};
}
template <class P>
Prefab PopupTemplate(std::string name, PopupLook look) {
    return PopupTemplate<P>(std::move(name), std::move(look), [](P&, PopupPanel&) {});
}

}  // namespace legion

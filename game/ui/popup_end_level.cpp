#include "game/ui/popup_end_level.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr Color kWinColour = Color::Hex(0x27ae60);
constexpr Color kLossColour = Color::Hex(0xd64545);
}  // namespace

Prefab PopupEndLevel::Template() {
    return Prefab{"PopupEndLevel", [](Transform* parent) {
                      GameObject* go = GameObject::Create("PopupEndLevel", parent);
                      auto* popup = go->AddComponent<PopupEndLevel>();
                      popup->txt_Title = BuildPopupPanel(*popup, {"VICTORY", kWinColour}).title;
                      return go;
                  }};
}

void PopupEndLevel::Show() {
    if (Text* title = txt_Title.Get()) {
        title->SetText(isVictory ? "VICTORY" : "DEFEAT");
        if (Transform* band = title->transform().parent())
            if (auto* image = band->gameObject().GetComponent<Image>())
                image->color = isVictory ? kWinColour : kLossColour;
    }
    PopupBase::Show();
}

}  // namespace legion

/*
 * Builds a panel with one line of text and a button below it. A press calls PressMe, which flips
 * the text between shown and hidden through the weak reference stored while the panel is built.
 */
#include "game/ui/popup_example.h"

#include "game/ui/popup_panel.h"
#include "game/ui/ui_text.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 906;  // the title (assets/lang/language.csv)
}  // namespace

Prefab PopupExample::Template() {
    return PopupTemplate<PopupExample>(
        "PopupExample", {kTxtTitle, Color::Hex(0x34495e), {800, 800}},
        [](PopupExample& popup, PopupPanel& panel) {
            using namespace widgets;
            Transform* table = &panel.table->transform();
            Text* content =
                Label("obj_txtcontent", table, Place::At({0.5f, 0.5f}, {0, 40}, {700, 200}),
                      UiText("example_content"), 50, Color::Hex(0x5a3d1e), true);
            popup.obj_txtcontent = &content->gameObject();
            Button* press =
                ButtonWithLabel("Btn_PressMe", table, Place::At({0.5f, 0}, {0, 130}, {420, 130}),
                                Color::Hex(0x2d6cdf), UiText("example_press"), 56);
            press->onClick.AddListener([&popup] { popup.PressMe(); });
        });
}

void PopupExample::PressMe() {
    // The visible state lives in the object itself, so the popup keeps no flag of its own; once
    // the text object is gone, a press does nothing.
    if (GameObject* content = obj_txtcontent.Get())
        content->SetActive(!content->activeSelf());
}

}  // namespace legion

/*
 * Builds the frame that popups share and hands its main widgets back for the caller to fill in.
 * BuildPopupPanel() lays a dim over the popup's object, then a fitted area, and inside that the
 * panel with its title band and close button, storing the panel's handles on the popup on the way.
 * BringToFrontOverNativeAds() is a separate routine that keeps a popup in front just after it
 * opens.
 */
#include "game/ui/popup_panel.h"

#include "game/localization/localize_object.h"
#include "game/ui/ad_clearance.h"
#include "game/ui/form_main.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {
constexpr float kCloseSize = 120;  // the close button's diameter
constexpr float kCorner = 48;
}  // namespace

// The popup is held by plain reference across both waits, so it has to outlive the routine;
// running the routine on the popup itself ties the two together.
Routine BringToFrontOverNativeAds(PopupBase& popup) {
    constexpr float kFrontDelay = 0.25f;
    for (int k = 0; k < 2; ++k) {
        co_await WaitForSeconds(kFrontDelay);
        popup.transform().SetAsLastSibling();
        if (FormMain* form = FormMain::TryGet())
            form->HideNativeAds();
    }
}

PopupPanel BuildPopupPanel(PopupBase& popup, const PopupLook& look) {
    using namespace widgets;
    GameObject& root = popup.gameObject();
    auto* rect = root.AddComponent<RectTransform>();
    rect->Stretch();
    popup.rectTransform = rect;

    // The dim takes every touch that misses the panel, so nothing under the popup is pressed.
    Box("Dim", &root.transform(), Place::Fill(), Color::Black().WithAlpha(0.6f));

    // The panel keeps clear of the medium rectangle many popups show under themselves, and of
    // a phone's notch and home indicator.
    GameObject* fit = Panel("Fit", &root.transform(), Place::Fill());
    fit->GetComponent<RectTransform>()->fitSafeArea = true;
    auto* clearance = root.AddComponent<AdClearance>();
    clearance->fit = fit->GetComponent<RectTransform>();

    PopupPanel panel;
    Image* table = Box("Table", &fit->transform(), Place::At({0.5f, 0.5f}, {0, 0}, look.size),
                       Color::Hex(0xfff6e5), kCorner);
    table->outlineWidth = 8;
    table->outlineColor = Color::Hex(0x5a3d1e);
    panel.table = &table->gameObject();
    popup.tableTransform = panel.table;
    popup.tableRectTransform = panel.table->GetComponent<RectTransform>();
    // Set only now because the clearance component is added before the panel it has to know
    // exists.
    clearance->table = popup.tableRectTransform;

    // With the default band of 170 the centre lies 109 below the panel's top, which leaves a 24
    // unit margin above; the width leaves 32 on each side.
    Image* band =
        Box("TitleBand", &table->transform(),
            Place::At({0.5f, 1}, {0, -look.band * 0.5f - 24}, {look.size.x - 64, look.band}),
            look.accent, look.band * 0.4f);
    panel.title =
        Label("txt_Title", &band->transform(), Place::Fill(), "", 68, Color::White(), true);
    LocalizeObject::Localize(panel.title, look.titleId, {}, true);
    panel.title->outlineWidth = 4;
    panel.title->outlineColor = Color::Black().WithAlpha(0.5f);

    panel.close = ButtonWithLabel("Btn_Close", &table->transform(),
                                  Place::At({1, 1}, {-20, -20}, {kCloseSize, kCloseSize}),
                                  Color::Hex(0xe04848), "", 64);
    if (auto* face = panel.close->GetComponent<Image>()) {
        // Half the side as the corner radius turns the square face into a circle.
        face->cornerRadius = kCloseSize * 0.5f;
        face->outlineWidth = 6;
        face->outlineColor = Color::White();
    }
    IconImage("Icon", &panel.close->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {76, 76}),
              Icon::Close);
    // Called through the base pointer, so a popup that overrides Close() gets its own version run.
    PopupBase* owner = &popup;
    panel.close->onClick.AddListener([owner] { owner->Close(); });
    return panel;
}

}  // namespace legion

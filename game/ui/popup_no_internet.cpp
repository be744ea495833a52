/*
 * Builds the offline notice and lets its OK button dismiss it once the network is reachable. The
 * template hides the shared close button, which leaves Btn_OK() as the panel's way out. A press
 * while offline returns early; one while online gives the gold counter back its usual sorting and
 * then calls Close().
 */
#include "game/ui/popup_no_internet.h"

#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "game/ui/gold.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/ui_text.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

constexpr int kTxtTitle = 905;  // the title (assets/lang/language.csv)
using namespace widgets;
constexpr Color kInk = Color::Hex(0x5a3d1e);
}  // namespace

Prefab PopupNoInternet::Template() {
    return PopupTemplate<PopupNoInternet>(
        "PopupNoInternet", {kTxtTitle, Color::Hex(0xc0392b), {860, 900}},
        [](PopupNoInternet& popup, PopupPanel& panel) {
            Transform* table = &panel.table->transform();
            // A signal sign with a stroke through it.
            Image* sign = Box("Signal", table, Place::At({0.5f, 0.5f}, {0, 90}, {220, 220}),
                              Color::Hex(0xf3e2c3), 110);
            sign->outlineWidth = 8;
            sign->outlineColor = Color::Hex(0xc0392b);
            // Centres at 50, 70 and 90 with heights of 40, 80 and 120 put the foot of each bar at
            // 30, so the bars grow upwards from one line.
            for (int k = 0; k < 3; ++k)
                Box("Bar", &sign->transform(),
                    Place::At({0.5f, 0}, {-50.0f + 50.0f * k, 50.0f + 20.0f * k},
                              {34, 40.0f + 40.0f * k}),
                    kInk, 8);
            Image* stroke =
                Box("Stroke", &sign->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {250, 18}),
                    Color::Hex(0xc0392b), 9);
            stroke->transform().SetLocalEulerAngles({0, 0, 45});
            Label("txt_Body", table, Place::At({0.5f, 0.5f}, {0, -130}, {760, 140}),
                  UiText("no_internet_body"), 44, kInk, true);
            Button* ok = IconButton("Btn_OK", table, Place::At({0.5f, 0}, {0, 120}, {380, 130}),
                                    Color::Hex(0x3cb44b), Icon::Tick, UiText("ok"), 60);
            ok->onClick.AddListener([&popup] { popup.Btn_OK(); });
            // Offline, there is no way round the notice.
            panel.close->gameObject().SetActive(false);
        });
}

void PopupNoInternet::Btn_OK() {
    // Reachability is read afresh at each press, so a refused press can simply be repeated.
    if (!Application::IsNetworkReachable())
        return;
    // A missing link in this chain only skips the sorting reset; Close() below runs either way.
    if (SceneController* sc = SceneController::TryGet())
        if (Gold* gold = sc->gold.Get())
            if (Canvas* canvas = gold->canvas.Get())
                canvas->overrideSorting = false;
    Close();
}

}  // namespace legion

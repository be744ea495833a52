// The defense match's interface. Its words come from the language table (group "defense
// challenge"); the symbols and numbers are its own.
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "game/core/palette.h"
#include "game/defense/wave_banner.h"
#include "game/localization/localize_object.h"
#include "game/scenes/defense_scene.h"
#include "game/ui/icon_set.h"
#include "game/ui/scene_controller.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

using namespace widgets;

namespace text {
// Text ids (assets/lang/language.csv).
constexpr int kWave = 1201;     // Stage {0} - Wave {1}
constexpr int kWarning = 1202;  // MINIBOSS INCOMING!
constexpr int kDanger = 1203;   // BOSS APPROACHING!
constexpr int kWall = 1204;     // WALL
constexpr int kLevel = 1205;    // Lv
constexpr int kQuit = 1206;     // Quit
// Symbols, the same in every language.
constexpr const char* kSpeed = "x1";
}  // namespace text

constexpr Color kPanel = Color::Hex(0x000000, 0.55f);
constexpr Color kWallFill = Color::Hex(0x2ecc71);

// Hands back the same text it was given, so it can wrap a Label call and the result can go
// straight into a field of the hud.
Text* Outlined(Text* t, float width = 4) {
    t->outlineWidth = width;
    t->outlineColor = Color::Hex(0x1e1e1e);
    return t;
}

// Builds the banner complete and leaves it switched off, so the caller gets a hidden object and
// only has to turn it on. The label is a text id, not a string. With touches off on the box, the
// banner does not catch presses while it is up.
GameObject* Banner(const char* name, Transform* parent, float y, int label, Color back) {
    Image* box = Box(name, parent, Place::At({0.5f, 0.5f}, {0, y}, {860, 130}), back, 30);
    box->outlineWidth = 6;
    box->outlineColor = palette::Shade(back, 0.6f);
    box->raycastTarget = false;
    Outlined(Label("Text", &box->transform(), Place::Fill(), label, 64, Color::White(), true), 5);
    box->gameObject().SetActive(false);
    return &box->gameObject();
}

// `label`: a text id, or a symbol's own text.
template <class Label>
Button* RoundButton(const char* name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                    Color color, Label label, float fontSize) {
    // The template parameter hides the Label function of widgets inside this body, so a text made
    // here has to go through another helper, as it does now. An int picks a text id; a string
    // literal arrives as const char* and is shown as it stands.
    Button* b = ButtonWithLabel(name, parent, Place::At(anchor, at, size), color, label, fontSize);
    // Half the height as corner radius gives round ends: 96 high gives 48, and the 110 by 110
    // button becomes a circle.
    if (auto* face = b->GetComponent<Image>()) {
        face->cornerRadius = size.y * 0.5f;
        face->outlineWidth = 5;
        face->outlineColor = palette::Shade(color, 0.6f);
    }
    return b;
}

}  // namespace

// The hud returned holds handles only; the objects themselves hang under the form. Texts, bars and
// banners get starting values here, and whoever receives the hud has to fill in the real ones.
DefenseHud BuildDefenseHud(Transform* form) {
    DefenseHud hud;

    // Offsets run from the anchor to the button's centre. Here 110 less half the width of 170
    // leaves 25 units to the left edge of the form.
    hud.btn_quit = RoundButton("Btn_QuitChallenge", form, {0, 1}, {110, -220}, {170, 96},
                               Color::Hex(0xc0392b), text::kQuit, 40);
    hud.btn_setting = RoundButton("Btn_SettingChallenge", form, {1, 1}, {-90, -220}, {110, 110},
                                  Color::Hex(0x34495e), "", 48);
    // The picture is a child of the button, so it moves and hides with it; 70 in a face of 110
    // leaves 20 units on each side.
    IconImage("Icon", &hud.btn_setting->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {70, 70}),
              Icon::Settings);

    // The experience level and its bar, under the counters.
    Image* exp = Box("ExpPanel", form, Place::At({0.5f, 1}, {0, -220}, {520, 80}), kPanel, 40);
    exp->raycastTarget = false;
    // This "1" is a string and is shown as written; the number 1 would be taken for a text id.
    hud.txt_level =
        Outlined(Label("txt_level", &exp->transform(), Place::At({0, 0.5f}, {70, 0}, {110, 70}),
                       "1", 44, Color::Hex(0xffe066), true));
    Label("LevelTag", &exp->transform(), Place::At({0, 0.5f}, {30, 30}, {64, 36}), text::kLevel, 28,
          Color::Hex(0xffe066), true);
    // The panel is 520 wide, so this track covers 130 to 490 from its left edge and starts 5 units
    // after the level number, which ends at 125. Widening either one means moving the other.
    Image* track = Box("ExpTrack", &exp->transform(), Place::At({0.5f, 0.5f}, {50, 0}, {360, 28}),
                       Color::Hex(0x2d3436), 14);
    hud.img_levelProcess =
        Box("img_levelProcess", &track->transform(), Place::Fill(), Color::Hex(0x74b9ff), 14);
    hud.img_levelProcess->filled = true;
    // The bar starts empty. Progress is shown through fillAmount, and the image itself keeps
    // filling the track.
    hud.img_levelProcess->fillAmount = 0;

    // The wave banner and the miniboss and boss banners.
    Image* wave = Box("WaveBanner", form, Place::At({0.5f, 0.5f}, {0, 560}, {900, 170}),
                      Color::Hex(0x1e3799, 0.85f), 40);
    wave->outlineWidth = 6;
    wave->outlineColor = Color::Hex(0xf6b93b);
    wave->raycastTarget = false;
    hud.txt_waveInfo = Outlined(
        Label("txt_waveInfo", &wave->transform(), Place::Fill(), "", 72, Color::White(), true), 6);
    // The two arguments fill {0} and {1} of the text, so the banner holds stage 1, wave 1 until it
    // is given others.
    LocalizeObject::Localize(hud.txt_waveInfo, text::kWave, {"1", "1"});
    hud.waveBanner = wave->gameObject().AddComponent<WaveBanner>();
    hud.waveBanner->group = wave->gameObject().AddComponent<CanvasGroup>();
    wave->gameObject().SetActive(false);
    // Both banners stand at the same height, so only one can be read at a time. At 380 with a
    // height of 130 they end at 445, below the wave banner, which starts at 475.
    hud.obj_warning = Banner("obj_warning", form, 380, text::kWarning, Color::Hex(0xe67e22, 0.9f));
    hud.obj_danger = Banner("obj_danger", form, 380, text::kDanger, Color::Hex(0xc0392b, 0.92f));

    // The wall's health on the wall's own face, clear of the banner along the bottom edge.
    Image* wall = Box("WallPanel", form, Place::At({0.5f, 0}, {0, 690}, {820, 92}), kPanel, 30);
    wall->raycastTarget = false;
    Outlined(Label("WallTag", &wall->transform(), Place::At({0, 0.5f}, {87, 0}, {160, 70}),
                   text::kWall, 32, Color::Hex(0xdfe6e9), true));
    // The track covers 175 to 785 of the panel's 820 units, 8 clear of the wall tag, which ends at
    // 167.
    Image* wallTrack = Box("WallTrack", &wall->transform(),
                           Place::At({0.5f, 0.5f}, {70, 0}, {610, 56}), Color::Hex(0x2d3436), 20);
    wallTrack->outlineWidth = 4;
    wallTrack->outlineColor = Color::Hex(0x111111);
    hud.img_wallHealth =
        Box("img_wallHealth", &wallTrack->transform(), Place::Fill(), kWallFill, 20);
    hud.img_wallHealth->filled = true;
    hud.txt_wallHealth = Outlined(Label("txt_wallHealth", &wallTrack->transform(), Place::Fill(),
                                        "0/0", 40, Color::White(), true));

    hud.btn_speed = RoundButton("Btn_SpeedGame", form, {1, 1}, {-95, -360}, {130, 100},
                                Color::Hex(0x2e86c1), text::kSpeed, 50);
    hud.img_btnSpeedGame = hud.btn_speed->GetComponent<Image>();
    // RoundButton returns only the button, so its label is looked up among the children. A second
    // Text added under this button could be found instead.
    hud.txt_speedGame = hud.btn_speed->gameObject().GetComponentInChildren<Text>();
    return hud;
}

}  // namespace legion

/*
 * Builds the splash and loading screens of the first scene out of plain boxes, icons and labels.
 * BuildLoadingScreen puts together LoadingBackdrop, LoadingBar and LoadingBarCurve and hands the
 * bar and its curve to a FormLoading, which it returns. BuildSplashScreen stands apart: it makes a
 * hidden screen and leaves it with the game manager. Pieces are anchored to fractions of their
 * parent and offset in canvas units, so related pieces that share an anchor stay together when the
 * window changes shape.
 */
#include "game/scenes/loading_screens.h"

#include "game/core/game_manager.h"
#include "game/core/palette.h"
#include "game/ui/form_loading.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

using namespace widgets;
using palette::Shade;

// Text ids of the first scene (assets/lang/language.csv).
constexpr int kTxtLoading = 4;      // Loading...
constexpr int kTxtTitle = 101;      // LEGION
constexpr int kTxtSubtitle = 102;   // GROW YOUR ARMY!
constexpr int kTxtTip = 103;        // Tip: drag two equal soldiers together ...
constexpr int kTxtStudio = 104;     // Legion
constexpr int kTxtStudioTag = 105;  // G A M E S

constexpr Color kSkin = Color::Hex(0xf1c27d);
constexpr Color kSteel = Color::Hex(0xc9d1d9);

// Returns the text it was given, so that a Label call can be wrapped in place.
Text* Outlined(Text* t, float width, Color outline) {
    t->outlineWidth = width;
    t->outlineColor = outline;
    return t;
}

// Takes a decorative image out of pointer hits, so it cannot catch a tap meant for something else,
// and returns it for further styling.
Image* Flat(Image* img) {
    img->raycastTarget = false;
    return img;
}

// One little soldier of the loading screen's row, `scale` 1 about 150 units tall, feet at the
// bottom of its rectangle.
void LittleSoldier(Transform* parent, float x, float scale, Color tunic, bool crown) {
    GameObject* root =
        Panel("Soldier", parent, Place::At({0.5f, 0}, {x, 0}, {120 * scale, 160 * scale}));
    Transform* t = &root->transform();
    // Scales offsets and sizes together so the figure keeps its proportions: at scale 0.5 the 62
    // by 56 body becomes 31 by 28. Corner radii and outline widths do not pass through here, so
    // each call multiplies them by `scale` itself.
    auto at = [scale](float px, float py, float w, float h) {
        return Place::At({0.5f, 0}, {px * scale, py * scale}, {w * scale, h * scale});
    };
    const Color dark = Shade(tunic, 0.55f);
    // Parts are added from back to front. The belt, helmet and eyes overlap parts added before
    // them, so changing the order can hide them.
    for (float leg : {-14.0f, 14.0f})
        Flat(Box("Leg", t, at(leg, 16, 20, 34), Shade(tunic, 0.45f), 8 * scale));
    Image* body = Flat(Box("Body", t, at(0, 56, 62, 56), tunic, 18 * scale));
    body->outlineWidth = 4 * scale;
    body->outlineColor = dark;
    Flat(Box("Belt", t, at(0, 44, 62, 10), Shade(tunic, 0.4f)));
    Flat(Box("Sword", t, at(44, 72, 10, 70), kSteel, 4 * scale));
    Flat(Box("Hilt", t, at(44, 44, 28, 8), palette::kCoin, 3 * scale));
    // A radius of 26 is half the 52-unit side, which makes the head a circle.
    Image* head = Flat(Box("Head", t, at(0, 108, 52, 52), kSkin, 26 * scale));
    head->outlineWidth = 3 * scale;
    head->outlineColor = Shade(kSkin, 0.6f);
    Flat(Box("Helmet", t, at(0, 128, 58, 20), crown ? palette::kCoin : kSteel, 9 * scale));
    for (float eye : {-9.0f, 9.0f})
        Flat(Box("Eye", t, at(eye, 106, 7, 9), palette::kPanelDark, 3 * scale));
}

}  // namespace

// Each key is time, value, slope in and slope out. The bar reaches 0.36 at 40% of the time, creeps
// to 0.46 at 85%, then covers the remaining 0.54 in the last 15%. The curve starts at 0 and ends
// at 1, so the bar ends full.
AnimationCurve LoadingBarCurve() {
    return AnimationCurve{
        {0, 0, 0, 1.8f}, {0.4f, 0.36f, 0.35f, 0.35f}, {0.85f, 0.46f, 0.35f, 2.5f}, {1, 1, 4.5f, 0}};
}

void BuildSplashScreen(GameManager& gm, Transform* layer) {
    const Color deep = Shade(palette::kSplash, 0.55f);
    Image* splash = Box("SplashScreen", layer, Place::Fill(), palette::kSplash);
    Transform* t = &splash->transform();
    Flat(Box("Glow", t, Place::At({0.5f, 0.52f}, {0, 0}, {860, 860}),
             Color::White().WithAlpha(0.14f), 430));
    Image* card = Flat(Box("Shield", t, Place::At({0.5f, 0.53f}, {0, 40}, {300, 340}),
                           Shade(palette::kSplash, 1.25f), 110));
    card->outlineWidth = 14;
    card->outlineColor = Color::White();
    // Two crossed swords with pointed blades: the army's emblem.
    IconImage("Swords", &card->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {260, 260}),
              Icon::Fight);
    // The studio name and the tagline share the anchor height 0.41, with the tagline 110 units
    // lower, so their spacing is the same on any screen height.
    Outlined(Label("Studio", t, Place::At({0.5f, 0.41f}, {0, 0}, {900, 180}), kTxtStudio, 140,
                   Color::White(), true),
             8, deep);
    Label("Tagline", t, Place::At({0.5f, 0.41f}, {0, -110}, {900, 70}), kTxtStudioTag, 48,
          Color::White().WithAlpha(0.9f), true);
    // Starts hidden; the pointer stored in the game manager is the handle for showing it later.
    splash->gameObject().SetActive(false);
    gm.obj_SplashScreen = &splash->gameObject();
}

Image* LoadingBackdrop(const char* name, Transform* parent) {
    const Color back = palette::kLoadingBack;
    Image* cover = Box(name, parent, Place::Fill(), back);
    Transform* t = &cover->transform();
    // Two circles with the same centre make a stepped glow: the outer ring has 7% white, and
    // inside the smaller circle the two layers add up to about 13.5% (1 - 0.93 * 0.93).
    Flat(Box("Glow", t, Place::At({0.5f, 0.64f}, {0, 0}, {1000, 1000}),
             Color::White().WithAlpha(0.07f), 500));
    Flat(Box("Glow2", t, Place::At({0.5f, 0.64f}, {0, 0}, {680, 680}),
             Color::White().WithAlpha(0.07f), 340));
    // Rolling hills behind the soldiers, from edge to edge of any window: each spans the
    // screen's width and more, so that its rounded ends stay outside it.
    Flat(Box("HillBack", t, {{0, 0}, {0.6f, 0}, {-100, 560}, {400, 560}}, Shade(back, 1.18f), 280));
    // The two back hills cover the width between them: the first runs from 300 units left of the
    // screen to 100 past 60% of the width, this one from 100 before 40% to 300 beyond the right
    // edge. Both overhangs exceed the corner radii of 280 and 260.
    Flat(Box("HillBack2", t, {{0.4f, 0}, {1, 0}, {100, 520}, {400, 520}}, Shade(back, 1.12f), 260));
    // The extra 640 units of width put 320 beyond each side, more than the radius of 300.
    Flat(Box("HillFront", t, {{0, 0}, {1, 0}, {0, 200}, {640, 720}}, Shade(back, 0.82f), 300));

    Outlined(Label("Title", t, Place::At({0.5f, 0.68f}, {0, 0}, {1000, 240}), kTxtTitle, 190,
                   Color::White(), true),
             10, Shade(back, 0.4f));
    Outlined(Label("Subtitle", t, Place::At({0.5f, 0.68f}, {0, -150}, {1000, 90}), kTxtSubtitle, 62,
                   palette::kCoin, true),
             5, Shade(back, 0.35f));

    GameObject* row = Panel("Soldiers", t, Place::At({0.5f, 0.38f}, {0, 0}, {1000, 300}));
    const Color tunics[] = {palette::kButtonRed,  palette::kButtonOrange, palette::kButtonGreen,
                            palette::kButtonBlue, palette::kButtonGreen,  palette::kButtonOrange,
                            palette::kButtonRed};
    const float xs[] = {-390, -260, -130, 0, 130, 260, 390};
    for (int i = 0; i < 7; ++i) {
        // Steps from the middle soldier, 3 2 1 0 1 2 3, shrink the row outwards: scale 1.3 in the
        // middle, then 1.18, 1.06 and 0.94 at the ends. Only the middle one gets the crown. The
        // count of 7 must match both arrays above.
        float distance = static_cast<float>(i < 3 ? 3 - i : i - 3);
        LittleSoldier(&row->transform(), xs[i], 1.3f - 0.12f * distance, tunics[i], i == 3);
    }
    return cover;
}

Slider* LoadingBar(const char* name, Transform* backdrop) {
    Slider* bar =
        Bar(name, backdrop, Place::At({0.5f, kLoadingBarAnchorY}, {0, 0}, kLoadingBarSize),
            palette::kLoadingTrack, palette::kLoadingFill);
    // The outline is skipped if the bar's own object carries no Image.
    if (auto* track = bar->gameObject().GetComponent<Image>()) {
        track->outlineWidth = 6;
        track->outlineColor = Shade(palette::kLoadingTrack, 0.6f);
    }
    // Uses the bar's anchor height plus 80 units, so the caption moves with the bar when
    // kLoadingBarAnchorY changes.
    Outlined(Label("Loading", backdrop, Place::At({0.5f, kLoadingBarAnchorY}, {0, 80}, {600, 70}),
                   kTxtLoading, 48, Color::White(), true),
             4, Shade(palette::kLoadingBack, 0.4f));
    return bar;
}

FormLoading* BuildLoadingScreen(Transform* formCanvas) {
    Image* backdrop = LoadingBackdrop("Background", formCanvas);
    // The backdrop fills the window; the bar and the tip keep inside the safe area, the tip above
    // the banner's band (150 units), where the banner comes up as the loading ends.
    GameObject* loading = Panel("FormLoading", &backdrop->transform(), Place::Fill());
    loading->GetComponent<RectTransform>()->fitSafeArea = true;
    auto* form = loading->AddComponent<FormLoading>();
    // The parent is the safe-area panel and not the backdrop itself, which keeps the bar and its
    // caption clear of screen cutouts.
    form->sliderLoading = LoadingBar("sliderLoading", &loading->transform());
    form->loadingEase = LoadingBarCurve();
    Label("Tip", &loading->transform(), Place::At({0.5f, 0.11f}, {0, 0}, {940, 140}), kTxtTip, 38,
          Color::White().WithAlpha(0.85f));
    return form;
}

}  // namespace legion

/*
 * Draws ads inside the game's own canvas, with made-up creatives picked by a hash of the ad unit.
 * Once a frame LateUpdate reads the state of the mediation and the ad network and mirrors it into
 * one full-screen panel and a fixed set of small ad slots, remembering what is shown so that texts
 * change only when needed. Taps go the other way: the buttons call CloseAd and ClickAd, which pass
 * them to the service showing the ad, and the next LateUpdate picks up the result.
 * BuildSdkAdScreen must run first, since it creates the widgets and sets the pointer that TryGet
 * returns.
 */
#include "game/ui/sdk_ad_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "game/core/dont_destroy_object.h"
#include "game/core/palette.h"
#include "game/services/game_environment.h"
#include "game/services/max_manager.h"
#include "game/ui/widgets.h"
#include "sdk/ad_network_sdk.h"
#include "sdk/mediation_sdk.h"
#include "sdk/sdk_config.h"

namespace legion {

namespace {

using namespace widgets;

// The texts of this screen, in one place.
constexpr const char* kAdTag = "Ad";
constexpr const char* kRewardedTag = "Rewarded ad";
constexpr const char* kClose = "X";
// The {} takes the whole seconds left. These patterns go through fmt::runtime, so a placeholder
// that doesn't match its argument fails when the text is made, not when the code is compiled.
constexpr const char* kRewardIn = "Reward in {} s";
constexpr const char* kRewardEarned = "Reward earned";
constexpr const char* kClosesIn = "{} s";
constexpr const char* kSmallAdText = "Ad · {}";

constexpr Color kBackdrop = Color::Hex(0x101820);
constexpr Color kCard = Color::Hex(0x2f7dd1);
constexpr Color kBannerFace = Color::Hex(0x20262e);
constexpr Color kMrecFace = Color::Hex(0x2a3a4c);

struct HouseAd {
    const char* headline;
    const char* body;
    Color color;
    const char* icon;  // the app's icon: one glyph on a white tile
};

// The stand-in creatives, picked by the ad unit so that one ad keeps its look.
const HouseAd& CreativeFor(const std::string& unit) {
    static const HouseAd ads[] = {
        {"Puzzle Garden", "Relaxing puzzles, a new garden every day.", Color::Hex(0x3aa856),
         "\u273f"},
        {"Tiny Chef", "Cook, serve and grow your own street kitchen.", Color::Hex(0xe0803a),
         "\u2668"},
        {"Rally Kings", "Drift through a hundred tracks with your friends.", Color::Hex(0x2f7dd1),
         "\u2691"},
    };
    // A base-31 hash whose unsigned overflow simply wraps. "a" gives 97, and 97 % 3 = 1 picks the
    // second entry; "ab" gives 97 * 31 + 98 = 3105, and 3105 % 3 = 0 picks the first. The cast
    // keeps bytes above 127 positive where char is signed. Adding or reordering entries changes
    // which ad a unit gets.
    std::size_t h = 0;
    for (char c : unit)
        h = h * 31 + static_cast<unsigned char>(c);
    return ads[h % std::size(ads)];
}

Weak<SdkAdScreen> gScreen;  // the one screen, in the persistent scene

// The ad views give sizes and offsets in dp; multiplying by this turns them into the canvas's
// reference units.
constexpr float kUnits = MaxManager::kReferenceUnitsPerDp;

// Anchor and pivot are set to the same point in each case, so the ad's own edge or centre sits on
// the matching edge or centre of the parent, whatever the ad's size.
void PlaceSmallAd(RectTransform& rect, const SmallAdView& view) {
    rect.sizeDelta = {view.widthDp * kUnits, view.heightDp * kUnits};
    switch (view.position) {
        case AdViewPosition::TopCenter:
            rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
            rect.anchoredPosition = {0, 0};
            break;
        case AdViewPosition::Centered:
            rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
            rect.anchoredPosition = {0, 0};
            break;
        case AdViewPosition::BottomCenter:
            rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0};
            rect.anchoredPosition = {0, 0};
            break;
        case AdViewPosition::Custom:
            // An offset from the safe area's top-left corner, y down.
            rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
            // y is negated because the canvas's y grows upwards: yDp = 20 puts the ad's top 20 *
            // kUnits below the parent's top edge.
            rect.anchoredPosition = {view.xDp * kUnits, -view.yDp * kUnits};
            break;
    }
}

}  // namespace

void SdkAdScreen::LateUpdate() {
    GameEnvironment* env = GameEnvironment::TryCurrent();
    if (!env)
        return;
    // The mediation comes first: the ad network's ad is looked at only when the mediation shows
    // none. A null view is passed on too, as that is what hides the panel.
    const FullScreenAdView* view = env->mediation().ShowingAd();
    if (!view)
        view = env->adNetwork().ShowingAd();
    ShowFullScreen(view);
    ShowSmallAds();
}

void SdkAdScreen::ShowFullScreen(const FullScreenAdView* view) {
    GameObject* panel = fullScreen.Get();
    if (!panel)
        return;
    if (!view) {
        if (shownFull_)
            panel->SetActive(false);
        shownFull_ = false;
        return;
    }
    // The texts and colours are filled in once per ad, when the panel opens or the unit changes;
    // later frames touch only the countdown and the close button.
    if (!shownFull_ || shownUnit_ != view->adUnit) {
        panel->SetActive(true);
        shownFull_ = true;
        shownUnit_ = view->adUnit;
        // No real countdown gives -1, so the check below writes the countdown for the new ad even
        // if the previous one stopped at the same second.
        shownSeconds_ = -1;
        // The placement is part of the hash here, so one unit can look different in two
        // placements; small ads hash the unit alone.
        const HouseAd& ad = CreativeFor(view->adUnit + view->placement);
        if (Text* t = txt_Format.Get())
            t->SetText(view->format == AdFormat::Rewarded ? kRewardedTag : kAdTag);
        if (Text* t = txt_Headline.Get())
            t->SetText(ad.headline);
        if (Text* t = txt_Body.Get())
            t->SetText(ad.body);
        if (Text* t = txt_Network.Get())
            t->SetText(view->networkName);
        if (Image* img = img_Creative.Get())
            img->color = ad.color;
        if (Text* t = txt_Icon.Get()) {
            t->SetText(ad.icon);
            t->color = ad.color;
        }
    }
    // The text changes once a second, not every frame.
    const int seconds = static_cast<int>(std::ceil(view->secondsLeft));
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        if (Text* t = txt_Countdown.Get()) {
            if (view->format == AdFormat::Rewarded)
                t->SetText(view->playedThrough ? std::string(kRewardEarned)
                                               : fmt::format(fmt::runtime(kRewardIn), seconds));
            else
                t->SetText(seconds > 0 ? fmt::format(fmt::runtime(kClosesIn), seconds)
                                       : std::string());
        }
    }
    // Checked every frame, because closing can become available while the same ad is still up.
    if (GameObject* close = btn_Close.Get(); close && close->activeSelf() != view->closeAvailable)
        close->SetActive(view->closeAvailable);
}

// Deals the visible ads out to the slots in order, starting from slot 0 each frame, so an ad may
// move to another slot when one before it disappears. It needs the environment that LateUpdate has
// already checked.
void SdkAdScreen::ShowSmallAds() {
    GameEnvironment* env = GameEnvironment::TryCurrent();
    std::size_t used = 0;
    auto draw = [&](const std::vector<SmallAdView>& views, const std::string& network) {
        for (const SmallAdView& view : views) {
            // Hidden ads take no slot, and ads beyond the last slot are not drawn.
            if (!view.visible() || used >= smallAds.size())
                continue;
            SmallAdSlot& slot = smallAds[used++];
            RectTransform* rect = slot.rect.Get();
            if (!rect)
                continue;
            if (!rect->gameObject().activeSelf())
                rect->gameObject().SetActive(true);
            // Position and size are applied each frame, ahead of the early exit below, so an ad
            // that moves is followed even though its text stays.
            PlaceSmallAd(*rect, view);
            if (Image* face = slot.face.Get())
                face->color = view.format == AdFormat::Mrec ? kMrecFace : kBannerFace;
            // The text is made when the slot starts showing another ad, not every frame.
            if (slot.unit == view.adUnit && slot.format == view.format)
                continue;
            slot.unit = view.adUnit;
            slot.format = view.format;
            if (Text* label = slot.label.Get()) {
                const HouseAd& ad = CreativeFor(view.adUnit);
                const std::string tag = fmt::format(fmt::runtime(kSmallAdText), network);
                const bool mrec = view.format == AdFormat::Mrec;
                label->SetText(mrec ? std::string(ad.headline) + "\n" + ad.body + "\n\n" + tag
                                    : std::string(ad.headline) + " — " + tag);
                label->fontSize = mrec ? 54 : 42;
            }
        }
    };
    // Both calls share `used`: the network's ads continue in the slots after the mediation's.
    draw(env->mediation().SmallAds(), env->sdkConfig().networkName);
    draw(env->adNetwork().SmallAds(), env->sdkConfig().networkName);
    for (std::size_t i = used; i < smallAds.size(); ++i) {
        // Clearing the unit makes the text be written again when the slot is next used, and
        // LowerAdsTop skips slots with an empty unit.
        smallAds[i].unit.clear();
        if (RectTransform* rect = smallAds[i].rect.Get(); rect && rect->gameObject().activeSelf())
            rect->gameObject().SetActive(false);
    }
}

SdkAdScreen* SdkAdScreen::TryGet() {
    return gScreen.Get();
}

// Gives the height above which the span from left to right is clear of Mrecs in the lower half of
// `screen`; banners are not counted. `screen`, left and right must be in the same space as
// WorldRect. Without such an ad the result is the bottom edge, screen.y.
float SdkAdScreen::LowerAdsTop(const Rect& screen, float left, float right) const {
    const float middle = screen.y + screen.height * 0.5f;
    float top = screen.y;
    for (const SmallAdSlot& slot : smallAds) {
        const RectTransform* rect = slot.rect.Get();
        if (!rect || slot.unit.empty() || slot.format != AdFormat::Mrec ||
            !rect->gameObject().activeInHierarchy())
            continue;
        const Rect r = rect->WorldRect();
        // The ad's centre decides its half: on a screen from 0 to 1920 the middle is 960, so an
        // Mrec from 100 to 850 has its centre at 475 and raises the result to 850. An ad that only
        // touches left or right does not count.
        if (r.y + r.height * 0.5f < middle && r.x < right && r.XMax() > left)
            top = std::max(top, r.y + r.height);
    }
    return top;
}

void SdkAdScreen::CloseAd() {
    GameEnvironment* env = GameEnvironment::TryCurrent();
    // The ad network is asked to close only when the mediation's CloseAd returns false.
    if (!env->mediation().CloseAd())
        env->adNetwork().CloseAd();
}

void SdkAdScreen::ClickAd() {
    GameEnvironment* env = GameEnvironment::TryCurrent();
    if (env->mediation().ShowingAd())
        env->mediation().ClickAd();
    else
        env->adNetwork().ClickAd();
}

SdkAdScreen* BuildSdkAdScreen() {
    GameObject* layer = CanvasLayer("CanvasSdkAds", SdkAdScreen::kSortingOrder);
    layer->AddComponent<DontDestroyObject>();
    auto* screen = layer->AddComponent<SdkAdScreen>();
    gScreen = screen;
    // Ads are placed in the safe area, as a phone's ad views are: a banner sits above the home
    // indicator, not under it.
    GameObject* safeArea = Panel("SafeArea", &layer->transform(), Place::Fill());
    safeArea->GetComponent<RectTransform>()->fitSafeArea = true;
    Transform* root = &safeArea->transform();

    for (SdkAdScreen::SmallAdSlot& slot : screen->smallAds) {
        // This place is provisional: PlaceSmallAd overwrites anchors, position and size before the
        // slot's first ad is seen.
        Image* face = Box("SmallAd", root, Place::At({0.5f, 0}, {0, 0}, {960, 150}), kBannerFace);
        face->outlineWidth = 3;
        face->outlineColor = Color::Hex(0x5a6472);
        // Taps go through to the game: its screens keep their buttons clear of the ads' places.
        face->raycastTarget = false;
        Text* label =
            Label("Txt_SmallAd", &face->transform(), Place::Fill(), "", 42, Color::Hex(0xe8eef5));
        slot.rect = face->gameObject().GetComponent<RectTransform>();
        slot.face = face;
        slot.label = label;
        face->gameObject().SetActive(false);
    }

    // The backdrop covers the whole window; the ad and its close button keep to the safe area.
    Image* backdrop = Box("FullScreenAd", &layer->transform(), Place::Fill(), kBackdrop);
    // Everything of the full-screen ad is a child of the backdrop, so ShowFullScreen shows or
    // hides it all by switching this one object.
    screen->fullScreen = &backdrop->gameObject();
    GameObject* content = Panel("Content", &backdrop->transform(), Place::Fill());
    content->GetComponent<RectTransform>()->fitSafeArea = true;
    Transform* panel = &content->transform();
    Button* creativeButton = nullptr;
    {
        // The card's colour and the empty texts are placeholders until ShowFullScreen fills them
        // from the chosen creative. The whole card is the button for ClickAd.
        Image* card =
            Box("Img_AdCreative", panel, Place::At({0.5f, 0.5f}, {0, 80}, {900, 1180}), kCard, 48);
        creativeButton = card->gameObject().AddComponent<Button>();
        creativeButton->targetGraphic = card;
        screen->img_Creative = card;
        Transform* c = &card->transform();
        Image* icon =
            Box("Img_AdIcon", c, Place::At({0.5f, 1}, {0, -250}, {300, 300}), Color::White(), 60);
        screen->txt_Icon =
            Label("Txt_AdIcon", &icon->transform(), Place::Fill(), "", 200, kCard, false);
        screen->txt_Headline =
            Label("Txt_AdHeadline", c, Place::At({0.5f, 0.5f}, {0, -40}, {820, 140}), "", 84,
                  Color::White(), true);
        screen->txt_Body = Label("Txt_AdBody", c, Place::At({0.5f, 0.5f}, {0, -200}, {780, 200}),
                                 "", 48, Color::Hex(0xf0f4f8));
        Image* install = Box("Img_AdAction", c, Place::At({0.5f, 0}, {0, 130}, {560, 150}),
                             Color::Hex(0xffc83d), 75);
        Label("Txt_AdAction", &install->transform(), Place::Fill(), "Install", 60,
              Color::Hex(0x3b2a00), true);
    }
    screen->txt_Format = Label("Txt_AdFormat", panel, Place::At({0, 1}, {170, -90}, {260, 80}),
                               kAdTag, 44, Color::Hex(0xffc83d), true);
    screen->txt_Countdown =
        Label("Txt_AdCountdown", panel, Place::At({0.5f, 1}, {0, -90}, {600, 90}), "", 52,
              Color::White());
    screen->txt_Network = Label("Txt_AdNetwork", panel, Place::At({0.5f, 0}, {0, 120}, {900, 70}),
                                "", 38, Color::Hex(0x9fb0c2));
    Button* close =
        ButtonWithLabel("Btn_CloseAd", panel, Place::At({1, 1}, {-110, -110}, {130, 130}),
                        Color::Hex(0x3a4452), kClose, 64);
    screen->btn_Close = &close->gameObject();
    // The listeners hold the screen weakly, so a tap does nothing once the screen is gone.
    Weak<SdkAdScreen> weak = screen;
    close->onClick.AddListener([weak] {
        if (SdkAdScreen* s = weak.Get())
            s->CloseAd();
    });
    creativeButton->onClick.AddListener([weak] {
        if (SdkAdScreen* s = weak.Get())
            s->ClickAd();
    });
    // Both start hidden; ShowFullScreen turns the panel on with the first ad, and the button when
    // that ad can be closed.
    close->gameObject().SetActive(false);
    backdrop->gameObject().SetActive(false);
    return screen;
}

}  // namespace legion

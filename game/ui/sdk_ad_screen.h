// SdkAdScreen: what the ad SDKs put on the screen, drawn above the whole game — the full-screen
// ad on show (a panel with its countdown and, once allowed, its close button "Btn_CloseAd"),
// and every banner and medium rectangle that is shown, where the SDK placed it. It lives in
// the persistent scene and reads the stand-ins every frame; a tap on the close button or on the
// ad goes back to the SDK that showed it, as on a phone.
//
//     BuildSdkAdScreen();   // once, with the application-wide managers
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ad_types.h"

namespace legion {

class GameObject;

class SdkAdScreen : public Component {
  public:
    static constexpr int kSortingOrder = 500;  // above every canvas of the game
    static constexpr std::size_t kSmallAdSlots = 4;

    // The full-screen panel.
    Weak<GameObject> fullScreen;
    Weak<Text> txt_Format, txt_Countdown, txt_Headline, txt_Body, txt_Network, txt_Icon;
    Weak<Image> img_Creative;
    Weak<GameObject> btn_Close;

    // One drawn box per banner or MREC on screen.
    struct SmallAdSlot {
        Weak<RectTransform> rect;
        Weak<Image> face;
        Weak<Text> label;
        std::string unit;  // the ad it shows, empty while unused
        AdFormat format = AdFormat::Banner;
    };
    std::array<SmallAdSlot, kSmallAdSlots> smallAds;

    void LateUpdate() override;

    // The screen built by BuildSdkAdScreen, or nullptr before it is.
    static SdkAdScreen* TryGet();
    // The top edge (reference-screen y, up from the bottom) of the medium rectangles on show in
    // the lower half of `screen` that reach into the columns from `left` to `right`
    // (reference-screen x; the whole width by default); the screen's bottom edge when there are
    // none. Popups keep above it (the screens' own layouts keep clear of the banner).
    float LowerAdsTop(const Rect& screen, float left = -1e9f, float right = 1e9f) const;

    // The player's taps.
    void CloseAd();
    void ClickAd();

  private:
    void ShowFullScreen(const FullScreenAdView* view);
    void ShowSmallAds();

    int shownSeconds_ = -1;
    bool shownClose_ = false;
    bool shownFull_ = false;
    std::string shownUnit_;
};

// Builds the screen in the persistent scene and returns it.
SdkAdScreen* BuildSdkAdScreen();

}  // namespace legion

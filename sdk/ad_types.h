// The vocabulary shared by the ad stand-ins (mediation and ad network) and the window backend
// that draws their ads: formats, errors, what an ad event carries, and what is on screen.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/color.h"

namespace legion {

enum class AdFormat { Interstitial, Rewarded, Banner, Mrec, AppOpen, Native };

// "interstitial", "rewarded", "banner", "mrec", "app_open", "native".
constexpr const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Mrec:
            return "mrec";
        case AdFormat::AppOpen:
            return "app_open";
        case AdFormat::Native:
            return "native";
    }
    return "unknown";
}

// A failure reported by an SDK: a code of the SDK's own and a readable message.
struct SdkError {
    int code = 0;
    std::string message;
};
using AdError = SdkError;

// Error codes the ad stand-ins report.
namespace ad_error {
inline constexpr int kNoFill = 204;
inline constexpr int kNotInitialized = -1;
inline constexpr int kDisplayFailed = -23;
inline constexpr int kNotReady = -24;
inline constexpr int kAnotherAdShowing = -25;
inline constexpr int kExpired = -26;
inline constexpr int kNoNetwork = -1009;
}  // namespace ad_error

// What every mediation ad event carries; for "revenue paid" it is the paid impression.
struct AdInfo {
    std::string countryCode;       // of the SDK's configuration ("US")
    std::string networkName;       // the network that filled the ad
    std::string adUnitIdentifier;  // the unit it was loaded for
    std::string placement;         // as given to Show, empty for banners and MRECs
    double revenue = 0;            // US dollars paid for this impression
    AdFormat format = AdFormat::Interstitial;
};

struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

// Where a banner or MREC sits: a named spot, or `Custom` with an offset from the safe area's
// top-left corner in density-independent points.
enum class AdViewPosition { TopCenter, Centered, BottomCenter, Custom };

// A full-screen ad on screen, for the window backend to draw as a panel with a countdown and a
// close button.
struct FullScreenAdView {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnit;
    std::string placement;
    std::string networkName;
    double secondsLeft = 0;       // real seconds until the ad has played through; 0 after
    bool closeAvailable = false;  // the close button is shown: a click on it closes the ad
    bool playedThrough = false;   // for rewarded ads: the reward is earned
};

// A banner or MREC as created by the game, for the window backend to draw where it is placed.
struct SmallAdView {
    std::string adUnit;
    AdFormat format = AdFormat::Banner;  // Banner or Mrec
    AdViewPosition position = AdViewPosition::BottomCenter;
    float xDp = 0, yDp = 0;              // the offset when `position` is Custom
    float widthDp = 320, heightDp = 50;  // 320 × 50 banner, 300 × 250 MREC
    Color background = Color::Black();
    bool shown = false;   // the game asked for it to be on screen
    bool loaded = false;  // a creative has been received
    bool visible() const { return shown && loaded; }
};

// The assets of a native ad; an empty text means the ad did not send that asset.
struct NativeAdContent {
    std::string headline;
    std::string body;
    std::string callToAction;
    std::string advertiser;
    bool hasIcon = true;
    bool hasAdChoicesLogo = true;
};

}  // namespace legion

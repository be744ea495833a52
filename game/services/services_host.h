// ServicesHost and AdsCover: what the ad, analytics and consent services need from the game
// above them, offered here so that the services never include a higher layer.
//
//     class GameManager : public Singleton<GameManager>, public ServicesHost { ... };
//     class SceneController : ..., public AdsCover { ... };
//     if (ServicesHost* host = ServicesHost::Current() && host->AdFlags().isRemoveAllAds) ...
//     AdsCover::Present(onComplete, true);   // the scene's cover, or at once without one
//
// The game manager registers itself as the host when it wakes, each scene's controller as the
// cover when it is built; an implementation that goes away takes its registration with it.
#pragma once

#include <functional>

namespace legion {

// The ad-suppression switches of the game and data managers.
struct AdSuppression {
    bool isCheat = false;    // developer mode: no ads, rewards at once
    bool isCheatOn = false;  // the data manager's developer switch
    bool isRemoveInterAds = false;
    bool isRemoveBannerAds = false;
    bool isRemoveRewardAds = false;
    bool isRemoveAllAds = false;
};

class ServicesHost {
  public:
    static ServicesHost* Current() { return current_; }

    virtual AdSuppression AdFlags() const = 0;

  protected:
    void RegisterServicesHost() { current_ = this; }
    ~ServicesHost() {
        if (current_ == this)
            current_ = nullptr;
    }

  private:
    static inline ServicesHost* current_ = nullptr;
};

// The cover shown around every full-screen ad (the scene controller's).
class AdsCover {
  public:
    using Callback = std::function<void()>;

    static AdsCover* Current() { return current_; }

    // Pause, hide the small ads, fade the cover in, then `OnComplete` (the ad is shown then).
    virtual void ShowSmoothAds(Callback OnComplete, bool needShowMrecAfterComplete) = 0;
    // Drop the cover and restore (ShowBackAds).
    virtual void HideSmoothAds() = 0;
    // Resume the game and put the small ad that was current back.
    virtual void ShowBackAds() = 0;
    // The "rewarded ad not available" notice.
    virtual void ShowRewardAdsNotAvailable() = 0;

    // The same through the current cover; with none, `OnComplete` runs at once and the other
    // calls do nothing but leave the game running.
    static void Present(Callback OnComplete, bool needShowMrecAfterComplete);
    static void Hide();
    static void Back();

  protected:
    void RegisterAdsCover() { current_ = this; }
    ~AdsCover() {
        if (current_ == this)
            current_ = nullptr;
    }

  private:
    static inline AdsCover* current_ = nullptr;
};

}  // namespace legion

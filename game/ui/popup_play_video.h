// PopupPlayVideo: the "more fun" gallery of promotional clips. A clip plays on the engine's
// video player stand-in, drawn as an animated panel; watching it to the end pays 10,000 gold
// after an interstitial. The close-video button must be pressed twice: the second press shows
// an interstitial and closes the clip.
//
//     sc->ShowPopupPlayVideo();
//     popup->PlayVideo(1);          // what the second thumbnail does
//     popup->Btn_CloseVideo();      // counts; the second press closes through the interstitial
#pragma once

#include <vector>

#include "engine/platform/video_player.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "game/data/video_data.h"
#include "game/ui/popup_base.h"

namespace legion {

class FlyRewardSpawner;
class PopupPlayVideo;

// Keeps a rectangle at an aspect ratio inside the box it was given.
struct AspectFitter {
    Weak<RectTransform> target;
    Vector2 bounds{100, 100};  // the largest size, reference-screen units

    void SetRatio(float widthOverHeight);
};

class VideoButton : public Component {
  public:
    AspectFitter fitter;
    Weak<Button> button;
    bool isHadEvent = false;  // the index has been given
    int index = 0;            // the clip it plays
    Weak<Image> imgthumbnail;
    Weak<PopupPlayVideo> popup;

    void Init(float ratio) { fitter.SetRatio(ratio); }
    void Btn_ClickVideo();
};

class PopupPlayVideo : public PopupBase {
  public:
    static constexpr int kRewardGold = 10000;
    static constexpr float kSurfaceDelay = 0.2f;  // seconds of real time

    VideoPlayer videoPlayer;
    Weak<GameObject> obj_RawImg_Video;  // the surface
    AspectFitter fitterRawImg;
    std::vector<Weak<VideoButton>> videoButtons;
    std::vector<PromoClip> videosSource;
    std::vector<Color> thumbnails;  // one per button: the thumbnail's colour
    Weak<FlyRewardSpawner> rewardSpawner;
    Weak<ScrollRect> scrollRectVideos;

    static Prefab Template(const VideoData& videos);

    void Show() override;
    void Close() override;
    void Update() override;

    void PlayVideo(int index);
    void Btn_CloseVideo();
    void CloseVideo();

    bool isPlaying() const { return videoPlayer.IsPlaying(); }
    int currentIndex() const { return current_; }

  private:
    void OnClipEnded();
    void PauseMusic(bool pause);
    void DrawSurface();
    Routine ShowSurfaceLater();

    int current_ = -1;
    bool subscribed_ = false;
    // The animated panel's moving parts.
    Weak<Image> sky_, ground_, progress_;
    Weak<Text> title_, clock_;
    std::vector<Weak<RectTransform>> marchers_;
};

}  // namespace legion

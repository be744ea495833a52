/*
 * Shows a two-column gallery of promo clips and plays the chosen one as a drawn scene of sky,
 * ground and marching figures. A thumbnail's press goes through VideoButton to PlayVideo(), which
 * prepares the surface, and ShowSurfaceLater() reveals it; from then on Update() advances
 * videoPlayer and DrawSurface() derives the picture from its time. OnClipEnded() pays gold after
 * an interstitial, while Btn_CloseVideo() leads to CloseVideo() without pay. Show() has to come
 * first, as it numbers the buttons and hooks the end of the clip; Close() drops that hook again.
 * current_ indexes videosSource and is negative or out of range when there is nothing to draw.
 */
#include "game/ui/popup_play_video.h"

#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_object.h"
#include "game/core/weak_object.h"
#include "game/services/firebase_manager.h"
#include "game/services/max_manager.h"
#include "game/ui/coin_fly_in.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/gold.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/ui_text.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

constexpr int kTxtTitle = 902;  // the title (assets/lang/language.csv)

using namespace widgets;

constexpr Vector2 kPanelSize{900, 1500};
constexpr Vector2 kThumb{370, 420};
constexpr Vector2 kSurfaceBounds{820, 1180};
constexpr int kMarchers = 6;
constexpr Color kInk = Color::Hex(0x5a3d1e);

Color FromRgb(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

// ShowSurfaceLater() raises the counter over the clip; CloseVideo() and Close() lower it again. If
// any link is missing nothing happens.
void SetGoldAbove(bool above) {
    if (SceneController* sc = SceneController::TryGet())
        if (Gold* gold = sc->gold.Get())
            if (Canvas* canvas = gold->canvas.Get())
                canvas->overrideSorting = above;
}

VideoButton* Thumbnail(PopupPlayVideo& popup, Transform* content, int i, const PromoClip& clip) {
    // Even indices go left and odd ones right, and each pair moves down by 450. Clip 0 is centred
    // at (-195, -230) and clip 3 at (195, -680). The first row starts 20 below the content's top,
    // and the columns are 20 apart.
    const float x = i % 2 == 0 ? -195.0f : 195.0f;
    const float y = -20.0f - (kThumb.y * 0.5f) - (kThumb.y + 30.0f) * static_cast<float>(i / 2);
    Image* face = Box("VideoButton_" + std::to_string(i), content,
                      Place::At({0.5f, 1}, {x, y}, kThumb), FromRgb(clip.sky), 30);
    face->outlineWidth = 6;
    face->outlineColor = kInk;
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    auto* video = face->gameObject().AddComponent<VideoButton>();
    video->button = button;
    video->imgthumbnail = face;
    video->popup = &popup;
    video->fitter = {face->GetComponent<RectTransform>(), kThumb};
    // The ground and the play disc take no raycasts, so a touch on them is left to the face, which
    // carries the Button.
    Box("Ground", &face->transform(), {{0, 0}, {1, 0.4f}, {0, 0}, {-12, -6}, {0.5f, 0.5f}},
        FromRgb(clip.ground), 24)
        ->raycastTarget = false;
    Image* play = Box("Play", &face->transform(), Place::At({0.5f, 0.5f}, {0, 40}, {130, 130}),
                      Color::White().WithAlpha(0.9f), 65);
    play->raycastTarget = false;
    Label("Glyph", &play->transform(), Place::At({0.5f, 0.5f}, {6, 0}, {100, 100}), "\u25b6", 70,
          Color::Hex(0xe74c3c), false);
    Text* title = Label("Title", &face->transform(), Place::At({0.5f, 0}, {0, 50}, {340, 80}),
                        UiText(clip.title), 40, Color::White(), true);
    title->outlineWidth = 4;
    title->outlineColor = kInk;
    button->onClick.AddListener([video] { video->Btn_ClickVideo(); });
    return video;
}

}  // namespace

// Fits the largest rectangle of the given ratio into bounds: full width first, then full height if
// that is too tall. In 820 × 1180, a 16:9 clip becomes 820 × 461.25, while a 9:16 clip would need
// a height of about 1458 and so becomes 663.75 × 1180.
void AspectFitter::SetRatio(float widthOverHeight) {
    RectTransform* rect = target.Get();
    // Written as !(x > 0) so that NaN is refused too. A clip of zero height gives infinity or NaN
    // here, and the target then keeps its size.
    if (!rect || !(widthOverHeight > 0) || !std::isfinite(widthOverHeight))
        return;
    Vector2 size{bounds.x, bounds.x / widthOverHeight};
    if (size.y > bounds.y)
        size = {bounds.y * widthOverHeight, bounds.y};
    rect->SetSizeDelta(size);
}

void VideoButton::Btn_ClickVideo() {
    if (PopupPlayVideo* p = popup.Get())
        p->PlayVideo(index);
}

// The builder keeps its own copy of `videos`, because the prefab can be built after the caller's
// data is gone. videosSource, videoButtons and thumbnails are filled in the same order, so one
// index serves all three.
Prefab PopupPlayVideo::Template(const VideoData& videos) {
    return PopupTemplate<PopupPlayVideo>(
        "PopupPlayVideo", {kTxtTitle, Color::Hex(0xe74c3c), kPanelSize},
        [videos](PopupPlayVideo& popup, PopupPanel& panel) {
            Transform* table = &panel.table->transform();
            popup.videosSource = videos.clips;
            Label("txt_Reward", table, Place::At({0.5f, 1}, {0, -240}, {800, 70}),
                  UiText("video_reward"), 42, kInk, true);
            // The view is 1160 high and centred 620 above the panel's bottom, so it spans from 40
            // to 1200 and leaves the top 300 for the title band and the reward line.
            Image* view = Box("scrollRectVideos", table,
                              Place::At({0.5f, 0}, {0, 40 + (kPanelSize.y - 340) / 2},
                                        {kPanelSize.x - 60, kPanelSize.y - 340}),
                              Color::Hex(0xf3e2c3), 24);
            view->gameObject().AddComponent<RectMask>();
            auto* scroll = view->gameObject().AddComponent<ScrollRect>();
            scroll->horizontal = false;
            // Rounds up, so an odd last clip gets a row of its own: five clips make three rows and
            // a content height of 30 + 450 × 3 = 1380.
            const int rows = (static_cast<int>(videos.clips.size()) + 1) / 2;
            GameObject* content =
                Panel("Content", &view->transform(),
                      {{0, 1}, {1, 1}, {0, 0}, {0, 30.0f + (kThumb.y + 30.0f) * rows}, {0.5f, 1}});
            scroll->content = content->GetComponent<RectTransform>();
            popup.scrollRectVideos = scroll;
            for (std::size_t i = 0; i < videos.clips.size(); ++i) {
                popup.videoButtons.emplace_back(
                    Thumbnail(popup, &content->transform(), static_cast<int>(i), videos.clips[i]));
                popup.thumbnails.push_back(FromRgb(videos.clips[i].sky));
            }

            // The surface the playing clip is drawn on, over the gallery.
            Image* surface =
                Box("obj_RawImg_Video", table, Place::At({0.5f, 0.5f}, {0, -40}, kSurfaceBounds),
                    Color::Black(), 20);
            // The marchers enter and leave beyond the surface's sides; the mask hides them there.
            surface->gameObject().AddComponent<RectMask>();
            popup.fitterRawImg = {surface->GetComponent<RectTransform>(), kSurfaceBounds};
            popup.sky_ = Box("Sky", &surface->transform(), Place::Fill(), Color::Hex(0x6fb7ff));
            popup.ground_ =
                Box("Ground", &surface->transform(),
                    {{0, 0}, {1, 0.35f}, {0, 0}, {0, 0}, {0.5f, 0.5f}}, Color::Hex(0x5aa04a));
            // Each marcher is anchored to the left edge at the top of the ground, with its pivot
            // at the feet, so DrawSurface() can set x as the distance from the left and y as the
            // height above the horizon.
            for (int k = 0; k < kMarchers; ++k) {
                Image* body = Box("Marcher", &surface->transform(),
                                  {{0, 0.35f}, {0, 0.35f}, {0, 50}, {60, 100}, {0.5f, 0}},
                                  k % 2 ? Color::Hex(0x2d6cdf) : Color::Hex(0xc0392b), 16);
                Box("Head", &body->transform(), Place::At({0.5f, 1}, {0, 20}, {46, 46}),
                    Color::Hex(0xf1c27d), 23);
                popup.marchers_.emplace_back(body->GetComponent<RectTransform>());
            }
            Text* title =
                Label("Title", &surface->transform(), Place::At({0.5f, 1}, {0, -70}, {700, 90}), "",
                      56, Color::White(), true);
            title->outlineWidth = 4;
            title->outlineColor = kInk;
            popup.title_ = title;
            Image* track = Box("Track", &surface->transform(), {{0, 0}, {1, 0}, {0, 40}, {-80, 16}},
                               Color::White().WithAlpha(0.4f), 8);
            Image* progress =
                Box("Progress", &track->transform(), Place::Fill(), Color::Hex(0xe74c3c), 8);
            progress->filled = true;
            progress->fillAmount = 0;
            popup.progress_ = progress;
            popup.clock_ =
                Label("Clock", &surface->transform(), Place::At({0, 0}, {110, 90}, {180, 60}), "",
                      40, Color::White(), true);
            Button* close = IconButton(
                "Btn_CloseVideo", &surface->transform(), Place::At({1, 1}, {-130, -70}, {230, 90}),
                Color::Black().WithAlpha(0.5f), Icon::Close, UiText("video_close"), 36);
            close->onClick.AddListener([&popup] { popup.Btn_CloseVideo(); });
            popup.obj_RawImg_Video = &surface->gameObject();
            // Hidden until ShowSurfaceLater() turns it on, since it would otherwise cover the
            // gallery.
            surface->gameObject().SetActive(false);
            popup.rewardSpawner = CoinFlyIn::AddSpawner(table, "rewardSpawner");
        });
}

void PopupPlayVideo::Show() {
    PopupBase::Show();
    SetActive(obj_RawImg_Video, false);
    for (std::size_t i = 0; i < videoButtons.size(); ++i)
        if (VideoButton* b = videoButtons[i].Get()) {
            if (Image* img = b->imgthumbnail.Get(); img && i < thumbnails.size())
                img->color = thumbnails[i];
            // The button's place in the gallery becomes the index it hands to PlayVideo(). The
            // flag makes this happen once per button, however often the popup is shown.
            if (!b->isHadEvent) {
                b->index = static_cast<int>(i);
                b->isHadEvent = true;
            }
        }
    // Close() clears both the flag and the callback, so the next Show() hooks the player again.
    if (!subscribed_) {
        subscribed_ = true;
        videoPlayer.onClipEnded = [this](VideoPlayer&) { OnClipEnded(); };
    }
}

void PopupPlayVideo::Update() {
    if (!videoPlayer.IsPlaying())
        return;
    // Unscaled time keeps the clip at its own speed whatever the game's time scale is.
    videoPlayer.Update(Time::unscaledDeltaTime());
    DrawSurface();
}

// Sets every moving part from the player's time alone and keeps nothing between frames, so
// PlayVideo() can call it once to prepare the first picture.
void PopupPlayVideo::DrawSurface() {
    if (current_ < 0 || current_ >= static_cast<int>(videosSource.size()))
        return;
    const PromoClip& clip = videosSource[static_cast<std::size_t>(current_)];
    const double t = videoPlayer.Time();
    // A clip without a length counts as finished, which also avoids dividing by zero.
    const float done = clip.seconds > 0 ? static_cast<float>(t / clip.seconds) : 1.0f;
    if (Image* p = progress_.Get())
        p->SetFillAmount(done);
    if (Text* c = clock_.Get()) {
        // Whole seconds, rounded down: 75.9 is shown as 1:15.
        const int s = static_cast<int>(t);
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
        c->SetText(text);
    }
    // A column of soldiers marching across the field, bobbing as they step.
    RectTransform* surface = fitterRawImg.target.Get();
    // The width SetRatio() left on the surface, so the march spans the fitted clip and not the
    // full bounds.
    const float width = surface ? surface->sizeDelta.x : kSurfaceBounds.x;
    for (std::size_t k = 0; k < marchers_.size(); ++k)
        if (RectTransform* m = marchers_[k].Get()) {
            // The marchers are a sixth of the way apart and cross in 1 / 0.12, about 8.3 seconds.
            const float phase = static_cast<float>(t) * 0.12f + static_cast<float>(k) / kMarchers;
            // x runs from -60 to width + 60, so the jump back to the start happens out of sight.
            // At time 0 on an 820 wide surface, marcher 3 has phase 0.5 and stands at 0.5 × 940 -
            // 60 = 410, the middle.
            const float x = std::fmod(phase, 1.0f) * (width + 120) - 60;
            // The absolute value makes each step a hop of 0 to 14 units that never dips below the
            // base line; adding k puts neighbours out of step.
            const float bob =
                std::abs(std::sin(static_cast<float>(t) * 6.0f + static_cast<float>(k))) * 14;
            m->SetAnchoredPosition({x, 30 + bob});
        }
}

// Music can come from the manager's own source and from the bgMusic object, so both are switched
// together and either may be missing.
void PopupPlayVideo::PauseMusic(bool pause) {
    SoundManager* sound = SoundManager::TryGet();
    if (!sound)
        return;
    if (AudioSource* music = sound->audioSource())
        pause ? music->Pause() : music->UnPause();
    if (SoundObject* bg = sound->bgMusic.Get())
        pause ? bg->Pause() : bg->UnPause();
}

// Prepares the whole scene while the surface is still hidden. A bad index returns before input is
// blocked or the music paused, so there is nothing to undo.
void PopupPlayVideo::PlayVideo(int index) {
    if (index < 0 || index >= static_cast<int>(videosSource.size()))
        return;
    SceneController* sc = SceneController::TryGet();
    // Stays blocked until ShowSurfaceLater() releases it, which keeps a second thumbnail from
    // being pressed in between.
    if (sc)
        sc->BlockInput(true);
    PauseMusic(true);
    const PromoClip& clip = videosSource[static_cast<std::size_t>(index)];
    current_ = index;
    videoPlayer.SetClip(VideoClip{clip.title, clip.seconds});
    // Has to precede DrawSurface() below, which reads the fitted width. The casts keep the
    // division from dropping the fraction.
    fitterRawImg.SetRatio(static_cast<float>(clip.width) / static_cast<float>(clip.height));
    if (Image* sky = sky_.Get())
        sky->color = FromRgb(clip.sky);
    if (Image* ground = ground_.Get())
        ground->color = FromRgb(clip.ground);
    if (Text* title = title_.Get())
        title->SetText(UiText(clip.title));
    videoPlayer.Play();
    DrawSurface();
    if (FirebaseManager* fm = FirebaseManager::TryGet())
        fm->video_click(std::to_string(index));
    StartCoroutine(ShowSurfaceLater());
}

// Waits in real time, so a paused or slowed game does not hold back the surface or the release of
// input that PlayVideo() is waiting for.
Routine PopupPlayVideo::ShowSurfaceLater() {
    co_await WaitForSecondsRealtime(kSurfaceDelay);
    SetActive(obj_RawImg_Video, true);
    SetGoldAbove(true);
    if (SceneController* sc = SceneController::TryGet())
        sc->BlockInput(false);
}

void PopupPlayVideo::OnClipEnded() {
    // Set before the interstitial is requested, so the flag is already up when ShowInterstitial()
    // runs.
    if (MaxManager* max = MaxManager::TryGet())
        max->isMoreFun = true;
    GameManager* gm = GameManager::TryGet();
    if (!gm)
        return;
    Weak<PopupPlayVideo> self = this;
    gm->ShowInterstitial("ads_inter_morefun_video_complete", [self] {
        PopupPlayVideo* p = self.Get();
        DataManager* data = DataManager::TryGet();
        // Leaving here is harmless to input, which is blocked only further down.
        if (!p || !data)
            return;
        p->CloseVideo();
        if (SceneController* sc = SceneController::TryGet())
            sc->BlockInput(true);
        data->ChangeCurrency(Currency::Gold, kRewardGold, "MultiReward_Endgame", true, false);
        // Captures nothing, so input is released even if the popup is gone when the coins land.
        CoinFlyIn::Fly(p->rewardSpawner.Get(), [] {
            if (SceneController* sc = SceneController::TryGet())
                sc->BlockInput(false);
        });
    });
}

void PopupPlayVideo::Btn_CloseVideo() {
    GameSave* save = DataManager::Record();
    GameManager* gm = GameManager::TryGet();
    if (!save || !gm)
        return;
    save->cappingCloseVideo += 1;
    if (save->cappingCloseVideo <= 1)
        return;
    if (MaxManager* max = MaxManager::TryGet())
        max->isMoreFun = true;
    Weak<PopupPlayVideo> self = this;
    gm->ShowInterstitial("ads_inter_capping_2_back_video", [self] {
        // The counter is reset outside this check, so it returns to 0 even if the popup has gone;
        // until the callback runs, the save keeps the count.
        if (PopupPlayVideo* p = self.Get())
            p->CloseVideo();
        Log("show ads");
        if (GameSave* s = DataManager::Record())
            s->cappingCloseVideo = 0;
    });
}

// Returns from the clip to the gallery: it lowers the counter, resumes the music, stops the player
// and hides the surface, while the popup itself stays open.
void PopupPlayVideo::CloseVideo() {
    SetGoldAbove(false);
    PauseMusic(false);
    if (videoPlayer.IsPlaying())
        videoPlayer.Pause();
    SetActive(obj_RawImg_Video, false);
}

// Repeats the clean-up of CloseVideo() because the popup can be closed while a clip is still
// playing, and the music must not stay paused after it.
void PopupPlayVideo::Close() {
    PauseMusic(false);
    if (videoPlayer.IsPlaying())
        videoPlayer.Pause();
    SetActive(obj_RawImg_Video, false);
    SetGoldAbove(false);
    // The callback holds a bare `this`, so it is dropped before the popup goes away.
    videoPlayer.onClipEnded = nullptr;
    subscribed_ = false;
    // Puts the gallery back to its starting scroll position for the next time it is shown.
    if (ScrollRect* scroll = scrollRectVideos.Get())
        scroll->SetNormalizedPosition({0, 1});
    PopupBase::Close();
}

}  // namespace legion

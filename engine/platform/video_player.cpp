#include "engine/platform/video_player.h"

#include <cmath>
#include <utility>

namespace legion {

void VideoPlayer::SetClip(VideoClip clip) {
    if (!std::isfinite(clip.lengthSeconds) || clip.lengthSeconds < 0)
        clip.lengthSeconds = 0;
    clip_ = std::move(clip);
    Stop();
}

void VideoPlayer::Play() {
    // A clip that played to its end starts again from the beginning.
    if (!playing_ && time_ >= clip_.lengthSeconds)
        time_ = 0;
    playing_ = true;
}
void VideoPlayer::Pause() {
    playing_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::Update(double realDelta) {
    if (!playing_ || !std::isfinite(realDelta) || realDelta < 0)
        return;
    const double length = clip_.lengthSeconds;
    time_ += realDelta;
    if (time_ < length)
        return;

    const double overshoot = time_ - length;
    time_ = length;
    if (!isLooping)
        playing_ = false;
    // Copied so that a callback replacing onClipEnded does not destroy the running function.
    if (onClipEnded) {
        auto callback = onClipEnded;
        callback(*this);
    }
    // A looping player that the callback left alone carries the overshoot into the next pass.
    if (isLooping && playing_ && time_ == length)
        time_ = length > 0 ? std::fmod(overshoot, length) : 0;
}

}  // namespace legion

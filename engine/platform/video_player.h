// VideoPlayer: plays clips that have only a length, so the game's video moments (an intro, a
// rewarded-ad stand-in) keep their timing and end-of-clip event without decoding anything.
//
//     VideoPlayer player;
//     player.SetClip(VideoClip{"intro", 4.5});
//     player.onClipEnded = [&](VideoPlayer&) { ShowMainScreen(); };
//     player.Play();
//     player.Update(Time::unscaledDeltaTime);   // every frame, seconds of real time
#pragma once

#include <functional>
#include <string>

namespace legion {

struct VideoClip {
    std::string name;
    double lengthSeconds = 0;  // authored length, >= 0 (seconds of real time)
};

class VideoPlayer {
  public:
    // Runs when playback reaches the clip's end: after it a looping player goes on from the
    // start, any other player stops (unless the callback started it again). The callback may
    // call Play, Stop or SetClip.
    std::function<void(VideoPlayer& player)> onClipEnded;
    bool isLooping = false;

    // Stops and rewinds; a negative or non-finite length counts as 0.
    void SetClip(VideoClip clip);
    const VideoClip& Clip() const { return clip_; }

    // Starts, resumes after Pause, or starts again from the beginning after the clip ended.
    void Play();
    void Pause();
    // Stops and rewinds to the start.
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip, 0 … length.
    double Time() const { return time_; }

    // Moves playback on by `realDelta` seconds (negative or non-finite steps are ignored).
    // The end event fires at most once per call, even for a step longer than the clip.
    void Update(double realDelta);

  private:
    VideoClip clip_;
    double time_ = 0;
    bool playing_ = false;
};

}  // namespace legion

// FullScreenAdPlayer: the clock of one full-screen ad on screen — its countdown, when its close
// button appears, when the simulated user closes it, and when it has played through. Both ad
// stand-ins use it; they turn its progress into their own events.
//
//     player.Start(view, timing);
//     FullScreenAdPlayer::Progress p = player.Advance(realDelta);
//     if (p.playedThrough) ...grant the reward...;  if (p.closed) ...deliver "hidden"...;
#pragma once

#include "sdk/ad_types.h"

namespace legion {

struct SdkConfig;

class FullScreenAdPlayer {
  public:
    struct Timing {
        double durationSeconds = 5;          // until it has played through
        double closeButtonAfterSeconds = 1;  // the close button appears
        double userClosesAfterSeconds = -1;  // the simulated user closes it then; < 0: never
        bool autoClose = true;               // closes itself once played through
    };
    struct Progress {
        bool playedThrough = false;  // reached the end during this step
        bool closed = false;         // left the screen during this step
    };

    // The configured timing; `userClosesEarly`: this ad is one the simulated user cuts short.
    static Timing TimingFor(const SdkConfig& config, bool userClosesEarly);

    // Puts an ad on screen (replacing any previous one).
    void Start(FullScreenAdView view, const Timing& timing);
    // Moves its clock on by `realDelta` seconds. Playing through is reported before a close of
    // the same step, so a user who closes exactly at the end still gets the reward.
    Progress Advance(double realDelta);
    // The player's click on the close button: closes the ad and returns true when the button is
    // available; otherwise does nothing and returns false.
    bool Close();

    bool showing() const { return showing_; }
    // Valid while showing().
    const FullScreenAdView& view() const { return view_; }

  private:
    FullScreenAdView view_;
    Timing timing_;
    double elapsed_ = 0;
    bool showing_ = false;
};

}  // namespace legion

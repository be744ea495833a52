/*
 * Runs the clock of one ad and reports what happened in each step. Start() sets the clock to zero;
 * Advance() adds frame time, compares the total with the times in timing_ and returns the one-off
 * events, while view_ holds what to draw. An ad leaves the screen either in Advance(), which
 * reports it, or through Close(), which tells only its caller.
 */
#include "sdk/full_screen_ad_player.h"

#include <algorithm>
#include <cmath>

#include "sdk/sdk_config.h"

namespace legion {

namespace {
constexpr double kTimeSlack = 1e-9;  // see SdkScheduler: frame sums drift below exact totals
}

FullScreenAdPlayer::Timing FullScreenAdPlayer::TimingFor(const SdkConfig& config,
                                                         bool userClosesEarly) {
    Timing timing;
    timing.durationSeconds = config.fullScreenAdSeconds;
    timing.closeButtonAfterSeconds = config.closeButtonAfterSeconds;
    timing.userClosesAfterSeconds = userClosesEarly ? config.earlyCloseAfterSeconds : -1;
    timing.autoClose = config.autoClose;
    return timing;
}

void FullScreenAdPlayer::Start(FullScreenAdView view, const Timing& timing) {
    view_ = std::move(view);
    timing_ = timing;
    // The user can only close through the close button, so never before it appears.
    if (timing_.userClosesAfterSeconds >= 0)
        timing_.userClosesAfterSeconds =
            std::max(timing_.userClosesAfterSeconds, timing_.closeButtonAfterSeconds);
    elapsed_ = 0;
    showing_ = true;
    view_.secondsLeft = std::max(0.0, timing_.durationSeconds);
    view_.closeAvailable = timing_.closeButtonAfterSeconds <= 0;
    view_.playedThrough = false;
}

FullScreenAdPlayer::Progress FullScreenAdPlayer::Advance(double realDelta) {
    Progress progress;
    if (!showing_)
        return progress;
    if (realDelta > 0 && std::isfinite(realDelta))
        elapsed_ += realDelta;
    // Ten steps of 0.1 add up to slightly less than 1, so without the slack a button due at 1
    // second would come a frame late.
    const double t = elapsed_ + kTimeSlack;

    view_.secondsLeft = std::max(0.0, timing_.durationSeconds - elapsed_);
    view_.closeAvailable = t >= timing_.closeButtonAfterSeconds;
    if (!view_.playedThrough && t >= timing_.durationSeconds) {
        view_.playedThrough = true;
        view_.secondsLeft = 0;
        progress.playedThrough = true;
    }
    // One long step can do both: 6 seconds on a 5-second ad with autoClose sets playedThrough and
    // closed together, while a user closing at 2 sets closed alone.
    const bool userCloses =
        timing_.userClosesAfterSeconds >= 0 && t >= timing_.userClosesAfterSeconds;
    if (userCloses || (timing_.autoClose && view_.playedThrough)) {
        showing_ = false;
        progress.closed = true;
    }
    return progress;
}

bool FullScreenAdPlayer::Close() {
    if (!showing_ || !view_.closeAvailable)
        return false;
    showing_ = false;
    return true;
}

}  // namespace legion

/*
 * Passes ad-cover calls to the registered cover and, without one, runs the completion at once or
 * sets the time scale to 1, so the game is not left waiting or paused.
 */
#include "game/services/services_host.h"

#include "engine/core/time.h"

namespace legion {

void AdsCover::Present(Callback OnComplete, bool needShowMrecAfterComplete) {
    if (AdsCover* cover = Current()) {
        cover->ShowSmoothAds(std::move(OnComplete), needShowMrecAfterComplete);
        return;
    }
    if (OnComplete)
        OnComplete();
}

void AdsCover::Hide() {
    if (AdsCover* cover = Current())
        cover->HideSmoothAds();
    else
        Time::SetTimeScale(1);
}

void AdsCover::Back() {
    if (AdsCover* cover = Current())
        cover->ShowBackAds();
    else
        Time::SetTimeScale(1);
}

}  // namespace legion

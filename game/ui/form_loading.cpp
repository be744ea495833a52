/*
 * Moves the loading bar with a single tween and reports its end through a flag on the game
 * manager; the test form's buttons go straight to the manager's ad calls.
 */
#include "game/ui/form_loading.h"

#include "engine/tween/tween_manager.h"
#include "game/core/game_manager.h"

namespace legion {

void FormLoading::Show() {
    if (Slider* s = sliderLoading.Get())
        s->SetValue(0);
}

void FormLoading::StartProcess() {
    Slider* slider = sliderLoading.Get();
    auto done = [] {
        if (GameManager* gm = GameManager::ins())
            gm->isFormLoading_ProccessDone = true;
    };
    // With no slider there is no tween to complete, so the flag is set at once instead of staying
    // unset.
    if (!slider) {
        done();
        return;
    }
    TweenManager::Current()
        .ToProperty(*slider, &Slider::value, &Slider::SetValue, 1.0f, kFillSeconds)
        .SetEase(loadingEase)
        .OnComplete(done);
}

void FormHome::BtnLoadReward() {
    if (GameManager* gm = GameManager::ins())
        gm->ShowRewardedAd("", "", {}, {});
}

void FormHome::BtnLoadInter() {
    if (GameManager* gm = GameManager::ins())
        gm->ShowInterstitial("", {}, false);
}

void FormHome::BtnLoadBanner() {
    if (GameManager* gm = GameManager::ins())
        gm->ShowBanner();
}

}  // namespace legion

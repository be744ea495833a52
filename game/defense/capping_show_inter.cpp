/*
 * Counts play time on two clocks and, once both limits are met, stops game time and requests an
 * interstitial.
 */
#include "game/defense/capping_show_inter.h"

#include "engine/core/time.h"
#include "game/core/game_manager.h"

namespace legion {

void CappingShowInter::Awake() {
    FirstModeCappingInter = 0;
    cappingInterInter = time_cappingInterInter;  // the gap rule is met for the first request
}

void CappingShowInter::Update() {
    const float dt = Time::deltaTime();
    cappingInterInter += dt;
    FirstModeCappingInter += dt;
    // Only the gap counter restarts, so the defaults give requests at 45, 120 and 195 s.
    if (cappingInterInter < time_cappingInterInter ||
        FirstModeCappingInter < time_FirstModeCappingInter)
        return;
    cappingInterInter = 0;
    ++requests;
    Time::SetTimeScale(0);
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowInterstitial(
            "inter_modeChallenge", [] { Time::SetTimeScale(1); }, false);
    else
        Time::SetTimeScale(1);
}

}  // namespace legion

// CappingShowInter: the defense challenge's timed interstitial. The first request comes 45 s of
// play after the scene opened, the next ones every 75 s of play; time the clock stands still (in
// popups) does not count. Whether an ad really shows is the ad policy's choice.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class CappingShowInter : public Component {
  public:
    float time_cappingInterInter = 75;  // seconds between two requests
    float cappingInterInter = 0;        // seconds since the last
    float time_FirstModeCappingInter = 45;
    float FirstModeCappingInter = 0;  // seconds since the scene opened
    int requests = 0;                 // made so far

    void Awake() override;
    void Update() override;
};

}  // namespace legion

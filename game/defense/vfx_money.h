// vfx_money: the coins that burst where an enemy died and fly to the coin icon of the interface.
// The gold itself is credited by the death; this is only the show. Everything runs on game time.
#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace legion {

class vfx_money : public Component {
  public:
    static constexpr float kGap = 0.1f;         // seconds between two coins
    static constexpr float kFlySeconds = 0.6f;  // to the icon
    static constexpr float kTargetDepth = 20;   // world units in front of the camera

    Transform* _transform = nullptr;
    std::vector<Weak<GameObject>> coins;
    std::vector<Weak<GameObject>> coinsRen;  // their visible models
    std::vector<Weak<GameObject>> fxEnds;    // their end sparkles

    void Awake() override;
    void OnEnable() override;

  private:
    Routine Play();
    Routine Hide();
};

}  // namespace legion

// FormMain: the main screen of a normal level — level, currencies, the start button, and the
// victory sequence that leads to the end-of-level popup.
#pragma once

#include "game/core/singleton.h"

namespace legion {

class FormMain : public Singleton<FormMain> {
  public:
    // Seconds of game time from a won battle to the end-of-level popup.
    float winPopupDelay = 2.5f;

    void Awake() override { Register(); }
    void Win();
    // Run by the scene controller once the main screen is in view: the opening ads and the
    // opening checks (offline earning, rate request, daily challenge, boss unlocks). Empty until
    // the main screen's own flow is built.
    void ShowFormMainAdsOnStart() {}
    void CheckOpenOnLevel() {}
};

}  // namespace legion

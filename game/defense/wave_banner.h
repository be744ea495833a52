// WaveBanner: the "Stage 2 - Wave 1" banner. Open() (the trigger "open") drops it in, holds it
// and fades it out; a new Open restarts it. Real time, so it plays at any game speed.
#pragma once

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace legion {

class CanvasGroup;

class WaveBanner : public Component {
  public:
    static constexpr float kInSeconds = 0.35f, kHoldSeconds = 1.6f, kOutSeconds = 0.4f;
    Weak<CanvasGroup> group;
    int opened = 0;  // times opened

    void Open();

  private:
    Tween scale_, fade_;
};

}  // namespace legion

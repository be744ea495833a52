// FormLoading: the loading bar of the first scene. StartProcess fills it from its value to 1 in
// 3 s along the authored curve, then tells the game manager that loading has finished.
#pragma once

#include "engine/tween/animation_curve.h"
#include "engine/ui/button.h"
#include "game/ui/form_base.h"

namespace legion {

class FormLoading : public FormBase {
  public:
    static constexpr float kFillSeconds = 3.0f;

    Weak<Slider> sliderLoading;
    AnimationCurve loadingEase = AnimationCurve::EaseInOut(0, 0, 1, 1);

    void Show() override;
    void StartProcess();
};

// FormHome: a test form with one button per ad kind.
class FormHome : public FormBase {
  public:
    void BtnLoadReward();
    void BtnLoadInter();
    void BtnLoadBanner();
};

}  // namespace legion

/*
 * Limits alpha and fill to 0..1, testing NaN first because it fails both comparisons and would
 * pass through.
 */
#include "engine/ui/graphic.h"

#include <cmath>

namespace legion {

namespace {
float Clamp01OrZero(float v) {
    return std::isnan(v) ? 0.0f : (v < 0 ? 0.0f : (v > 1 ? 1.0f : v));
}
}  // namespace

void Graphic::SetAlpha(float a) {
    color.a = Clamp01OrZero(a);
}

void Image::SetFillAmount(float amount) {
    fillAmount = Clamp01OrZero(amount);
}

}  // namespace legion

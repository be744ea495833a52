// Ease: the named easing functions that shape a tween's progress over time.
//
// Each maps normalised time t in [0, 1] (clamped) to progress, 0 at t = 0 and 1 at t = 1; the
// Back and Elastic families overshoot outside [0, 1] on the way. The formulas are the standard
// ones (Penner's), so timings authored against any common tween tool look the same here.
//
//     float p = EvaluateEase(Ease::OutBack, 0.5f);            // 1.0877
//     float q = EvaluateEase(Ease::OutBack, 0.5f, {.overshoot = 3.0f});
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace legion {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

struct EaseParams {
    // How far the Back eases pull beyond the ends (1.70158 gives a 10 % overshoot of OutBack).
    float overshoot = 1.70158f;
    // Peak of the Elastic eases, as a multiple of the change; values below 1 count as 1.
    float amplitude = 1.0f;
    // Period of the Elastic eases in normalised time; 0 picks the usual 0.3 (0.45 for InOut).
    float period = 0.0f;
};

float EvaluateEase(Ease ease, float t, const EaseParams& params = {});

// The enumerator's name ("OutBack"), and back again for authored data (case-sensitive);
// an unknown name gives nullopt so the loader can report the entry.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace legion

/*
 * Turns an ease and a normalised time into progress, and converts eases to and from their names.
 * EvaluateEase clamps time and amplitude first, then evaluates a formula in its switch or calls
 * the bounce and elastic helpers, which rely on that clamping. Nothing here keeps state, so calls
 * do not depend on one another.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace legion {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each shifted and lifted so that neighbours meet at 1. Since n
// is d squared, the first reaches 1 at t = 1/d. For t = 0.5 the second applies: t becomes about
// -0.0455 and the result is 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic with amplitude a (>= 1) and period p: the phase shift s makes the curve start at 0.
float ElasticShift(float a, float p) {
    // asin needs 1/a to be at most 1, which the amplitude clamp in EvaluateEase ensures. With a =
    // 1 the shift is a quarter period, 0.075 for p = 0.3.
    return p / (2.0f * kPi) * std::asin(1.0f / a);
}

float InElastic(float t, float a, float p) {
    // Without this exit the formula could leave a residue of up to a/1024 at t = 0, because
    // exp2(-10) is not zero.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    float s = ElasticShift(a, p);
    t -= 1.0f;
    return -(a * std::exp2(10.0f * t) * std::sin((t - s) * 2.0f * kPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0.0f)
        return 0.0f;
    // Here the residue would sit at t = 1, where the decaying wave has not quite died out; the
    // exit makes the end exact.
    if (t >= 1.0f)
        return 1.0f;
    float s = ElasticShift(a, p);
    return a * std::exp2(-10.0f * t) * std::sin((t - s) * 2.0f * kPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    float s = ElasticShift(a, p);
    // Maps time to -1..1, so the wave grows up to 0 and decays after it. Both halves give 0.5 at
    // 0, since a times the sine of the shifted phase is -1 there.
    t = 2.0f * t - 1.0f;
    if (t < 0.0f)
        return -0.5f * a * std::exp2(10.0f * t) * std::sin((t - s) * 2.0f * kPi / p);
    return 0.5f * a * std::exp2(-10.0f * t) * std::sin((t - s) * 2.0f * kPi / p) + 1.0f;
}

// Indexed by the enum's numeric value, so the order has to match Ease exactly; the assertion below
// checks the count, not the order.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce"};
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float EvaluateEase(Ease ease, float t, const EaseParams& params) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float s = params.overshoot;
    const float a = params.amplitude < 1.0f ? 1.0f : params.amplitude;
    const float p = params.period;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            // The factor 4 is 0.5 * 2^3, a half-height cubic run at double speed: t = 0.25 gives
            // 0.0625 and t = 0.5 gives 0.5. The quart and quint cases get 8 and 16 the same way.
            if (t < 0.5f)
                return 4.0f * t * t * t;
            float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = 1.0f - t;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f)
                return 8.0f * t * t * t * t;
            float u = 1.0f - t;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = 1.0f - t;
            return 1.0f - u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f)
                return 16.0f * t * t * t * t * t;
            float u = 1.0f - t;
            return 1.0f - 16.0f * u * u * u * u * u;
        }
        case Ease::InExpo:
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f)
                return 0.0f;
            if (t >= 1.0f)
                return 1.0f;
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f
                       ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                       : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic:
            return InElastic(t, a, p > 0.0f ? p : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, a, p > 0.0f ? p : 0.3f);
        case Ease::InOutElastic:
            return InOutElastic(t, a, p > 0.0f ? p : 0.45f);
        case Ease::InBack:
            return (s + 1.0f) * t * t * t - s * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // The overshoot is scaled up for the two half-size pieces. At t = 0.5 the k terms
            // cancel, so both branches meet at 0.5 whatever the overshoot.
            float k = s * 1.525f;
            if (t < 0.5f)
                return 0.5f * (4.0f * t * t * ((k + 1.0f) * 2.0f * t - k));
            float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is a whole bounce at double speed and half height: t = 0.25 gives 0.5 * (1
            // - 0.765625), about 0.117.
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    }
    // Reached only by a value that matches no enumerator; it acts as Linear, the name EaseName
    // also falls back to.
    return t;
}

std::string_view EaseName(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace legion

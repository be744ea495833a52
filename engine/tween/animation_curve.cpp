/*
 * Stores keyframes sorted by time and evaluates the span around a requested time as a cubic
 * Hermite. The constructor and AddKey maintain the order that the binary search in Evaluate relies
 * on. Validate works on raw keys before a curve is built, because the constructor would sort away
 * a wrong order.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace legion {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Both tangents equal the line's slope, which makes the cubic straight: (0, 0) to (2, 1) gives
    // 0.5. Equal times would divide by zero, so they get slope 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

std::string AnimationCurve::Validate(const std::vector<Keyframe>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Keyframe& k = keys[i];
        // The first problem found wins. Infinite tangents pass because only NaN is tested; equal
        // times pass too, which allows a jump.
        const char* bad = !std::isfinite(k.time)     ? "time is not a finite number"
                          : !std::isfinite(k.value)  ? "value is not a finite number"
                          : std::isnan(k.inTangent)  ? "inTangent is not a number"
                          : std::isnan(k.outTangent) ? "outTangent is not a number"
                          : (i > 0 && k.time < keys[i - 1].time)
                              ? "time is before the previous key's"
                              : nullptr;
        if (bad)
            return "key " + std::to_string(i) + ": " + bad;
    }
    return {};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0.0f;
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    // First key strictly after `time`; the one before it starts the span.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0.0f)
        return k1.value;
    // Must come before the cubic, where an infinite tangent would give infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent))
        return k0.value;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Slopes are per unit of time, so `dt` scales them to the span. From (0, 0) leaving at slope 4
    // to (0.5, 1) arriving at 0, time 0.25 gives s = 0.5 and 0.125 * 0.5 * 4 + 0.5 * 1 = 0.75.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

float AnimationCurve::EvaluateNormalized(float t) const {
    // Without keys the result is `t` itself, a linear ease, whereas Evaluate gives 0.
    if (keys_.empty())
        return t;
    float t0 = keys_.front().time, t1 = keys_.back().time;
    return Evaluate(t0 + (t1 - t0) * t);
}

void AnimationCurve::AddKey(Keyframe key) {
    // Goes after keys of equal time, matching the constructor's stable sort.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

}  // namespace legion

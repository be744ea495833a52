// AnimationCurve: an authored curve of keyframes, evaluated by cubic Hermite interpolation.
//
// Designers shape pulses and loading bars with these instead of a named ease. Each key has a
// time, a value and the slopes (value per unit of time) arriving at it and leaving it; between
// two keys the curve is the cubic Hermite spline through both with those slopes. An infinite
// slope holds the value of the left key until the right one (a step). Outside the keys the
// curve keeps the value of the nearest end key. A curve used as a tween's ease is stretched
// over the tween's time: see EvaluateNormalized.
//
//     AnimationCurve pulse{{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}};
//     float v = pulse.Evaluate(0.25f);
//     AnimationCurve bar = AnimationCurve::EaseInOut(0, 0, 1, 1);
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace legion {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at this key
    float outTangent = 0.0f;  // slope leaving this key
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are kept sorted by time (stable, so equal times stay in the given order).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector(keys)) {}

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Empty string when every key is usable, else what is wrong with which key ("key 2: time is
    // not a finite number"), for loaders to prefix with file and entry. Tangents may be infinite
    // (steps); times and values must be finite.
    static std::string Validate(const std::vector<Keyframe>& keys);

    // The value at `time`: 0 without keys, the only key's value with one.
    float Evaluate(float time) const;
    // Evaluate at the point that is fraction t (0..1) of the way from the first key's time to
    // the last one's; this is how a curve eases a tween.
    float EvaluateNormalized(float t) const;

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace legion

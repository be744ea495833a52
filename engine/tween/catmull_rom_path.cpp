#include "engine/tween/catmull_rom_path.h"

#include <algorithm>

namespace legion {

void CatmullRomPath::Build(std::span<const Vector3> points, int resolution, bool closed) {
    points_.assign(points.begin(), points.end());
    resolution_ = std::clamp(resolution, 1, kMaxResolution);
    const int n = static_cast<int>(points_.size());
    closed_ = closed && n >= 3;  // a closed "path" of two points would be a line walked twice
    segments_ = n < 2 ? 0 : (closed_ ? n : n - 1);

    cumulative_.clear();
    cumulative_.push_back(0.0f);
    float total = 0.0f;
    for (int s = 0; s < segments_; ++s) {
        Vector3 prev = Evaluate(s, 0.0f);
        for (int k = 1; k <= resolution_; ++k) {
            Vector3 p = Evaluate(s, static_cast<float>(k) / static_cast<float>(resolution_));
            total += Vector3::Distance(prev, p);
            cumulative_.push_back(total);
            prev = p;
        }
    }
}

Vector3 CatmullRomPath::Control(int index) const {
    const int n = static_cast<int>(points_.size());
    if (closed_) return points_[static_cast<std::size_t>(((index % n) + n) % n)];
    if (index < 0) return points_[0] * 2.0f - points_[1];
    if (index >= n) return points_[static_cast<std::size_t>(n - 1)] * 2.0f -
                           points_[static_cast<std::size_t>(n - 2)];
    return points_[static_cast<std::size_t>(index)];
}

Vector3 CatmullRomPath::Evaluate(int segment, float t) const {
    if (segments_ == 0) return points_.empty() ? Vector3{} : points_[0];
    segment = std::clamp(segment, 0, segments_ - 1);
    Vector3 p0 = Control(segment - 1), p1 = Control(segment), p2 = Control(segment + 1),
            p3 = Control(segment + 2);
    if (t <= 0.0f) return p1;
    if (t >= 1.0f) return p2;
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

float CatmullRomPath::WaypointPercentage(int index) const {
    float len = length();
    if (len <= 0.0f || index <= 0) return 0.0f;
    if (index >= segments_) return 1.0f;
    return cumulative_[static_cast<std::size_t>(index * resolution_)] / len;
}

Vector3 CatmullRomPath::PointAt(float percentage) const {
    if (percentage >= 1.0f) return Evaluate(segments_ - 1, 1.0f);
    return PointAtDistance(std::max(percentage, 0.0f) * length());
}

Vector3 CatmullRomPath::PointAtDistance(float distance) const {
    if (segments_ == 0 || distance <= 0.0f) return Evaluate(0, 0.0f);
    if (distance >= length()) return Evaluate(segments_ - 1, 1.0f);
    // The table sample at or before `distance`, then the fraction towards the next one.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    auto j = static_cast<int>(it - cumulative_.begin()) - 1;
    float d0 = cumulative_[static_cast<std::size_t>(j)];
    float d1 = cumulative_[static_cast<std::size_t>(j + 1)];
    float frac = d1 > d0 ? (distance - d0) / (d1 - d0) : 0.0f;
    const int segment = j / resolution_;
    const float step = 1.0f / static_cast<float>(resolution_);
    const float t0 = static_cast<float>(j % resolution_) * step;
    float t = t0 + frac * step;
    // The parameter does not grow evenly with distance where the curve bends, so correct the
    // guess by one Newton step on the chord from the sample: over so short a span the chord is
    // the arc to third order, which keeps the speed even at any resolution.
    const Vector3 from = Evaluate(segment, t0);
    const Vector3 speed = Derivative(segment, t);
    const float speedSq = speed.SqrMagnitude();
    if (speedSq > 1e-12f) {
        float error = Vector3::Distance(from, Evaluate(segment, t)) - (distance - d0);
        t = std::clamp(t - error / std::sqrt(speedSq), t0, t0 + step);
    }
    return Evaluate(segment, t);
}

Vector3 CatmullRomPath::Derivative(int segment, float t) const {
    Vector3 p0 = Control(segment - 1), p1 = Control(segment), p2 = Control(segment + 1),
            p3 = Control(segment + 2);
    return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * t) +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * t * t)) *
           0.5f;
}

}  // namespace legion

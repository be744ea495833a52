/*
 * Builds a smooth curve through way-points and lets callers move along it by distance. Build
 * stores a cubic per segment and a table of running chord lengths; Locate turns a distance into a
 * segment and parameter through that table, and the point and tangent queries evaluate the cubic
 * there. Build must run again whenever the points change, since both tables derive from them.
 */
#include "engine/tween/catmull_rom_path.h"

#include <algorithm>

namespace legion {

void CatmullRomPath::Build(std::span<const Vector3> points, int resolution, bool closed) {
    points_.assign(points.begin(), points.end());
    resolution_ = std::clamp(resolution, 1, kMaxResolution);
    step_ = 1.0f / static_cast<float>(resolution_);
    const int n = static_cast<int>(points_.size());
    closed_ = closed && n >= 3;  // a closed "path" of two points would be a line walked twice
    // Four points make three segments when open, four when closed.
    segments_ = n < 2 ? 0 : (closed_ ? n : n - 1);

    // Control needs `points_` and `closed_`, and the length table below calls Evaluate, which
    // reads these coefficients, so the order of the steps matters.
    coefficients_.clear();
    for (int s = 0; s < segments_; ++s) {
        Vector3 p0 = Control(s - 1), p1 = Control(s), p2 = Control(s + 1), p3 = Control(s + 2);
        // Four entries per segment, for the powers 0 to 3 of t. The slope at a way-point is half
        // the difference of its neighbours, so adjoining segments meet with the same slope.
        coefficients_.push_back(p1);
        coefficients_.push_back((p2 - p0) * 0.5f);
        coefficients_.push_back((p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * 0.5f);
        coefficients_.push_back((p1 * 3.0f - p0 - p2 * 3.0f + p3) * 0.5f);
    }

    cumulative_.clear();
    // The leading zero gives segments * resolution + 1 entries; sample k of segment s is at s *
    // resolution + k.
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

// Accepts indices just outside the points, as a segment needs a neighbour on each side. An open
// path needs at least two points here.
Vector3 CatmullRomPath::Control(int index) const {
    const int n = static_cast<int>(points_.size());
    // The double modulo wraps negatives: with 5 points, -1 gives 4.
    if (closed_)
        return points_[static_cast<std::size_t>(((index % n) + n) % n)];
    // Mirrors the second point through the first: 0 and 3 give -3.
    if (index < 0)
        return points_[0] * 2.0f - points_[1];
    if (index >= n)
        return points_[static_cast<std::size_t>(n - 1)] * 2.0f -
               points_[static_cast<std::size_t>(n - 2)];
    return points_[static_cast<std::size_t>(index)];
}

Vector3 CatmullRomPath::Evaluate(int segment, float t) const {
    if (segments_ == 0)
        return points_.empty() ? Vector3{} : points_[0];
    segment = std::clamp(segment, 0, segments_ - 1);
    // The ends of a segment are its way-points exactly, not the rounded sum of the cubic.
    if (t <= 0.0f)
        return points_[static_cast<std::size_t>(segment)];
    // The modulo brings the last segment of a closed path back to point 0.
    if (t >= 1.0f)
        return points_[static_cast<std::size_t>((segment + 1) % points_.size())];
    const Vector3* c = &coefficients_[static_cast<std::size_t>(segment) * 4];
    return c[0] + (c[1] + (c[2] + c[3] * t) * t) * t;
}

// The slope per unit of t within the segment, not normalised, so its length varies along the path.
Vector3 CatmullRomPath::Derivative(int segment, float t) const {
    if (segments_ == 0)
        return {};
    segment = std::clamp(segment, 0, segments_ - 1);
    t = std::clamp(t, 0.0f, 1.0f);
    const Vector3* c = &coefficients_[static_cast<std::size_t>(segment) * 4];
    return c[1] + (c[2] * 2.0f + c[3] * (3.0f * t)) * t;
}

float CatmullRomPath::WaypointPercentage(int index) const {
    float len = length();
    if (len <= 0.0f || index <= 0)
        return 0.0f;
    // The final way-point of an open path, or the return to the start of a closed one.
    if (index >= segments_)
        return 1.0f;
    // Segments of length 3 and 1 put way-point 1 at 3 / 4 = 0.75.
    return cumulative_[static_cast<std::size_t>(index * resolution_)] / len;
}

// Finds the span containing `distance`; there must be at least one segment. `hint` carries the
// last answer between calls, so small forward steps avoid the binary search.
int CatmullRomPath::FindSample(float distance, int* hint) const {
    const int last = static_cast<int>(cumulative_.size()) - 2;  // last sample that starts a span
    auto inSpan = [&](int j) {
        return cumulative_[static_cast<std::size_t>(j)] <= distance &&
               distance < cumulative_[static_cast<std::size_t>(j + 1)];
    };
    if (hint) {
        // A stale hint does no harm: it is clamped, and a span is accepted only if it contains the
        // distance.
        int j = std::clamp(*hint, 0, last);
        for (int step = 0; step < 4 && j <= last; ++step, ++j)
            if (inSpan(j))
                return *hint = j;
    }
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    // upper_bound finds the first entry beyond the distance, so the span starts one earlier; the
    // clamp keeps j + 1 inside the table.
    int j = std::clamp(static_cast<int>(it - cumulative_.begin()) - 1, 0, last);
    if (hint)
        *hint = j;
    return j;
}

CatmullRomPath::Location CatmullRomPath::Locate(float distance, int* hint) const {
    // The table sample at or before `distance`, then the fraction towards the next one.
    const int j = FindSample(distance, hint);
    const float d0 = cumulative_[static_cast<std::size_t>(j)];
    const float d1 = cumulative_[static_cast<std::size_t>(j + 1)];
    // Coinciding samples have no length to divide by.
    const float frac = d1 > d0 ? (distance - d0) / (d1 - d0) : 0.0f;
    const int segment = j / resolution_;
    const float step = step_;
    // With resolution 10, sample 23 is segment 2 at t0 = 0.3.
    const float t0 = static_cast<float>(j - segment * resolution_) * step;
    float t = t0 + frac * step;
    // The parameter does not grow evenly with distance where the curve bends, so correct the
    // guess by one Newton step on the chord from the sample: over so short a span the chord is
    // the arc to third order, which keeps the speed even at any resolution.
    const Vector3 speed = Derivative(segment, t);
    const float speedSq = speed.SqrMagnitude();
    // Where the curve stands still the division is skipped and the linear guess stays.
    if (speedSq > 1e-12f) {
        // Positive when the guess lies too far: a chord of 0.6 for a wanted 0.5 at speed 10 moves
        // t back by 0.01. The clamp keeps t within its span.
        float error =
            Vector3::Distance(Evaluate(segment, t0), Evaluate(segment, t)) - (distance - d0);
        t = std::clamp(t - error / std::sqrt(speedSq), t0, t0 + step);
    }
    return {segment, t};
}

Vector3 CatmullRomPath::PointAt(float percentage, int* hint) const {
    // Also serves a path without segments, where Evaluate returns the single point or zero.
    if (percentage >= 1.0f)
        return Evaluate(segments_ - 1, 1.0f);
    return PointAtDistance(std::max(percentage, 0.0f) * length(), hint);
}

Vector3 CatmullRomPath::PointAtDistance(float distance, int* hint) const {
    if (segments_ == 0 || distance <= 0.0f)
        return Evaluate(0, 0.0f);
    if (distance >= length())
        return Evaluate(segments_ - 1, 1.0f);
    Location at = Locate(distance, hint);
    return Evaluate(at.segment, at.t);
}

void CatmullRomPath::PointAndTangentAt(float percentage, Vector3& point, Vector3& tangent,
                                       int* hint) const {
    const float distance = std::clamp(percentage, 0.0f, 1.0f) * length();
    // The ends go to the separate queries without `hint`, which stays unchanged; in between, one
    // Locate serves both results.
    if (segments_ == 0 || distance <= 0.0f || distance >= length()) {
        point = PointAt(percentage);
        tangent = TangentAt(percentage);
        return;
    }
    Location at = Locate(distance, hint);
    point = Evaluate(at.segment, at.t);
    tangent = Derivative(at.segment, at.t);
}

Vector3 CatmullRomPath::TangentAt(float percentage, int* hint) const {
    if (segments_ == 0)
        return {};
    const float distance = std::clamp(percentage, 0.0f, 1.0f) * length();
    // Also catches a path of zero length, so Locate is not reached.
    if (distance >= length())
        return Derivative(segments_ - 1, 1.0f);
    Location at = Locate(distance, hint);
    return Derivative(at.segment, at.t);
}

}  // namespace legion

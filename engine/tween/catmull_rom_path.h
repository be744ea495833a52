// CatmullRomPath: a smooth curve through way-points, walked at constant speed.
//
// The curve is the uniform Catmull-Rom spline through every way-point; at the ends of an open
// path the missing neighbours are mirrored (2·p0 − p1), so the curve leaves the first point and
// reaches the last one heading straight along the end segments. A closed path also runs from
// the last way-point back to the first.
//
// Constant speed comes from an arc-length table: each segment is sampled `resolution` times
// when the path is built, and a distance along the path is turned back into a spline parameter
// by interpolating in that table and refining with one Newton step; then the spline itself is
// evaluated, so every point returned lies on the curve. A lookup is a binary search over (segments
// × resolution) floats; building reuses the vectors' capacity, so rebuilding a path of the same
// size never allocates.
//
//     CatmullRomPath path;
//     path.Build(points, /*resolution=*/10, /*closed=*/false);
//     Vector3 p = path.PointAt(0.5f);   // halfway along, by distance
#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace legion {

class CatmullRomPath {
  public:
    static constexpr int kMaxResolution = 100;

    // `points`: the way-points in order, the first being where the path starts. Fewer than two
    // points make a path of length 0 that stays at the first point (or at the origin with none).
    // `resolution` is clamped to [1, kMaxResolution].
    void Build(std::span<const Vector3> points, int resolution, bool closed);

    // Length in the points' units (a polyline of the table's samples, so slightly below the
    // true curve length; the error shrinks with the square of the resolution).
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    bool closed() const { return closed_; }
    int resolution() const { return resolution_; }
    int waypointCount() const { return static_cast<int>(points_.size()); }
    Vector3 waypoint(int index) const { return points_.at(static_cast<std::size_t>(index)); }
    int segmentCount() const { return segments_; }

    // Fraction of the length at which way-point `index` lies (0 for the first; the closing
    // return of a closed path ends at 1 on the first point again).
    float WaypointPercentage(int index) const;

    // The point at fraction `percentage` (clamped to 0..1) of the length. 0 gives the first
    // way-point and 1 the last one (the first again when closed), exactly. `hint`, when given,
    // remembers where in the table the last lookup landed: a tween that moves a little each
    // frame then finds its place next to it instead of searching the whole table.
    Vector3 PointAt(float percentage, int* hint = nullptr) const;
    Vector3 PointAtDistance(float distance, int* hint = nullptr) const;
    // The direction of travel at that point (not normalised; zero on a path of length 0).
    Vector3 TangentAt(float percentage, int* hint = nullptr) const;
    // Both at once, for the price of one lookup.
    void PointAndTangentAt(float percentage, Vector3& point, Vector3& tangent,
                           int* hint = nullptr) const;

    // The raw spline on `segment` (0-based) at parameter t in [0, 1]; not constant speed.
    Vector3 Evaluate(int segment, float t) const;
    Vector3 Derivative(int segment, float t) const;  // d/dt of Evaluate

  private:
    struct Location {
        int segment;
        float t;
    };
    Vector3 Control(int index) const;  // way-point by index with the ends mirrored or wrapped
    int FindSample(float distance, int* hint) const;   // last table sample at or before distance
    Location Locate(float distance, int* hint) const;  // the spline parameter at a distance

    std::vector<Vector3> points_;
    // Per segment the cubic's coefficients c0..c3 (c0 + c1·t + c2·t² + c3·t³), made once at
    // Build so that a lookup costs a few multiply-adds.
    std::vector<Vector3> coefficients_;
    std::vector<float> cumulative_;  // distance at each table sample, segments_ × resolution_ + 1
    int resolution_ = 1;
    float step_ = 1.0f;  // spline parameter between two table samples
    int segments_ = 0;
    bool closed_ = false;
};

}  // namespace legion

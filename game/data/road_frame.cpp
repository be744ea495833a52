/*
 * Measures positions against a path on the x/z plane. The constructor sums up the path length at
 * each point; Locate and speed() both work from those sums, so the points are fixed once the frame
 * is built.
 */
#include "game/data/road_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/run_rules.h"

namespace legion {

namespace {
float Flat(Vector3 v) {
    return std::hypot(v.x, v.z);
}
}  // namespace

RoadFrame::RoadFrame(std::vector<Vector3> points) : points_(std::move(points)) {
    // The leading 0 gives length() an element to read even for an empty path.
    cumulative_.push_back(0);
    for (std::size_t i = 1; i < points_.size(); ++i)
        cumulative_.push_back(cumulative_.back() + Flat(points_[i] - points_[i - 1]));
}

void RoadFrame::Locate(Vector3 p, float& along, float& lateral) const {
    along = 0;
    lateral = 0;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < points_.size(); ++i) {
        Vector3 a = points_[i - 1], b = points_[i];
        float dx = b.x - a.x, dz = b.z - a.z, len2 = dx * dx + dz * dz;
        // Projects p onto the segment and holds it to the ends; a zero-length segment uses its
        // start instead of dividing by 0. From (0, 0) to (0, 10) in x/z, p = (1, 4) gives t = 0.4,
        // along 4 and lateral 1.
        float t =
            len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0f, 1.0f) : 0;
        float qx = a.x + dx * t, qz = a.z + dz * t;
        float d = std::hypot(p.x - qx, p.z - qz);
        // On a tie the earlier segment wins.
        if (d < best) {
            best = d;
            float len = std::sqrt(len2);
            along = cumulative_[i - 1] + t * len;
            // Right of the direction (dx, dz) is (dz, -dx).
            lateral = len > 0 ? ((p.x - qx) * dz - (p.z - qz) * dx) / len : 0;
        }
    }
}

float RoadFrame::speed() const {
    float last = cumulative_.size() >= 2 ? length() - cumulative_[cumulative_.size() - 2] : 0;
    float timed = length() - last;
    // Segments of 10, 20 and 30 give 3 * 60 / 30 = 6. A single segment leaves no timed length, so
    // the nominal speed is used.
    return timed > 0 ? run_rules::kRunSpeed * length() / timed : run_rules::kRunSpeed;
}

}  // namespace legion

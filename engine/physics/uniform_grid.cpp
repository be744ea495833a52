#include "engine/physics/uniform_grid.h"

#include <algorithm>
#include <bit>

#include "engine/physics/shape_raycast.h"

namespace legion {

void UniformGrid::Reset(float cellSize) {
    cellSize_ = cellSize > 0.0f ? cellSize : 1.0f;
    invCellSize_ = 1.0f / cellSize_;
    staged_.clear();
    sorted_.clear();
    items_.clear();
    oversize_.clear();
    hasExtent_ = false;
    bucketStart_.assign(3, 0);  // two empty buckets, so that any key finds one
    bucketShift_ = 63;
}

void UniformGrid::Add(std::uint32_t id, const Aabb& bounds) {
    if (id >= bounds_.size()) bounds_.resize(std::max<std::size_t>(id + 1, bounds_.size() * 2));
    bounds_[id] = bounds;
    CellRange r = RangeOf(bounds);
    if (!bounds.IsFinite() || !r.CoversAtMost(MaxCellsPerItem)) {
        oversize_.push_back(id);
        return;
    }
    items_.push_back(id);
    if (hasExtent_) {
        extent_.min = {std::fmin(extent_.min.x, bounds.min.x), std::fmin(extent_.min.y, bounds.min.y),
                       std::fmin(extent_.min.z, bounds.min.z)};
        extent_.max = {std::fmax(extent_.max.x, bounds.max.x), std::fmax(extent_.max.y, bounds.max.y),
                       std::fmax(extent_.max.z, bounds.max.z)};
    } else {
        extent_ = bounds;
        hasExtent_ = true;
    }
    for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
        for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
            for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) staged_.push_back({Key(x, y, z), id});
        }
    }
}

void UniformGrid::Finish() {
    // About two buckets per entry keeps unrelated cells from sharing buckets.
    std::size_t want = std::bit_ceil(std::max<std::size_t>(64, staged_.size() * 2));
    unsigned bits = static_cast<unsigned>(std::countr_zero(want));
    bucketShift_ = 64 - bits;
    bucketStart_.assign(want + 1, 0);
    for (const Entry& e : staged_) ++bucketStart_[Bucket(e.cell) + 1];
    for (std::size_t b = 1; b <= want; ++b) bucketStart_[b] += bucketStart_[b - 1];
    sorted_.resize(staged_.size());
    // Scatter with a running cursor per bucket, borrowed from bucketStart_ and then restored.
    for (const Entry& e : staged_) sorted_[bucketStart_[Bucket(e.cell)]++] = e;
    for (std::size_t b = want; b > 0; --b) bucketStart_[b] = bucketStart_[b - 1];
    bucketStart_[0] = 0;
}

bool UniformGrid::RayMeetsExtent(Vector3 origin, Vector3 direction, float maxDistance,
                                 float& enter, float& exit) const {
    return RayAabb(origin, direction, maxDistance, extent_, enter, exit);
}

}  // namespace legion

#include "engine/physics/uniform_grid.h"

#include <algorithm>
#include <bit>

#include "engine/physics/shape_raycast.h"

namespace legion {

void UniformGrid::Reset(float cellSize) {
    cellSize_ = cellSize > 0.0f ? cellSize : 1.0f;
    invCellSize_ = 1.0f / cellSize_;
    staged_.clear();  // sorted_ keeps its size: Finish overwrites what it needs
    items_.clear();
    oversize_.clear();
    crowded_.clear();
    hasExtent_ = false;
    // About two buckets per entry of the previous build; a scene that grew meanwhile only
    // shares buckets a little more until the next build.
    std::size_t buckets = std::bit_ceil(std::max<std::size_t>(64, lastEntryCount_ * 2));
    bucketShift_ = 64 - static_cast<unsigned>(std::countr_zero(buckets));
    // Storage grows with headroom and never shrinks, so that a scene that stays near the size
    // it has reached does not allocate again.
    if (bucketStart_.capacity() < buckets + 1) bucketStart_.reserve(2 * buckets + 1);
    bucketStart_.assign(buckets + 1, 0);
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
        extent_.min = MinOf(extent_.min, bounds.min);
        extent_.max = MaxOf(extent_.max, bounds.max);
    } else {
        extent_ = bounds;
        hasExtent_ = true;
    }
    for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
        for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
            for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                std::uint64_t key = Key(x, y, z);
                std::uint32_t b = Bucket(key);
                ++bucketStart_[b + 1];  // counted here, summed in Finish
                staged_.push_back({key, id, b});
            }
        }
    }
}

void UniformGrid::Finish() {
    std::size_t buckets = bucketStart_.size() - 1;
    for (std::size_t b = 0; b < buckets; ++b) {
        if (bucketStart_[b + 1] >= 2) crowded_.push_back(static_cast<std::uint32_t>(b));
        bucketStart_[b + 1] += bucketStart_[b];
    }
    if (sorted_.size() < staged_.size()) sorted_.resize(staged_.size() + staged_.size() / 2);
    // Scatter with a running cursor per bucket, borrowed from bucketStart_ and then restored.
    for (const Entry& e : staged_) sorted_[bucketStart_[e.bucket]++] = e;
    for (std::size_t b = buckets; b > 0; --b) bucketStart_[b] = bucketStart_[b - 1];
    bucketStart_[0] = 0;
    lastEntryCount_ = staged_.size();
}

bool UniformGrid::RayMeetsExtent(Vector3 origin, Vector3 direction, float maxDistance,
                                 float& enter, float& exit) const {
    return RayAabb(origin, direction, maxDistance, extent_, enter, exit);
}

}  // namespace legion

#include "engine/physics/uniform_grid.h"

#include <algorithm>
#include <bit>

#include "engine/physics/shape_raycast.h"

namespace legion {

void UniformGrid::Reset(float cellSize) {
    SetCellSize(cellSize);
    stagedCount_ = 0;  // staged_ and sorted_ keep their size: they are overwritten
    items_.clear();
    activeItems_.clear();
    oversize_.clear();
    crowded_.clear();
    hasExtent_ = false;
    // About one bucket per entry of the previous build (cells that share a bucket are told
    // apart by their keys); a scene that grew meanwhile shares a little more until next time.
    std::size_t buckets = std::bit_ceil(std::max<std::size_t>(64, lastEntryCount_));
    bucketShift_ = 64 - static_cast<unsigned>(std::countr_zero(buckets));
    // Storage grows with headroom and never shrinks, so that a scene that stays near the size
    // it has reached does not allocate again.
    if (bucketStart_.capacity() < buckets + 1)
        bucketStart_.reserve(2 * buckets + 1);
    bucketStart_.assign(buckets + 1, 0);
}

void UniformGrid::Add(std::uint32_t id, const Aabb& bounds, bool passive) {
    if (id >= bounds_.size()) {
        bounds_.resize(std::max<std::size_t>(id + 1, bounds_.size() * 2));
        passive_.resize(bounds_.size());
    }
    bounds_[id] = bounds;
    passive_[id] = passive;
    CellRange r = RangeOf(bounds);
    if (!bounds.IsFinite() || !r.CoversAtMost(MaxCellsPerItem)) {
        oversize_.push_back(id);
        return;
    }
    items_.push_back(id);
    if (!passive)
        activeItems_.push_back(id);
    if (hasExtent_) {
        extent_.min = MinOf(extent_.min, bounds.min);
        extent_.max = MaxOf(extent_.max, bounds.max);
    } else {
        extent_ = bounds;
        hasExtent_ = true;
    }
    std::size_t cells = static_cast<std::size_t>((r.hi[0] - r.lo[0] + 1) * (r.hi[1] - r.lo[1] + 1) *
                                                 (r.hi[2] - r.lo[2] + 1));
    if (stagedCount_ + cells > staged_.size())
        staged_.resize((stagedCount_ + cells) * 3 / 2 + 64);
    Entry* out = staged_.data() + stagedCount_;
    stagedCount_ += cells;
    std::uint32_t* counts = bucketStart_.data();
    for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
        for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
            for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                std::uint64_t key = Key(x, y, z);
                std::uint32_t b = Bucket(key);
                ++counts[b];  // counted here, summed in Finish
                *out++ = {key, id, b, passive ? 1u : 0u};
            }
        }
    }
}

void UniformGrid::Finish() {
    std::size_t buckets = bucketStart_.size() - 1;
    // Running totals up to and including each bucket; the scatter below then counts each
    // bucket back down to its start, which leaves bucket b in [start[b], start[b + 1]).
    std::uint32_t total = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        std::uint32_t n = bucketStart_[b];
        if (n >= 2)
            crowded_.push_back(static_cast<std::uint32_t>(b));
        total += n;
        bucketStart_[b] = total;
    }
    bucketStart_[buckets] = total;
    if (sorted_.size() < stagedCount_)
        sorted_.resize(stagedCount_ + stagedCount_ / 2);
    // Each bucket fills from its end: the passive entries first, so that they end up behind
    // the active ones.
    for (bool passive : {true, false}) {
        for (std::size_t i = 0; i < stagedCount_; ++i) {
            const Entry& e = staged_[i];
            if (static_cast<bool>(e.passive) == passive)
                sorted_[--bucketStart_[e.bucket]] = e;
        }
    }
    lastEntryCount_ = stagedCount_;
}

bool UniformGrid::RayMeetsExtent(Vector3 origin, Vector3 direction, float maxDistance, float& enter,
                                 float& exit) const {
    return RayAabb(origin, direction, maxDistance, extent_, enter, exit);
}

}  // namespace legion

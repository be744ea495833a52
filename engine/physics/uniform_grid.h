// The broadphase: a uniform grid of cubic cells, stored as a hash of the occupied cells.
//
//     grid.Reset(cellSize);
//     for (...) grid.Add(id, bounds);      // bounds already widened by the caller's margin
//     grid.Finish();
//     grid.ForEachPair([](uint32_t a, uint32_t b) { ... });   // each touching pair once
//     grid.VisitBox(box, [](uint32_t id) { ... });            // may repeat an id
//
// Building is a counting sort of (cell, id) entries into hash buckets, linear in the number of
// entries, and it only allocates when the scene grows past what it has seen. The bucket count
// follows the previous build (about one bucket per entry), so that Add can count as it goes. An
// item that covers more than MaxCellsPerItem cells (a long floor, or bounds that are not finite) is
// kept on a side list that is paired with everything instead of being spread over the cells. Ids
// are small integers (collider slots); they index the grid's own copy of the bounds.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/physics/grid_cells.h"
#include "engine/physics/shape_geometry.h"

namespace legion {

class UniformGrid : private GridCells {
  public:
    static constexpr int MaxCellsPerItem = 256;

    // Forgets every item; `cellSize` is in world units (> 0).
    void Reset(float cellSize);
    void Add(std::uint32_t id, const Aabb& bounds, bool passive = false);
    // Sorts the entries into buckets; call once after the last Add, before any visit.
    void Finish();

    std::size_t ItemCount() const { return items_.size() + oversize_.size(); }
    // The bounds an item was added with (ids not added read as garbage: callers know theirs).
    const Aabb& BoundsOf(std::uint32_t id) const { return bounds_[id]; }

    // Calls f(a, b) once for every pair of items whose added bounds overlap, unless both are
    // passive.
    template <class F>
    void ForEachPair(F&& f) const;

    // Calls f(id) for the items in the cells `box` covers (an id may come more than once) and
    // every oversize item. False, with nothing visited, when the box covers so many cells that
    // a plain scan of all items is cheaper: the caller then scans.
    template <class F>
    bool VisitBox(const Aabb& box, F&& f) const;

    // Walks the cells along a ray (unit direction), nearest first, calling f(id) for the items
    // there and for every oversize item; f returns the distance past which nothing matters
    // any more (the best hit so far), which ends the walk early. An id may come more than once.
    // False, with nothing visited, when the walk would be longer than a plain scan.
    template <class F>
    bool VisitRay(Vector3 origin, Vector3 direction, float maxDistance, F&& f) const;

  private:
    struct Entry {
        std::uint64_t cell;
        std::uint32_t id;
        std::uint32_t bucket : 31;
        std::uint32_t passive : 1;  // Finish puts a bucket's passive entries after the others
    };

    std::uint32_t Bucket(std::uint64_t key) const {
        return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ull) >> bucketShift_);
    }
    bool RayMeetsExtent(Vector3 origin, Vector3 direction, float maxDistance, float& enter,
                        float& exit) const;
    template <class F>
    void VisitCell(std::int64_t x, std::int64_t y, std::int64_t z, F& f) const {
        std::uint64_t key = Key(x, y, z);
        std::uint32_t b = Bucket(key);
        for (std::uint32_t i = bucketStart_[b], e = bucketStart_[b + 1]; i < e; ++i) {
            if (sorted_[i].cell == key)
                f(sorted_[i].id);
        }
    }

    std::vector<Aabb> bounds_;   // by id
    std::vector<Entry> staged_;  // the first stagedCount_, in the order added
    std::size_t stagedCount_ = 0;
    std::vector<Entry> sorted_;               // grouped by bucket
    std::vector<std::uint32_t> bucketStart_;  // bucket b holds sorted_[start[b], start[b + 1])
    std::vector<std::uint32_t> crowded_;      // buckets holding two entries or more
    std::vector<std::uint32_t> items_;        // ids spread over cells
    std::vector<std::uint32_t> activeItems_;  // the ones of them that are not passive
    std::vector<std::uint32_t> oversize_;     // ids on the side list
    std::vector<bool> passive_;               // by id
    unsigned bucketShift_ = 58;               // 64 - log2(bucket count)
    std::size_t lastEntryCount_ = 0;          // entries of the previous build
    Aabb extent_{};                           // union of the cell items' bounds
    bool hasExtent_ = false;
};

template <class F>
void UniformGrid::ForEachPair(F&& f) const {
    for (std::uint32_t b : crowded_) {
        std::uint32_t s = bucketStart_[b], e = bucketStart_[b + 1];
        // The bucket's active entries come first; a passive one and the ones after it need not
        // start a pair.
        for (std::uint32_t i = s; i < e && !sorted_[i].passive; ++i) {
            const Entry& ei = sorted_[i];
            const Aabb& A = bounds_[ei.id];
            for (std::uint32_t j = i + 1; j < e; ++j) {
                const Entry& ej = sorted_[j];
                if (ej.cell != ei.cell)
                    continue;
                const Aabb& B = bounds_[ej.id];
                if (!A.Overlaps(B))
                    continue;
                // Both items cover the cell holding the corner max(A.min, B.min) of their
                // common box; report the pair only from that cell so that it comes once.
                std::uint64_t home =
                    Key(CellCoord(MaxOf(A.min.x, B.min.x)), CellCoord(MaxOf(A.min.y, B.min.y)),
                        CellCoord(MaxOf(A.min.z, B.min.z)));
                if (home == ei.cell)
                    f(ei.id, ej.id);
            }
        }
    }
    for (std::size_t i = 0; i < oversize_.size(); ++i) {
        std::uint32_t o = oversize_[i];
        const Aabb& A = bounds_[o];
        bool passive = passive_[o];
        for (std::uint32_t id : passive ? activeItems_ : items_) {
            if (A.Overlaps(bounds_[id]))
                f(o, id);
        }
        for (std::size_t j = i + 1; j < oversize_.size(); ++j) {
            std::uint32_t p = oversize_[j];
            if (!(passive && passive_[p]) && A.Overlaps(bounds_[p]))
                f(o, p);
        }
    }
}

template <class F>
bool UniformGrid::VisitBox(const Aabb& box, F&& f) const {
    CellRange r = RangeOf(box);
    if (!r.CoversAtMost(static_cast<std::int64_t>(items_.size()) + 64))
        return false;
    for (std::uint32_t o : oversize_)
        f(o);
    if (!hasExtent_ || !box.Overlaps(extent_))
        return true;
    for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
        for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
            for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z)
                VisitCell(x, y, z, f);
        }
    }
    return true;
}

template <class F>
bool UniformGrid::VisitRay(Vector3 origin, Vector3 direction, float maxDistance, F&& f) const {
    float enter = 0.0f, exit = 0.0f;
    bool crosses = hasExtent_ && RayMeetsExtent(origin, direction, maxDistance, enter, exit);
    std::int64_t steps = 0;
    std::int64_t c[3] = {0, 0, 0};
    if (crosses) {
        Vector3 p0 = origin + direction * enter, p1 = origin + direction * exit;
        c[0] = CellCoord(p0.x);
        c[1] = CellCoord(p0.y);
        c[2] = CellCoord(p0.z);
        steps = std::llabs(CellCoord(p1.x) - c[0]) + std::llabs(CellCoord(p1.y) - c[1]) +
                std::llabs(CellCoord(p1.z) - c[2]) + 1;
        if (steps > static_cast<std::int64_t>(items_.size()) + 64)
            return false;
    }
    float cutoff = maxDistance;
    auto visit = [&](std::uint32_t id) { cutoff = f(id); };
    for (std::uint32_t o : oversize_)
        visit(o);
    if (!crosses)
        return true;

    // Cell walk in the order the ray enters the cells (Amanatides and Woo).
    float dir[3] = {direction.x, direction.y, direction.z};
    float org[3] = {origin.x, origin.y, origin.z};
    std::int64_t step[3];
    float next[3], delta[3];
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-12f) {
            step[i] = 0;
            next[i] = INFINITY;
            delta[i] = INFINITY;
            continue;
        }
        step[i] = dir[i] > 0 ? 1 : -1;
        float boundary = static_cast<float>(c[i] + (dir[i] > 0 ? 1 : 0)) * cellSize_;
        next[i] = (boundary - org[i]) / dir[i];
        delta[i] = cellSize_ / std::fabs(dir[i]);
    }
    float cellEnter = enter;
    for (std::int64_t n = 0; n < steps + 2; ++n) {
        if (cellEnter > cutoff)
            break;  // every later cell starts beyond the best hit
        VisitCell(c[0], c[1], c[2], visit);
        int axis = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
        cellEnter = next[axis];
        if (cellEnter > exit)
            break;
        c[axis] += step[axis];
        next[axis] += delta[axis];
    }
    return true;
}

}  // namespace legion

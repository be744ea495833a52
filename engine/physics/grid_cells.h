// The cell arithmetic the broadphase grids share: cubic cells of one edge length (world units),
// cell coordinates clamped to ±(2^20 − 1) so that far-away or non-finite bounds still land in a
// valid cell, a cell's 64-bit key, and the range of cells a box covers.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/physics/shape_geometry.h"

namespace legion {

class GridCells {
  protected:
    static constexpr std::int64_t CoordLimit = (std::int64_t{1} << 20) - 1;

    struct CellRange {
        std::int64_t lo[3], hi[3];
        // Whether the range has at most `limit` cells (without overflowing on huge ranges).
        bool CoversAtMost(std::int64_t limit) const {
            std::int64_t count = 1;
            for (int i = 0; i < 3; ++i) {
                count *= hi[i] - lo[i] + 1;
                if (count > limit)
                    return false;
            }
            return true;
        }
    };

    std::int64_t CellCoord(float v) const {
        // Inside the range a truncation corrected downwards is the floor (std::floor is a long
        // sequence without SSE4.1, and this runs for every bound of every item).
        float f = v * invCellSize_;
        constexpr float limit = static_cast<float>(CoordLimit);
        if (!(f > -limit))
            return -CoordLimit;
        if (!(f < limit))
            return CoordLimit;
        std::int64_t i = static_cast<std::int64_t>(f);
        return i - (f < static_cast<float>(i) ? 1 : 0);
    }
    CellRange RangeOf(const Aabb& b) const {
        return {{CellCoord(b.min.x), CellCoord(b.min.y), CellCoord(b.min.z)},
                {CellCoord(b.max.x), CellCoord(b.max.y), CellCoord(b.max.z)}};
    }
    static std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z) {
        return (static_cast<std::uint64_t>(x + CoordLimit + 1) << 42) |
               (static_cast<std::uint64_t>(y + CoordLimit + 1) << 21) |
               static_cast<std::uint64_t>(z + CoordLimit + 1);
    }
    // How many cells a walk along the ray (unit `direction`) from `enter` to `exit` crosses, at
    // most (distances along the ray).
    std::int64_t RayCellCount(Vector3 origin, Vector3 direction, float enter, float exit) const {
        Vector3 p0 = origin + direction * enter, p1 = origin + direction * exit;
        return std::llabs(CellCoord(p1.x) - CellCoord(p0.x)) +
               std::llabs(CellCoord(p1.y) - CellCoord(p0.y)) +
               std::llabs(CellCoord(p1.z) - CellCoord(p0.z)) + 1;
    }

    // Walks those cells in the order the ray enters them (Amanatides and Woo), calling
    // visit(x, y, z) for each; visit answers the distance past which nothing matters any more
    // (`cutoff` to begin with), which ends the walk early.
    template <class F>
    void WalkRay(Vector3 origin, Vector3 direction, float enter, float exit, float cutoff,
                 F&& visit) const {
        const Vector3 p0 = origin + direction * enter;
        std::int64_t c[3] = {CellCoord(p0.x), CellCoord(p0.y), CellCoord(p0.z)};
        const std::int64_t steps = RayCellCount(origin, direction, enter, exit);
        const float dir[3] = {direction.x, direction.y, direction.z};
        const float org[3] = {origin.x, origin.y, origin.z};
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
            cutoff = visit(c[0], c[1], c[2]);
            int axis =
                next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
            cellEnter = next[axis];
            if (cellEnter > exit)
                break;
            c[axis] += step[axis];
            next[axis] += delta[axis];
        }
    }

    // A cell edge of `cellSize` world units (1 when it is not positive).
    void SetCellSize(float cellSize) {
        cellSize_ = cellSize > 0.0f ? cellSize : 1.0f;
        invCellSize_ = 1.0f / cellSize_;
    }

    float cellSize_ = 1.0f, invCellSize_ = 1.0f;
};

}  // namespace legion

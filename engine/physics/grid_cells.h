// The cell arithmetic the broadphase grids share: cubic cells of one edge length (world units),
// cell coordinates clamped to ±(2^20 − 1) so that far-away or non-finite bounds still land in a
// valid cell, a cell's 64-bit key, and the range of cells a box covers.
#pragma once

#include <cstdint>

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
    // A cell edge of `cellSize` world units (1 when it is not positive).
    void SetCellSize(float cellSize) {
        cellSize_ = cellSize > 0.0f ? cellSize : 1.0f;
        invCellSize_ = 1.0f / cellSize_;
    }

    float cellSize_ = 1.0f, invCellSize_ = 1.0f;
};

}  // namespace legion

// The arena grid's vocabulary: one cell of the 5 × 3 grid (DataMatrix), linked to its marker in
// the scene (TransPos, game/run/trans_pos.h), and the soldiers' pick collider
// (ColliderRaycastArena).
//
// Cells are addressed (x, y) with x in 0..4 and y in 0..2. Whenever a free cell is looked for,
// the search runs y from 2 down to 0 and, in each row, x from 0 up to 4 (ArenaFillOrder).
#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "game/data/game_save.h"
#include "game/run/trans_pos.h"

namespace legion {

class SoldierBase;

inline constexpr int kArenaColumns = 5;  // x 0..4
inline constexpr int kArenaRows = 3;     // y 0..2
inline constexpr int kArenaCells = kArenaColumns * kArenaRows;

// A 5 × 3 array indexed [x][y].
template <class T>
using ArenaArray = std::array<std::array<T, kArenaRows>, kArenaColumns>;

struct ArenaCell {
    int x = 0, y = 0;
    bool operator==(const ArenaCell&) const = default;
};

// The cells in the order every free-cell search uses: row y = 2 first, x from 0 to 4 in a row.
constexpr std::array<ArenaCell, kArenaCells> ArenaFillOrder() {
    std::array<ArenaCell, kArenaCells> order{};
    int i = 0;
    for (int y = kArenaRows - 1; y >= 0; --y)
        for (int x = 0; x < kArenaColumns; ++x)
            order[static_cast<std::size_t>(i++)] = {x, y};
    return order;
}

constexpr bool IsArenaCell(int x, int y) {
    return x >= 0 && x < kArenaColumns && y >= 0 && y < kArenaRows;
}

// One grid cell. Level 0 is an empty cell; soldiers have levels from 1.
struct DataMatrix {
    SoldierType type = SoldierType::Melee;
    int level = 0;
    Weak<TransPos> transPos;  // the cell's marker in the scene

    bool empty() const { return level == 0; }
};

// A soldier's pick collider: a trigger capsule standing on the soldier's pivot, in world units
// (before the soldier's scale). Its radius is how far arms and weapon reach from the centre.
inline constexpr float kPickCapsuleRadius = 0.45f;
inline constexpr float kPickCapsuleHeight = 1.8f;

// On a soldier's pick collider (layer "SoldierRaycastArena"): names the soldier it belongs to.
class ColliderRaycastArena : public Component {
  public:
    Weak<SoldierBase> soldierScript;
};

}  // namespace legion

// Billboard signs: what the boards beside the road show — the game's emblem (a shield over two
// crossed swords), the level being played (a pennant and its number), or chevrons pointing the
// way ahead — built from primitive pieces on the board's face, so they stand in the world's
// light and perspective like the rest of the road.
//
//     GameObject* face = ...;          // the board's face: its front looks along local -z
//     DressBillboard(*face, BillboardSign::Level, 12, /*aheadIsPlusX=*/true);
#pragma once

#include "engine/core/game_object.h"

namespace legion {

enum class BillboardSign { Logo, Level, Arrows };
inline constexpr int kBillboardSignCount = 3;

// The sign of the n-th board of a level (n from 0): the three kinds in turn.
BillboardSign BillboardSignAt(int n);

// Adds the board (3.2 × 1.8 world units, its middle 2.2 above `face`'s origin, on a post) and
// the sign's pieces to `face`. `levelNumber` (1..999, clamped) is shown by the Level sign;
// `aheadIsPlusX` tells the Arrows sign which way along the face the road runs on.
void DressBillboard(GameObject& face, BillboardSign sign, int levelNumber, bool aheadIsPlusX);

}  // namespace legion

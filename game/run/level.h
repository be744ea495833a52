// Level: the root component of a built level — its road pieces, its arena and the "Obstacles"
// and "Soldiers" children that the run deactivates once the crowd reaches the arena.
#pragma once

#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "game/run/level_data.h"

namespace legion {

class Arena;

// One road piece of a built level, with its two billboard variants (either may be absent).
class Road : public Component {
  public:
    RoadPiece piece;
    Weak<GameObject> billboards[2];
};

class Level : public Component {
  public:
    int level = 0;
    std::vector<Weak<Road>> roads;
    Weak<Arena> arena;
    Weak<GameObject> trapParent;      // "Obstacles"
    Weak<GameObject> soldiersParent;  // "Soldiers"

    // Shows one billboard on every fourth road piece from the third on, alternating the two
    // variants from a random start.
    void InitAdverty(std::mt19937& rng);
};

// Builds a level's objects from its template under `parent`.
Level* BuildLevel(const LevelTemplate& data, Transform* parent);

}  // namespace legion

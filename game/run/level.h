// Level: the root component of a built level — its road pieces, its arena and the "Obstacles"
// and "Soldiers" children that the run deactivates once the crowd reaches the arena.
//
//     Level* level = BuildLevel(*table->Find(3), &map->transform());
#pragma once

#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "game/run/level_data.h"
#include "game/run/road.h"

namespace legion {

class Arena;

class Level : public Component {
  public:
    int level = 0;
    std::vector<Weak<Road>> roads;  // in running order
    Weak<Arena> arena;
    Weak<GameObject> trapParent;      // "Obstacles"
    Weak<GameObject> soldiersParent;  // "Soldiers"

    // Shows one billboard on every fourth road piece from the third on, alternating the two
    // variants from a random start.
    void InitAdverty(std::mt19937& rng);
};

// Builds a level's objects from its template under `parent`: road pieces with their surfaces,
// way-points and billboards; every obstacle with its trigger, component and look; the waiting
// soldiers (from GameManager's soldier templates); the arena floor and its cell markers.
Level* BuildLevel(const LevelTemplate& data, Transform* parent);

}  // namespace legion

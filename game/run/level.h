// Level: the root component of a built level — its road pieces, its arena and the "Obstacles"
// and "Soldiers" children that the run deactivates once the crowd reaches the arena.
//
//     Level* level = BuildLevel(*table->Find(3), &map->transform());
//
// A level is built bare: what it needs to be played. Its look (scenery, road marks, the camera's
// start) belongs to the scene that shows it, which hands it in as a LevelDresser on the object
// levels are built under; the run never includes the scenes above it.
#pragma once

#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "game/data/level_data.h"
#include "game/run/road.h"

namespace legion {

class LevelArena;

class Level : public Component {
  public:
    int level = 0;
    std::vector<Weak<Road>> roads;    // in running order
    Weak<LevelArena> arena;           // none when the scene gave no LevelArenaMaker
    Weak<GameObject> trapParent;      // "Obstacles"
    Weak<GameObject> soldiersParent;  // "Soldiers"

    // Shows one billboard on every fourth road piece from the third on, alternating the two
    // variants from a random start.
    void InitAdverty(std::mt19937& rng);
};

// What a scene puts on the object it builds levels under, to dress every level built there.
class LevelDresser : public Component {
  public:
    // Called once for each level BuildLevel builds under this object, right after the build.
    virtual void DressLevel(Level& level, const LevelTemplate& data) = 0;
};

// Builds a level's objects from its template under `parent`: road pieces with their surfaces,
// way-points and billboards; every obstacle with its trigger, component and look; the waiting
// soldiers (from GameManager's soldier templates); the arena, made by the LevelArenaMaker on
// `parent`'s object (level_arena.h), which makes its floor, cell markers and formation when it
// wakes. Then the LevelDresser on `parent`'s object, if any, dresses it.
Level* BuildLevel(const LevelTemplate& data, Transform* parent);

}  // namespace legion

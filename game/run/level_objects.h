// The builders of a level's pieces, used by BuildLevel (level.cpp). Every piece is built at the
// world pose its template gives; obstacles over an elevated deck stand on the deck.
#pragma once

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "game/data/level_data.h"

namespace legion {

class LevelArena;
class LevelArenaMaker;
class HideTrapBase;
class Road;

// What later pieces refer to by id while a level is built.
struct LevelBuildContext {
    const LevelTemplate& data;
    std::map<std::string, Weak<HideTrapBase>> traps;  // tnt obstacles and collapsing/elevated roads
    std::map<std::string, Weak<GameObject>> grounds;  // elevated roads' landing markers
    int levelNumber = 1;  // the level the player plays (its billboards show it)
    int billboards = 0;   // road pieces with billboards built so far
};

Road* BuildRoadPiece(const RoadPiece& piece, Transform* parent, LevelBuildContext& context);
// Switches and high jumps need the pieces they name to be built already.
void BuildObstacle(const Obstacle& obstacle, Transform* parent, LevelBuildContext& context);
// A soldier waiting on the road, from GameManager's soldier templates (skipped, with an error,
// when the catalogue has no such soldier).
void BuildWaitingSoldier(const WaitingSoldier& soldier, Transform* parent);
// The level's "Arena" object with the arena `maker` adds to it; none without a maker.
LevelArena* BuildArena(const ArenaTemplate& arena, Transform* parent, LevelArenaMaker* maker);

// The height of the surface at `p`: the deck of an elevated piece that covers it, else p.y.
float SurfaceHeight(const LevelTemplate& level, Vector3 p);

}  // namespace legion

// Levels of a test's own making, for tests that play the real main scene on known geometry.
#pragma once

#include "game/data/level_data.h"

namespace legion::test {

// A road of `pieces` straight pieces of 20 along `yaw` from the origin (way-points at 5 and 15
// of each), no obstacles, and an arena 12 past the end with one enemy.
inline LevelTemplate StraightLevel(int pieces, int startCrowd, float yaw = 0) {
    LevelTemplate t;
    t.level = 1;
    t.startCrowd = startCrowd;
    const Vector3 forward = YawForward(yaw);
    for (int i = 0; i < pieces; ++i) {
        RoadPiece r;
        r.position = forward * (20.0f * i);
        r.yaw = yaw;
        r.length = 20;
        r.wayPoints = {forward * (20.0f * i + 5), forward * (20.0f * i + 15)};
        t.roads.push_back(r);
    }
    t.arena.position = forward * (20.0f * pieces + 12);
    t.arena.yaw = yaw;
    t.arena.grid = {{-4, 0, -6}, {2, 2}};
    t.arena.enemyGrid = {{-4, 0, 3}, {2, 2}};
    EnemyPlacement e;
    e.cellX = 2;
    e.cellY = 0;
    t.arena.enemies.push_back(e);
    return t;
}

}  // namespace legion::test

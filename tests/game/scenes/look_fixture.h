// What the look tests add to the main-scene fixture (RunScene, run_fixture.h): a level with a
// pair of gates to dress, and the world centres of a dressing's pieces.
#pragma once

#include <vector>

#include "game/scenes/level_dressing.h"
#include "tests/game/run/run_fixture.h"

namespace legion::test {

// A road of `pieces` straight pieces of 20 along `yaw` from the origin (way-points at 5 and 15
// of each), a pair of gates on the second piece, and the arena 12 past the end.
inline LevelTemplate LookLevel(int pieces, float yaw = 0) {
    LevelTemplate t = StraightLevel(pieces, 1, yaw);
    const Vector3 forward = YawForward(yaw);
    Obstacle gate;
    gate.type = ObstacleType::Gate;
    gate.id = "gate_a";
    gate.position = forward * 30.0f;
    gate.yaw = yaw;
    gate.left = 5;
    gate.right = -3;
    t.obstacles.push_back(gate);
    return t;
}

// Every dressing piece's centre in world space.
inline std::vector<Vector3> PieceCentres(const LevelDressing& d) {
    std::vector<Vector3> out;
    Matrix4x4 world = d.transform().localToWorldMatrix();
    for (const LevelDressing::Piece& p : d.pieces)
        out.push_back(world.MultiplyPoint(p.local.MultiplyPoint({0, 0, 0})));
    return out;
}

}  // namespace legion::test

// LookScene: the started game's main scene with a level of the test's own making, so that what
// the player would see (the dressing, the camera, the draw list) can be checked on known
// geometry. The real scene builders, level builder and level look run; only the level table is
// replaced.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render_scene/scene_render_module.h"
#include "game/core/game_manager.h"
#include "game/core/main_camera.h"
#include "game/run/level.h"
#include "game/run/level_manager.h"
#include "game/scenes/level_dressing.h"
#include "tests/support/game_harness.h"
#include "tests/support/test_levels.h"

namespace legion::testing {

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

struct LookScene : ::testing::Test {
    GameHarness game;

    void OpenMain() { game.OpenMain(); }
    void Play(const LevelTemplate& level) { game.PlayLevel(level); }

    Level& level() { return *LevelManager::ins()->currentLevel.Get(); }
    Camera& camera() { return MainCamera::main()->camera(); }

    static GameObject* FindIn(GameObject* root, const std::string& name) {
        if (!root)
            return nullptr;
        if (root->name() == name)
            return root;
        for (Transform* child : root->transform().children())
            if (GameObject* found = FindIn(&child->gameObject(), name))
                return found;
        return nullptr;
    }

    // Every dressing piece's centre in world space.
    static std::vector<Vector3> PieceCentres(const LevelDressing& d) {
        std::vector<Vector3> out;
        Matrix4x4 world = d.transform().localToWorldMatrix();
        for (const LevelDressing::Piece& p : d.pieces)
            out.push_back(world.MultiplyPoint(p.local.MultiplyPoint({0, 0, 0})));
        return out;
    }
};

}  // namespace legion::testing

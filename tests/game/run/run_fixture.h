// RunScene: the main scene of a started game with a level of the test's own making (a straight
// road in pieces of 20, see test_levels.h, with the obstacles and waiting soldiers the test adds,
// and an arena after the last piece), so that what the player would meet or see — the run, the
// arena, the dressing, the camera — can be checked on known geometry. The real scene, builders,
// level look, physics and tweens run; only the level table is replaced.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics_scene/physics_module.h"
#include "game/core/game_manager.h"
#include "game/core/main_camera.h"
#include "game/run/camera_follow.h"
#include "game/run/level.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/soldier.h"
#include "game/run/world_text.h"
#include "game/ui/scene_controller.h"
#include "tests/support/game_harness.h"
#include "tests/support/test_levels.h"

namespace legion::test {

inline Obstacle MakeObstacle(ObstacleType type, std::string id, Vector3 position,
                             Vector3 size = {}) {
    Obstacle o;
    o.type = type;
    o.id = std::move(id);
    o.position = position;
    o.size = size;
    return o;
}

struct RunScene : ::testing::Test {
    GameHarness game;

    void OpenMain() { game.OpenMain(); }
    void Play(const LevelTemplate& level) { game.PlayLevel(level); }

    Player& player() { return *Player::ins(); }
    Level& level() { return *LevelManager::ins()->currentLevel.Get(); }
    Camera& camera() { return MainCamera::main()->camera(); }
    Transform& container() { return player().containerArmy->transform(); }
    int Crowd() { return player().CrowdCount(); }
    std::vector<SoldierBase*> CrowdSoldiers() {
        std::vector<SoldierBase*> out;
        for (const auto& s : player().baseSoldiers)
            if (SoldierBase* u = s.Get())
                out.push_back(u);
        return out;
    }
    // `root` or its first descendant (depth first) named `name`.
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
    GameObject* LevelObject(const std::string& name) { return FindIn(&level().gameObject(), name); }
    // Seconds of game time the run takes to bring the crowd's centre to road z `z`.
    void RunToZ(float z, double timeout = 60) {
        ASSERT_TRUE(game.RunUntil([&] { return player().transform().position().z >= z; }, timeout))
            << "the crowd did not reach z " << z;
    }
    bool PopupOpened(const std::string& name) { return game.Saw("popup", name); }
    bool SawState(const std::string& state) {
        for (const auto& e : game.events)
            if (e.type == "state" && e.fields.value("state", "") == state)
                return true;
        return false;
    }
};

}  // namespace legion::test

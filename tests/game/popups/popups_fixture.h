// Fixtures of the popup, sound and currency tests: a bare world to build single components in,
// and the main scene of a started game.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "game/core/data_manager.h"
#include "game/ui/scene_controller.h"
#include "tests/support/game_harness.h"

namespace legion::testing {

// An empty scene in a world with tweens, stepped in fixed 1/60 s frames. Objects made with
// GameObject::Create land in it.
class BareWorld : public ::testing::Test {
  protected:
    static constexpr float kStep = 1.0f / 60.0f;

    BareWorld() {
        world.AddModule<TweenManager>();
        world.RegisterScene("Test", [](SceneGraph&) {});
        world.LoadSceneImmediately("Test");
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(kStep);
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Steps until `seconds` of real time have passed since the world began.
    void RunUntilTime(double seconds) {
        while (world.time().realtimeSinceStartup + 1e-6 < seconds)
            world.Step(kStep);
    }
    double now() const { return world.time().realtimeSinceStartup; }

    World world;
};

// A started game, run until its main scene has been built.
class MainSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.OpenMain();
        controller = SceneController::ins();
        save = DataManager::ins()->gameSave.get();
        ASSERT_TRUE(controller && save);
    }
    int Count(const std::string& type, const std::string& name) const {
        return game.Count(type, name);
    }

    GameHarness game;
    SceneController* controller = nullptr;
    GameSave* save = nullptr;
};

}  // namespace legion::testing

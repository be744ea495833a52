// CoreFixture: what a shared-service test needs — a fresh data folder, the game environment in
// it, a world with the tween module, fixed 1/60 s frames, and every logged error kept in order.
//
//     TEST_F(CoreFixture, Something) {
//         auto* host = Build([] { return GameObject::Create("Host")->AddComponent<Host>(); });
//         RunSeconds(0.5);
//         EXPECT_THAT(errors, IsEmpty());
//     }
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "game/services/game_environment.h"
#include "tests/support/temp_dir.h"
#include "tests/support/world_fixture.h"

namespace legion::test {

class CoreFixture : public ::testing::Test, public FixedFrames<CoreFixture> {
  public:
    void StepFrame(float step) { world.Step(step); }

  protected:
    CoreFixture()
        : env(GameOptions{dir_.path(), std::filesystem::path(LEGION_SOURCE_DIR) / "assets", 7,
                          BuildKind::Release}) {
        world.AddModule<TweenManager>();
        listener_ = Logging::AddListener([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Error)
                errors.push_back(message);
        });
    }
    ~CoreFixture() override { listener_.Reset(); }

    // Runs `build` as a scene builder or prefab runs: Awake of everything it creates comes
    // after it returns, so the fields it sets are in place first.
    template <class F>
    auto Build(F&& build) {
        world.BeginDeferredActivation();
        auto result = build();
        world.EndDeferredActivation();
        return result;
    }

  private:
    legion::test::TempDir dir_;  // first made, last removed

  protected:
    GameEnvironment env;
    World world;
    std::vector<std::string> errors;

  private:
    LogListener listener_;
};

}  // namespace legion::test

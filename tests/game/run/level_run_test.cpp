// A whole shipped level played headless as a player would: the start button, then a finger
// steering the crowd towards the better gate of each pair and away from each trap, until the
// crowd reaches the arena.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "tests/game/run/run_fixture.h"

namespace legion::test {
namespace {

// Where the crowd's centre should be (x) for the next obstacle ahead of `z`.
float TargetX(const LevelTemplate& level, float z) {
    const Obstacle* next = nullptr;
    for (const Obstacle& o : level.obstacles)
        if (o.position.z > z + 0.5f && (!next || o.position.z < next->position.z) &&
            (o.type == ObstacleType::Gate || o.type == ObstacleType::Trap ||
             o.type == ObstacleType::Fall || o.type == ObstacleType::Kamikaze))
            next = &o;
    if (!next)
        return 0;
    if (next->type == ObstacleType::Gate) {
        if (next->center || !next->left || !next->right)
            return next->position.x;
        float quarter = next->width / 4;
        return *next->left >= *next->right ? next->position.x - quarter
                                           : next->position.x + quarter;
    }
    // A hazard: the lane on the far side of it.
    return next->position.x > 0 ? -1.6f : 1.6f;
}

TEST_F(RunScene, LevelOneIsPlayedFromTheStartButtonToTheArena) {
    OpenMain();
    const LevelTemplate& level = *GameManager::ins()->levelsData->Find(1);
    ASSERT_EQ(LevelManager::ins()->currentLevel->level, 1);
    // The first opening shows the language choice; the player closes it first.
    game.RunSeconds(1);
    EventSystem& ui = EventSystem::Get(game.world());
    if (PopupOpened("PopupLanguage")) {
        ASSERT_EQ(ui.TapObject("Btn_Close"), "");
        game.RunSeconds(1);
    }
    ASSERT_EQ(ui.TapObject("Btn_Start"), "");
    ASSERT_TRUE(game.RunUntil([&] { return player().isRunning(); }, 2));

    const float width = static_cast<float>(Input::screenWidth());
    const float y = Input::screenHeight() * 0.35f;
    float fingerX = width * 0.5f;
    Input::InjectPointer(PointerPhase::Down, {fingerX, y});
    int gates = 0;
    bool arrived = game.RunUntil(
        [&] {
            if (SawState("ArenaMode"))
                return true;
            float z = player().transform().position().z;
            float centre = CameraFollow::ins()->centerpoint.x;
            float error = TargetX(level, z) - centre;
            // The finger slides at most 1 % of the screen a frame, towards the target.
            float step = std::clamp(error / 5 * width, -0.01f * width, 0.01f * width);
            if (std::fabs(error) > 0.05f) {
                fingerX = std::clamp(fingerX + step, 0.0f, width);
                Input::InjectPointer(PointerPhase::Move, {fingerX, y});
            }
            return false;
        },
        120);
    Input::InjectPointer(PointerPhase::Up, {fingerX, y});
    for (const Obstacle& o : level.obstacles)
        gates += o.type == ObstacleType::Gate;

    ASSERT_TRUE(arrived);
    EXPECT_EQ(LevelManager::ins()->levelState, LevelState::ArenaMode);
    EXPECT_GT(Crowd(), level.startCrowd + gates);  // every gate pair paid off
    for (SoldierBase* s : CrowdSoldiers())
        EXPECT_NE(s->stateE, SoldierState::Run);
    EXPECT_FALSE(PopupOpened("PopupLose"));
}

}  // namespace
}  // namespace legion::test

// Steering: the ±2.5 rule, the pointer and the arrow keys.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/run/controller.h"
#include "tests/game/run/run_fixture.h"

namespace legion::test {
namespace {

struct SteerCase {
    const char* name;
    float soldierX;  // the one soldier's x in the Player's frame
    float diffX;     // the finger's movement this frame, viewport units
    // Zero means the step was refused entirely, not shortened to reach the edge.
    float moved;     // the crowd's shift (swipeIntense 300, 1/60 s frames: s = 5 × diffX)
};

// RunScene already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring that base in twice.
class SteeringLimit : public RunScene, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteeringLimit, AStepPastTheEdgeIsDroppedWhole) {
    const SteerCase& c = GetParam();
    Play(StraightLevel(3, 1));
    // The container carries the crowd, so moving it puts the single soldier at the wanted x.
    container().SetLocalPosition({c.soldierX, 0, 0});

    Controller::ins()->Steer(c.diffX);

    EXPECT_NEAR(container().localPosition().x - c.soldierX, c.moved, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteeringLimit,
    ::testing::Values(SteerCase{"LeftPastTheEdgeFromMinus2_4", -2.4f, -0.04f, 0},
                      SteerCase{"LeftWithinTheEdgeFromMinus2_4", -2.4f, -0.01f, -0.05f},
                      SteerCase{"RightFromMinus2_4", -2.4f, 0.04f, 0.2f},
                      SteerCase{"LeftAtTheEdge", -2.5f, -0.001f, 0},
                      SteerCase{"RightPastTheEdgeFrom2_3", 2.3f, 0.05f, 0},
                      SteerCase{"RightAtTheEdge", 2.5f, 0.001f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunScene, ADragOfTheFingerShiftsTheCrowdByItsMovementSinceTheLastFrame) {
    Play(StraightLevel(4, 1));
    player().StartRun();
    game.RunFrames(2);
    float width = static_cast<float>(Input::screenWidth());
    float y = Input::screenHeight() * 0.3f;

    // Pressing down only sets the point that later movement is measured from.
    Input::InjectPointer(PointerPhase::Down, {width * 0.5f, y});
    game.RunFrames(1);
    for (int i = 1; i <= 10; ++i) {
        // Positions are absolute, but each frame adds only the 0.02 since the last one: 0.1 units,
        // ten times over.
        Input::InjectPointer(PointerPhase::Move, {width * (0.5f + 0.02f * i), y});
        game.RunFrames(1);
    }
    // Lifted where the last move ended, so the release adds no shift.
    Input::InjectPointer(PointerPhase::Up, {width * 0.7f, y});
    game.RunFrames(1);

    // 0.2 of the screen's width: 0.2 × 300 × 1/60 = 1 unit.
    EXPECT_NEAR(container().localPosition().x, 1.0f, 1e-3f);
}

TEST_F(RunScene, HoldingAnArrowKeySteersLikeASlidingFinger) {
    Play(StraightLevel(4, 1));
    player().StartRun();
    game.RunFrames(2);

    Input::InjectKey(KeyCode::LeftArrow, true);
    // Each frame shifts the crowd by 0.05, so the tolerance of 0.06 allows for one frame more or
    // less.
    game.RunFrames(30);
    Input::InjectKey(KeyCode::LeftArrow, false);
    game.RunFrames(1);

    // 0.6 viewport widths a second for half a second: 0.3 × 300 × 1/60 = 1.5 units.
    EXPECT_NEAR(container().localPosition().x, -1.5f, 0.06f);
}

TEST_F(RunScene, NothingSteersBeforeTheRunStarts) {
    Play(StraightLevel(4, 1));
    float width = static_cast<float>(Input::screenWidth());

    Input::InjectPointer(PointerPhase::Down, {width * 0.5f, 100});
    game.RunFrames(1);
    // During a run this would shift the crowd by 0.4 × 5 = 2 units, inside the edge, so the zero
    // below cannot come from the ±2.5 rule.
    Input::InjectPointer(PointerPhase::Move, {width * 0.9f, 100});
    game.RunFrames(2);
    Input::InjectPointer(PointerPhase::Up, {width * 0.9f, 100});
    game.RunFrames(1);

    EXPECT_EQ(container().localPosition().x, 0);
}

}  // namespace
}  // namespace legion::test
